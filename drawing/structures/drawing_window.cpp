/*
 * Builds and runs the modal drawing window of one structure. The constructor lays out, in twips
 * converted by px, the rulers, the graph with its legend, the cursor read-out, the status note and
 * the close button. The parts that differ between structures come from the structure's
 * StructureDrawing. A DrawingFrame draws into the three canvases and handles the views and the
 * mouse. GrafWidget turns mouse positions into world coordinates and forwards them through the
 * window to the frame. Tool-bar clicks go either to a frame view preset or to the injected
 * DrawingToolWindows, and showModal calls load before exec.
 */
#include "drawing/structures/drawing_window.h"

#include "app/session.h"
#include "app/twips.h"
#include "drawing/frame/drawing_toolbar.h"
#include "drawing/frame/legend_swatch_widget.h"
#include "drawing/frame/toolbar_pictures_ui.h"
#include "drawing/structures/structure_drawings.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>

namespace torlena {

namespace {

// What a window given no tool windows opens, prints and copies: nothing.
class NoToolWindows final : public DrawingToolWindows {
public:
    // Every command is empty. Toolbar1_ButtonClick still makes the frame forget its kept views
    // after the window-opening ones.
    void crossSections(Session&, Structure) override {}
    void profileTable(Session&) override {}
    void trajectory(Session&) override {}
    void exportWindow(Session&, Structure) override {}
    void print(QWidget*, const DesignFileState&) override {}
    void copy(QWidget*) override {}
};
// One shared instance. It is every window's toolWindows_ until setToolWindows replaces it.
NoToolWindows noToolWindows;

// The window's size in twips with its note under the drawing on one line.
constexpr int kWindowWidth = 14235;
constexpr int kWindowHeight = 8370;
// One line of the status note. fitStatus grows the window by whatever height the note takes beyond
// this line.
constexpr int kStatusLineHeight = 255;

} // namespace

// The graph: a one-pixel border around the 863 × 431 retained image; the zoom band is
// drawn over it in world units.
class GrafWidget : public QWidget {
public:
    GrafWidget(DrawingWindow* window, QWidget* parent) : QWidget(parent), window_(window)
    {
        setObjectName("GRAF");
        // Tracking lets moves without a pressed button reach grafMouseMove, so the read-out
        // follows the cursor.
        setMouseTracking(true);
        setFixedSize(px(kGrafOuterWidth), px(kGrafOuterHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        // The border takes the outer pixel ring, so the image starts at (1, 1). Every pixel
        // position here and in world() is shifted by that one pixel.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        drawCanvasPicture(p, window_->graf_, QPoint(1, 1));
        const ZoomBand& band = window_->frame_->band();
        if (band.visible) {
            const Canvas& g = window_->graf_;
            const double x1 = g.pixelX(band.left), y1 = g.pixelY(band.top);
            const double x2 = g.pixelX(double(band.left) + band.width);
            // The band's lower edge is its top minus its height, because world y grows upward.
            const double y2 = g.pixelY(double(band.top) - band.height);
            p.setPen(QColor(255, 128, 128));
            p.setBrush(Qt::NoBrush);
            // Normalising keeps a band dragged up or to the left drawable.
            p.drawRect(QRectF(QPointF(x1 + 1, y1 + 1), QPointF(x2 + 1, y2 + 1)).normalized());
        }
    }
    void mousePressEvent(QMouseEvent* e) override { window_->grafMouseDown(world(e)); }
    void mouseMoveEvent(QMouseEvent* e) override { window_->grafMouseMove(world(e)); }
    void mouseReleaseEvent(QMouseEvent* e) override { window_->grafMouseUp(world(e)); }

private:
    QPointF world(QMouseEvent* e) const
    {
        const Canvas& g = window_->graf_;
        // Removes the one-pixel border before scaling.
        const QPointF inside = e->position() - QPointF(1, 1);
        // Inverse of the canvas scale: a pixel halfway across maps to ScaleLeft plus half of
        // ScaleWidth. A negative ScaleHeight makes y fall as the mouse moves down.
        return {g.ScaleLeft() + inside.x() * g.ScaleWidth() / g.pixelWidth(),
                g.ScaleTop() + inside.y() * g.ScaleHeight() / g.pixelHeight()};
    }
    DrawingWindow* window_;
};

DrawingWindow::DrawingWindow(Session& session, Structure structure, Messages* messages, QWidget* parent)
    : QDialog(parent), session_(session), structure_(structure), boxMessages_(this), toolWindows_(&noToolWindows),
      layers_(makeDrawingLayers(structure)),
      graf_(int(kGrafPixelWidth), int(kGrafPixelHeight)),
      picture1_(px(13935), px(615), palette().color(QPalette::Window)),
      picture2_(px(975), px(6495), palette().color(QPalette::Window))
{
    const StructureDrawing& drawing = structureDrawing(structure);
    setObjectName(drawing.window.name);
    setFont(WindowTextMeasures::drawingWindowFont());
    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    // The frame holds the layers, the canvases and the text measures. All of them are members
    // declared before frame_, so they are built before it and destroyed after it. Without a
    // `messages` sink, failures go to the window's own message boxes.
    frame_ = std::make_unique<DrawingFrame>(session, *layers_, graf_, picture1_, picture2_, text_,
                                            messages ? *messages : boxMessages_);

    // Comes after setFixedSize, because the tool bar takes its width from width().
    buildToolBar();

    auto* panel = new QWidget(this);
    panel->setObjectName("Picture3");
    // The panel sits under the tool bar and holds the rulers, the graph and the read-out.
    panel->setGeometry(0, px(480), px(14055), px(7680));

    picture2Widget_ = new CanvasWidget(picture2_, panel);
    picture2Widget_->setFixedLine(QLine(px(960), 0, px(960), px(6480)));
    picture2Widget_->setObjectName("Picture2");
    picture2Widget_->move(0, px(120));
    auto* image2 = new QLabel(picture2Widget_);
    image2->setObjectName("Image2");
    image2->setGeometry(px(120), px(2640), px(300), px(1080));
    {
        QPixmap caption(image2->size());
        caption.fill(Qt::transparent);
        QPainter p(&caption);
        p.setFont(font());
        // Moving down by the pixmap's height and then rotating by −90° makes the text read from
        // bottom to top. That is why the text rectangle swaps width and height.
        p.translate(0, caption.height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, caption.height(), caption.width()), Qt::AlignCenter, QStringLiteral("Elevación(m)"));
        p.end();
        image2->setPixmap(caption);
    }

    grafWidget_ = new GrafWidget(this, panel);
    // The graph starts at 960 twips, at the same x as the elevation ruler's fixed line.
    grafWidget_->move(px(960), px(120));

    // The legend: child controls that stay over the drawing.
    const QColor border = palette().color(QPalette::Mid);
    auto* shape2 = new LegendSwatch(grafWidget_, border, Qt::NoBrush);
    shape2->setObjectName("Shape2");
    shape2->setGeometry(px(11910), px(210), px(855), px(975));
    auto* label8 = new QLabel(QStringLiteral("LEYENDA"), grafWidget_);
    label8->setObjectName("Label8");
    label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label8->setGeometry(px(11910), px(240), px(855), px(255));
    auto* line1 = new LegendSwatch(grafWidget_, border, QBrush(border), Qt::white);
    line1->setObjectName("Line1");
    // The width is the difference of two converted edges, so the rule ends exactly where px(12760)
    // falls; it is one pixel high.
    line1->setGeometry(px(11910), px(435), px(12760) - px(11910), 1);
    struct Entry {
        const char* shape;
        const char* label;
        const char* text;
        int y;
        QColor outline, fill;
        Qt::BrushStyle pattern;
    };
    // Each swatch is placed at the entry's y in twips, and its label sits 30 twips higher.
    const Entry entries[] = {
        {"Shape3", "Label10", "Tirante", 480, QColor(0, 0, 255), QColor(0, 255, 255), Qt::SolidPattern},
        {"Shape4", "Label9", "Rasante", 720, Qt::black, QColor(128, 128, 128), Qt::DiagCrossPattern},
        {"Shape6", "Label11", "Canal", 960, QColor(255, 0, 0), QColor(255, 0, 0), Qt::SolidPattern},
    };
    QFont arial("Arial");
    arial.setPixelSize(11);
    for (const Entry& e : entries) {
        auto* swatch = new LegendSwatch(grafWidget_, e.outline, QBrush(e.fill, e.pattern), Qt::white);
        swatch->setObjectName(e.shape);
        swatch->setGeometry(px(12000), px(e.y), px(120), px(120));
        auto* label = new QLabel(QString::fromUtf8(e.text), grafWidget_);
        label->setObjectName(e.label);
        label->setFont(arial);
        label->move(px(12195), px(e.y - 30) - 1);
        label->adjustSize();
    }
    // Runs after every legend child exists. Mouse events then pass through the legend to the
    // graph, so the zoom band can be dragged over it.
    for (QWidget* child : grafWidget_->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    picture1Widget_ = new CanvasWidget(picture1_, panel);
    picture1Widget_->setFixedLine(QLine(px(960), 0, px(13920), 0));
    picture1Widget_->setObjectName("Picture1");
    // The station ruler lies under the graph, with its fixed line starting at the graph's left
    // edge.
    picture1Widget_->move(0, px(6600));

    const DrawingWindowPlaces& places = drawing.window;
    label5_ = new QLabel(panel);
    label5_->setObjectName("Label5");
    // The read-out's place differs by structure and is taken from the description.
    label5_->setGeometry(px(places.readoutX), px(places.readoutY), px(1815), px(195));
    auto* label4 = new QLabel(QStringLiteral("Distancia (km+m)"), panel);
    label4->setObjectName("Label4");
    label4->setGeometry(px(6960), px(7320), px(1470), px(195));

    // What the drawing leaves out, said under it: wrapped, one row to a line, and the
    // window grows to show it whole (fitStatus).
    status_ = new QLabel(this);
    status_->setObjectName("StatusText");
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Starts one line high under the panel; fitStatus sets its real height on each refresh.
    status_->setGeometry(px(120), px(7980), px(12180), px(kStatusLineHeight));

    // The button's parent depends on the structure, and closeY is measured in that parent.
    auto* close = new QPushButton(QStringLiteral("&Cerrar"), places.closeOnPanel ? panel : static_cast<QWidget*>(this));
    close->setObjectName("Command1");
    close->setGeometry(px(12420), px(places.closeY), px(1515), px(495));
    // accept ends the exec started in showModal.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

DrawingWindow::~DrawingWindow() = default;

void DrawingWindow::buildToolBar()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(20, 20));
    // Tall enough for 330 twips plus 8 pixels around the 20-pixel icons.
    toolbar_->setGeometry(0, 0, width(), px(330) + 8);
    for (const ToolbarButton& b : *structureDrawing(structure_).toolbar) {
        // A null key marks a separator, not a button.
        if (!b.key) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = toolbar_->addAction(drawingToolIcon(b.key), QString());
        // The action's object name carries the key, which the actionTriggered handler passes back
        // to Toolbar1_ButtonClick.
        action->setObjectName(QLatin1String(b.key));
        if (b.toolTip)
            action->setToolTip(QString::fromUtf8(b.toolTip));
    }
    connect(toolbar_, &QToolBar::actionTriggered, this,
            [this](QAction* action) { Toolbar1_ButtonClick(action->objectName()); });
}

void DrawingWindow::Toolbar1_ButtonClick(const QString& key)
{
    // The key is looked up in the same button list the tool bar was built from.
    switch (toolbarCommand(*structureDrawing(structure_).toolbar, ss(key))) {
    // An unknown key neither redraws nor refreshes.
    case ToolbarCommand::None: return;
    case ToolbarCommand::ShowWholeDrawing: frame_->ShowWholeDrawing(); break;
    case ToolbarCommand::ZoomIn: frame_->ZoomIn(); break;
    case ToolbarCommand::ZoomOut: frame_->ZoomOut(); break;
    case ToolbarCommand::ShowBasinView: frame_->ShowBasinView(); break;
    case ToolbarCommand::ShowBasinPlanView: frame_->ShowBasinPlanView(); break;
    case ToolbarCommand::ShowControlSectionView: frame_->ShowControlSectionView(); break;
    // The windows handed the session may change the design the kept views were drawn from.
    case ToolbarCommand::CrossSections: toolWindows_->crossSections(session_, structure_); frame_->forgetKeptViews(); return;
    case ToolbarCommand::ProfileTable: toolWindows_->profileTable(session_); frame_->forgetKeptViews(); return;
    case ToolbarCommand::Trajectory: toolWindows_->trajectory(session_); frame_->forgetKeptViews(); return;
    // Print and copy hand over no session, so the kept views stay valid.
    case ToolbarCommand::Print: toolWindows_->print(this, session_.state.file); return;
    case ToolbarCommand::Copy: toolWindows_->copy(this); return;
    case ToolbarCommand::Export: toolWindows_->exportWindow(session_, structure_); frame_->forgetKeptViews(); return;
    }
    // Only the view presets reach this point, and each one needs its pictures repainted.
    refreshPictures();
}

QWidget* DrawingWindow::graph() const
{
    return grafWidget_;
}

void DrawingWindow::load()
{
    // The frame supplies the caption through this callback.
    frame_->load([this](const std::string& caption) { setWindowTitle(qs(caption)); });
    // refreshPictures runs fitStatus, which sets the final size that the centring uses.
    refreshPictures();
    // Centred at the size its note under the drawing gave it.
    centerOnScreen(this);
}

void DrawingWindow::fitStatus()
{
    // One line at least, as many as the text takes; the window grows by the lines past the first.
    const int height = std::max(px(kStatusLineHeight), status_->heightForWidth(status_->width()));
    status_->resize(status_->width(), height);
    // The width stays fixed. For example, a note two lines tall makes the window taller by one
    // line's height.
    setFixedSize(px(kWindowWidth), px(kWindowHeight) + height - px(kStatusLineHeight));
}

void DrawingWindow::refreshPictures()
{
    // Shows what the layers left out during the frame's last drawing.
    status_->setText(qs(layers_->leftOut()));
    fitStatus();
    // The frame decides whether the graph takes mouse input.
    grafWidget_->setEnabled(frame_->grafEnabled());
    grafWidget_->update();
    picture1Widget_->update();
    picture2Widget_->update();
}

void DrawingWindow::grafMouseDown(QPointF world)
{
    // World coordinates go to the frame in single precision, as the frame keeps them.
    frame_->mouseDown(float(world.x()), float(world.y()));
    grafWidget_->update();
}

void DrawingWindow::grafMouseMove(QPointF world)
{
    // The frame returns the read-out text for the cursor position.
    label5_->setText(qs(frame_->mouseMove(float(world.x()), float(world.y()))));
    grafWidget_->update();
}

void DrawingWindow::grafMouseUp(QPointF world)
{
    frame_->mouseUp(float(world.x()), float(world.y()));
    // Releasing the button can end a zoom band and change the view, so all the pictures are
    // refreshed, not only the graph.
    refreshPictures();
}

void DrawingWindow::showModal(Session& session, Structure structure, DrawingToolWindows* tools,
                              Messages* messages)
{
    // Built on the stack with no parent, so the window lives only until exec returns.
    DrawingWindow window(session, structure, messages);
    // Without tools the window keeps noToolWindows, and its tool windows do nothing.
    if (tools)
        window.setToolWindows(*tools);
    window.load();
    // Blocks until the window closes.
    window.exec();
}

} // namespace torlena
