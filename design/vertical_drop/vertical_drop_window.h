#pragma once
// Form16, "Caída Vertical": the vertical-drop design window. The basin options and
// a sketch of the drop carrying the discharge, station, elevation and exit-ramp
// boxes; the canals; the basin width with its suggested value; the live
// control-section preview; the design calculation and the *.tdv design files.
#include "basins/basin_type.h"
#include "design/frame/design_boxes_ui.h"
#include "design/frame/design_window_frame_ui.h"
#include "design/vertical_drop/vertical_drop_boxes.h"
#include "design/vertical_drop/vertical_drop_control.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace torlena {

class VerticalDropSketchWidget;

// What the frame of this window shows of the structure: its menu captions, parameter
// window, file format and the like.
extern const DesignWindowDescription kVerticalDropWindowDescription;

class VerticalDropWindow : public DesignWindowFrame {
    Q_OBJECT
public:
    explicit VerticalDropWindow(Session& session, QWidget* parent = nullptr);

    // The texts of the boxes, as typed, and the basin option shown.
    VerticalDropBoxes boxes() const;
    // Fills every box (each box whose text changes runs its change handling, as
    // typing does) and selects the basin option as a click on it would.
    void setBoxes(const VerticalDropBoxes& boxes);

    // New: empties the inputs (the exit-ramp slope too), result menus greyed,
    // untitled; the basin option and the parameter window stay as they are.
    void nuevo() override;
    // The design calculation: result menus greyed first, enabled on completion.
    void Command3_Click() override;
    // The *.tdv file commands.
    void OpenDesignFile() override;

    // A basin option clicked: the sketch shows its pool; the next calculation takes the
    // one shown as the design's pool.
    void PoolOption_Click(PoolBasin pool);

    // The live control-section preview and its triggers.
    void updateControlSection();
    void Text5_Change();
    void Command6_Click();
    void Text23_GotFocus();

    QLineEdit* box(int number) const { return text_.at(number); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool writeDesignFile(bool saveAs) override;

private:
    void Form_Load();
    QGroupBox* buildDataFrame();
    QGroupBox* buildCanalFrame();
    QGroupBox* buildBasinFrame();
    QWidget* buildControlSection();
    void setupTabOrder();
    void setTexts(const VerticalDropBoxes& boxes);
    void selectBasinOption(PoolBasin pool);
    QRadioButton* poolOption(PoolBasin pool) const;
    vertical::ControlPreview shownPreview() const;
    void showPreview(const vertical::ControlPreview& view);

    NumberedBoxes text_; // Text2 .. Text25 as used
    VerticalDropSketchWidget* sketch_ = nullptr;
    // The basin options, top down.
    std::array<QRadioButton*, kPoolBasinTypes> poolOptions_{};
    QGroupBox* frame1_ = nullptr;
    QLabel* label48_ = nullptr;
    QLabel* label41_ = nullptr;
    QPushButton* command6_ = nullptr;
};

} // namespace torlena
