#pragma once
// The drawing windows Form3 (chute), Form4 (inclined drop) and Form17 (vertical
// drop): the drawing picture GRAF with its legend and zoom band, the station and
// elevation rulers, the cursor read-out and the close button. Toolbar1 is empty
// here; its buttons come with the drawing tool bar.
#include "app/common_widget.h"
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
class RulerWidget;

class DrawingWindow : public QDialog {
    Q_OBJECT
public:
    // `messages` receives the load's failure message; nullptr uses message boxes.
    DrawingWindow(Session& session, DrawingStructure structure, Messages* messages = nullptr,
                  QWidget* parent = nullptr);
    ~DrawingWindow() override;

    // Form_Load: centre, end station, caption, plan values, basin view.
    void load();

    DrawingFrame& frame() { return *frame_; }
    PainterCanvas& grafCanvas() { return graf_; }
    QWidget* GRAF() const;
    QLabel* Label5() const { return label5_; }
    QToolBar* Toolbar1() const { return toolbar_; }

    // Shows the drawing window of a structure modally, without an owner, and waits.
    static void showModal(Session& session, DrawingStructure structure, Messages* messages = nullptr);

private:
    friend class GrafWidget;
    void grafMouseDown(QPointF world);
    void grafMouseMove(QPointF world);
    void grafMouseUp(QPointF world);
    void refreshPictures();

    MessageBoxMessages boxMessages_;
    std::unique_ptr<DrawingLayers> layers_;
    WindowTextMeasures text_;
    PainterCanvas graf_;
    PainterCanvas picture1_;
    PainterCanvas picture2_;
    std::unique_ptr<DrawingFrame> frame_;
    QToolBar* toolbar_ = nullptr;
    GrafWidget* grafWidget_ = nullptr;
    RulerWidget* picture1Widget_ = nullptr;
    RulerWidget* picture2Widget_ = nullptr;
    QLabel* label5_ = nullptr;
};

} // namespace torlena
