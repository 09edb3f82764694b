#pragma once
// The drawing windows Form3 (chute), Form4 (inclined drop) and Form17 (vertical
// drop): the drawing picture (the graph) with its legend and zoom band, the station and
// elevation rulers, the cursor read-out, the close button and the tool bar Toolbar1,
// whose buttons change the view, print, copy and open the sheets and the CAD export.
#include "app/common_widget.h"
#include "drawing/frame/canvas_widget.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/frame/window_text_measures_ui.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QToolBar;

namespace torlena {

class GrafWidget;

// What the tool bar opens, prints and copies: the program's windows, which the shell
// hands in, or a test's fakes. The sheets and the export stand above the drawing
// windows, so the drawing window reaches them only through this.
class DrawingToolWindows {
public:
    virtual ~DrawingToolWindows() = default;
    virtual void crossSections(Session& session, Structure structure) = 0;
    virtual void profileTable(Session& session) = 0;
    virtual void trajectory(Session& session) = 0;
    virtual void exportWindow(Session& session, Structure structure) = 0;
    // Prints the window of the design whose file is `design` (printWindow).
    virtual void print(QWidget* window, const DesignFileState& design) = 0;
    virtual void copy(QWidget* window) = 0;
};

class DrawingWindow : public QDialog {
    Q_OBJECT
public:
    // `messages` receives the load's failure message; nullptr uses message boxes.
    DrawingWindow(Session& session, Structure structure, Messages* messages = nullptr,
                  QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // Form_Load: centre, end station, caption, plan values, basin view.
    void load();

    DrawingFrame& frame() { return *frame_; }
    PainterCanvas& grafCanvas() { return graf_; }
    QWidget* graph() const;
    QLabel* Label5() const { return label5_; }
    QToolBar* Toolbar1() const { return toolbar_; }

    // A click on a tool-bar button, by its key: the view presets redraw; the sheets and
    // the export window open modally and nothing is redrawn when they close.
    // A window given no tool windows opens, prints and copies nothing.
    void Toolbar1_ButtonClick(const QString& key);
    void setToolWindows(DrawingToolWindows& windows) { toolWindows_ = &windows; }

    // Shows the drawing window of a structure modally, without an owner, and waits;
    // `tools` (may be nullptr) is what its tool bar opens.
    static void showModal(Session& session, Structure structure, DrawingToolWindows* tools,
                          Messages* messages = nullptr);

private:
    friend class GrafWidget;
    void grafMouseDown(QPointF world);
    void grafMouseMove(QPointF world);
    void grafMouseUp(QPointF world);
    void refreshPictures();
    void fitStatus();

    void buildToolBar();

    Session& session_;
    Structure structure_;
    MessageBoxMessages boxMessages_;
    DrawingToolWindows* toolWindows_;
    std::unique_ptr<DrawingLayers> layers_;
    WindowTextMeasures text_;
    PainterCanvas graf_;
    PainterCanvas picture1_;
    PainterCanvas picture2_;
    std::unique_ptr<DrawingFrame> frame_;
    QToolBar* toolbar_ = nullptr;
    GrafWidget* grafWidget_ = nullptr;
    CanvasWidget* picture1Widget_ = nullptr;
    CanvasWidget* picture2Widget_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* status_ = nullptr; // StatusText: what the last redraw left out
};

} // namespace torlena
