#pragma once
// How a drawing window's layers are called. Each structure's window (chute,
// inclined drop, vertical drop) has one object implementing DrawingLayers; the
// frame's redraw calls its layers in a fixed order. A layer draws on the graph in
// world units, reads the shared design state and the window's values, changes
// neither the world window nor the graph's scale, and lets a CalcError end it: the
// redraw decides what happens next.
#include "app/structure.h"
#include "drawing/frame/canvas.h"
#include "drawing/frame/text_measures.h"
#include "drawing/frame/view.h"

#include <string>
#include <vector>

namespace torlena {

struct Session;
struct DesignState;
struct StructureDrawing;

// Values of the drawing window, computed when it loads and kept while it is open.
struct DrawingWindowValues {
    float PlanMaxWidth = 0;   // largest top width of the structure, m
    float PlanAxisY = 0;      // ordinate of the plan view's axis, m
    // Pixel size onto which Px and Py map the graph's scale; polygon layers set 863 × 431.
    float GraphPixelWidth = kGrafPixelWidth;
    float GraphPixelHeight = kGrafPixelHeight;
    // Scratch pixel points of the water-body layers.
    std::vector<PixelPoint> PolygonPoints;
};

// What a layer is given.
struct LayerContext {
    Canvas& graph;
    Session& session;
    DesignState& state;
    DrawingWindowValues& window;
    // The drawing window's own text measures (twips, in the window's font).
    const TextMeasures& text;

    // World to pixel on the graph with the window's GraphPixelWidth/Height, not rounded.
    double Px(double x) const;
    double Py(double y) const;
    // Px and Py rounded to whole pixels, halves to even; a value that does not fit fails.
    PixelPoint pixel(double x, double y) const;
};

class DrawingLayers {
public:
    virtual ~DrawingLayers() = default;
    // What this structure's drawing is (structure_drawing.h).
    virtual const StructureDrawing& drawing() const = 0;
    Structure structure() const;

    virtual void waterBody(LayerContext& c) = 0;
    virtual void planView(LayerContext& c) = 0;
    // The chosen basin's blocks, as basinBlocksOf reads its type.
    virtual void basinBlocks(LayerContext& c) = 0;
    virtual void structureBody(LayerContext& c) = 0;
    virtual void upstreamCanalLining(LayerContext& c) = 0;
    virtual void downstreamCanalLining(LayerContext& c) = 0;
    virtual void breakPointMarks(LayerContext& c) = 0;
    virtual void sectionDimensions(LayerContext& c) = 0;
    // The chute's plan dimension chain; the drops have none.
    virtual void planDimensions(LayerContext& c) { (void)c; }
    virtual void slopedTexts(LayerContext& c) = 0;
    virtual void horizontalLabels(LayerContext& c) = 0;
    virtual void profileLines(LayerContext& c) = 0;

    // What the last redraw had to leave out of the drawing, for the window's status;
    // empty when the drawing is whole. basinBlocks sets it.
    const std::string& leftOut() const { return leftOut_; }
    // The same, as a view shown again from what its redraw left.
    void restoreLeftOut(const std::string& text) { leftOut_ = text; }

protected:
    std::string leftOut_;
};

// The opening settings of every water-body layer: fore colour palette 9, fill colour
// palette 11, solid fill, then clear the graph (the only clearing of a redraw).
void beginWaterBody(Canvas& graf);

} // namespace torlena
