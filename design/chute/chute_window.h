#pragma once
// Form10, "Rápida": the chute design window. Input boxes around a sketch of the
// chute's longitudinal profile, the chute channel and its reaches, the canals, the
// stilling basin, the live control-section preview, the basin-type grid, the design
// calculation and the *.tch design files.
#include "design/chute/chute_boxes.h"
#include "design/chute/chute_control.h"
#include "design/frame/design_boxes_ui.h"
#include "design/frame/design_window_frame_ui.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace torlena {

class BasinGridWidget;

// What the frame of this window shows of the structure: its menu captions, parameter
// window, file format and the like.
extern const DesignWindowDescription kChuteWindowDescription;

class ChuteWindow : public DesignWindowFrame {
    Q_OBJECT
public:
    explicit ChuteWindow(Session& session, QWidget* parent = nullptr);

    // The texts of the boxes, as typed.
    ChuteBoxes boxes() const;
    // Fills every box; each box whose text changes runs its change handling, as typing does.
    void setBoxes(const ChuteBoxes& boxes);

    // New: empties the inputs, one reach, grid without verdicts, result menus greyed, untitled.
    void nuevo() override;
    // The chute calculation: result menus greyed first, enabled on completion.
    void Command3_Click() override;
    // The *.tch file commands. Open fills the boxes and Form2 from the file, then
    // recalculates, highlights the stored basin type and sets its basin length.
    void OpenDesignFile() override;
    // The dimension sheet of the chosen basin type; the sheet sees the chute's basin width.
    void mntabla_Click() override;
    // The chute's sheets: profile table Form11, trajectory Form8, flow stability Form6.
    void mntperfil_Click() override;
    void mntrayectoria_Click() override;
    void mnformondas_Click() override;

    // Enables or greys the reach-2 and reach-3 groups by the count in Text17; box texts
    // are kept. chute.ReachCount is the calculated design's: the calculation, New and
    // Open write it, the arrows do not.
    void ApplyReachCount();
    // Clicks on the arrows of UpDown1 (they keep their own position, 1 to 3).
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    int upDownValue() const { return upDownValue_; }

    // The live control-section preview and its triggers.
    void updateControlSection();
    void Text5_Change();
    void Command1_Click();
    void Command6_Click();
    void Text10_GotFocus();
    void Text23_GotFocus();
    void Text24_GotFocus();

    QLineEdit* box(int number) const { return text_.at(number); }
    BasinGridWidget* grid() const { return grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool writeDesignFile(bool saveAs) override;
    // The grid's verdicts and highlight and the submergence label Label35.
    void clearShownResults() override;

private:
    void Form_Load();
    QWidget* buildSketch(int width);
    QGroupBox* buildChuteFrame();
    QGroupBox* buildCanalFrame();
    QGroupBox* buildBasinFrame();
    QWidget* buildControlSection();
    void setupTabOrder();
    ControlSectionView shownControlSection() const;
    void showControlSection(const ControlSectionView& view);
    void setReachGroupEnabled(int reach, bool enabled);
    void applyHint(const std::optional<std::string>& hint);

    NumberedBoxes text_; // Text1 .. Text27
    int upDownValue_ = 1;
    bool fitted_ = false;
    QToolButton* upArrow_ = nullptr;
    QToolButton* downArrow_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label27_ = nullptr;
    QLabel* label35_ = nullptr;
    QLabel* label41_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command6_ = nullptr;
    BasinGridWidget* grid_ = nullptr;
};

} // namespace torlena
