#pragma once
// Form1, "Caída Inclinada": the inclined-drop design window. Input boxes on a sketch
// of the drop, the upstream and downstream canals, the stilling basin, the live
// control-section preview, the basin-type grid, the design calculation in the normal
// and the supercritical mode ("Opciones" > mnsuper) and the *.tdi design files.
#include "design/frame/design_boxes_ui.h"
#include "design/frame/design_window_frame_ui.h"
#include "design/inclined_drop/inclined_drop_boxes.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "design/inclined_drop/inclined_drop_control.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace torlena {

class BasinGridWidget;
class InclinedDropSketchWidget;

// What the frame of this window shows of the structure: its menu captions, parameter
// window, file format and the like.
extern const DesignWindowDescription kInclinedDropWindowDescription;

class InclinedDropWindow : public DesignWindowFrame {
    Q_OBJECT
public:
    explicit InclinedDropWindow(Session& session, QWidget* parent = nullptr);

    // The texts of the boxes, as typed.
    InclinedDropBoxes boxes() const;
    // Fills every box; each box whose text changes runs its change handling, as typing does.
    void setBoxes(const InclinedDropBoxes& boxes);

    // New: empties the inputs (ramp slopes and submergence included), grid without
    // verdicts, result menus greyed, untitled; the mode stays.
    void nuevo() override;
    // The design calculation, in the mode of mnsuper.
    void Command3_Click() override;
    // The *.tdi file commands. A design always opens in the normal mode.
    void OpenDesignFile() override;
    // Switches between the normal and the supercritical mode: check mark, the outlet
    // elevation and downstream slope boxes, Frame1 and the sketch. Computes nothing.
    void mntabla_Click() override;
    void mnsuper_Click() override;

    // The live control-section preview and its triggers.
    void updateControlSection();
    void Text5_Change();
    void Command6_Click();
    void Text23_GotFocus();
    void Text24_GotFocus();

    QLineEdit* box(int number) const { return text_.at(number); }
    BasinGridWidget* grid() const { return grid_; }
    InclinedDropSketchWidget* sketch() const { return sketch_; }
    // The window's own values of the last calculation.
    float energyDifference() const { return EnergyDifference_; }
    float levelMatchSubmergence() const { return LevelMatchSubmergence_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool writeDesignFile(bool saveAs) override;
    // The grid's verdicts and highlight and the submergence label Label29.
    void clearShownResults() override;

private:
    void Form_Load();
    QWidget* buildSketchFrame(int width);
    QGroupBox* buildCanalFrame();
    QGroupBox* buildBasinFrame();
    QWidget* buildControlSection();
    void setupTabOrder();

    inclined::ControlPreview shownPreview() const;
    void showPreview(const inclined::ControlPreview& view);
    inclined::InclinedDropDisplay shownDisplay() const;
    void showDisplay(const inclined::InclinedDropDisplay& display);
    // The mode's boxes and sketch parts, without the approach variant.
    void layOutMode(bool supercritical);
    // Leaving the supercritical mode: the normal layout, then the approach variant of
    // the last upstream Froude number.
    void layOutNormalMode();

    NumberedBoxes text_; // Text2 .. Text25 as used
    InclinedDropSketchWidget* sketch_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label27_ = nullptr;
    QLabel* label29_ = nullptr;
    QLabel* label41_ = nullptr;
    QPushButton* command6_ = nullptr;
    BasinGridWidget* grid_ = nullptr;

    float EnergyDifference_ = 0;
    float LevelMatchSubmergence_ = 0;
};

} // namespace torlena
