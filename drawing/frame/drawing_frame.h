#pragma once
// What a drawing window does apart from its controls: the load's end station and
// plan values, the view presets, the redraw, and the rubber-band zoom with its
// cursor read-out. The window (drawing_window) shows the pictures and forwards
// the mouse; everything here runs and is tested without a screen.
#include "app/design_state.h"
#include "app/messages.h"
#include "app/world_geometry.h"
#include "drawing/frame/layers.h"
#include "drawing/frame/redraw.h"
#include "drawing/frame/structure_drawing.h"

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace torlena {

extern const char* const kDrawingLoadFailedMessage;  // "No es posible procesar, verificar datos"
extern const char* const kViewTooWideMessage;        // "No se puede mostrar una vista de más de 100 km"
extern const char* const kViewTooNarrowMessage;      // "No se puede mostrar una vista de menos de 0.01 m"

// The caption of a drawing window: the file of the design on screen, none while that
// design has no file.
std::string drawingCaption(const DesignFileState& file);

// The view may be neither wider than 100 km nor narrower than 0.01 m on either axis.
constexpr double kViewMaxExtent = 100000;
constexpr double kViewMinExtent = 0.01;
// The message that refuses a fitted view out of those bounds; nullptr for one within.
const char* viewRefusal(const WorldWindow& fitted);
// A drag zooms when both sides reach 0.01 m (inclusive, in double).
bool draggedFarEnough(double x1, double y1, double x2, double y2);

// The zoom band in the graph's world units.
struct ZoomBand {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = false;
};

class DrawingFrame {
public:
    DrawingFrame(Session& session, DrawingLayers& layers, Canvas& graf, Canvas& picture1, Canvas& picture2,
                 const TextMeasures& text, Messages& messages);

    Structure structure() const { return layers_.structure(); }
    DrawingWindowValues& values() { return values_; }
    const ZoomBand& band() const { return band_; }
    // False after a failed zoom: the graph takes no mouse input for the rest of the window's life.
    bool grafEnabled() const { return grafEnabled_; }

    // Load steps after centring: profile.EndStation, the caption (drawingCaption), PlanMaxWidth,
    // PlanAxisY, then the basin view. A failure shows the message, clears the graph and
    // ends the load (false).
    bool load(const std::function<void(const std::string&)>& setCaption = {});

    void RedrawAll(RedrawOrder order, OnFailure onFailure = OnFailure::SkipStep);

    // View presets, the structure's drawing's: set the world window and redraw. A
    // formula that fails leaves its value as it was; a window that cannot be fitted or
    // lies outside the bounds keeps the previous view, drawing and rulers, and one
    // outside the bounds says so. A preset the structure lacks does nothing.
    void ShowWholeDrawing();
    void ZoomIn();
    void ZoomOut();
    void ShowBasinView();
    void ShowBasinPlanView();       // the chute's
    void ShowControlSectionView();  // the chute's

    // Views shown again repaint from what they kept only while the design stays as it
    // was: whatever may change it (a tool window) forgets them.
    void forgetKeptViews() { keptViews_.clear(); }

    // Rubber-band zoom; coordinates in the graph's world units.
    void mouseDown(float x, float y);
    // Returns the cursor read-out, "(station,elevation)" with three decimals.
    std::string mouseMove(float x, float y);
    // True when the view changed.
    bool mouseUp(float x, float y);

private:
    using Formula = std::function<double()>;
    void setView(const Formula& xMin, const Formula& xMax, const Formula& yMin, const Formula& yMax,
                 RedrawOrder order);
    void showPreset(const ViewPreset& preset, RedrawOrder order);
    bool fitsAndWithinBounds(const WorldWindow& w) const;
    // A view's redraw, or what an identical redraw left before.
    void redrawView(RedrawOrder order);

    // What a redraw starts from (the same start gives the same pictures) and what it left.
    struct RedrawState {
        ViewState view;
        DrawingWindowValues values;
        std::string leftOut;
        std::array<CanvasState, 3> canvases;  // graph, station ruler, elevation ruler
    };
    struct KeptView {
        RedrawOrder order;
        RedrawState before;
        RedrawState after;
        std::array<std::shared_ptr<const PaintedPicture>, 3> painted;
    };
    RedrawState redrawState() const;
    // A user goes back and forth among a few views; each kept one holds three images.
    static constexpr size_t kMaxKeptViews = 6;

    Session& session_;
    DesignState& s_;
    DrawingLayers& layers_;
    Canvas& graf_;
    Canvas& picture1_;
    Canvas& picture2_;
    const TextMeasures& text_;
    Messages& messages_;
    DrawingWindowValues values_;
    LayerContext context_;
    ZoomBand band_;
    // Where the zoom drag started, the window's own.
    WorldPoint dragStart_;
    bool grafEnabled_ = true;
    std::list<KeptView> keptViews_;  // most recently shown first
};

} // namespace torlena
