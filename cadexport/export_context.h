#pragma once
// What every step of an export works with: the design, the drawing being built,
// the progress bar, the export window's plan axis and its text measures, and the
// patterns by which the steps place texts, lines and polylines.
#include "app/session.h"
#include "cadexport/cad_drawing.h"
#include "cadexport/export_text_measures.h"
#include "app/world_geometry.h"

#include <string>
#include <vector>

namespace torlena {

// Layers of every export, in the order they are made, with their colour index; each named
// for what it holds, the string being the name the file gives it.
inline constexpr const char* kLayerStructure = "RAS"; // outline, linings, plan, blocks, pipes
inline constexpr const char* kLayerWallTop = "CANAL";
inline constexpr const char* kLayerGrid = "GRID";
inline constexpr const char* kLayerText = "TEXT";
inline constexpr const char* kLayerWaterSurface = "TIRANTE";
inline constexpr const char* kLayerEnergyLine = "LGRADIENTE";
struct ExportLayer {
    const char* name;
    int colour;
};
inline constexpr ExportLayer kExportLayers[] = {{kLayerStructure, 1}, {kLayerWallTop, 7},      {kLayerGrid, 8},
                                                {kLayerText, 1},      {kLayerWaterSurface, 4}, {kLayerEnergyLine, 3}};

// Height of every text an export places after its grid, in metres.
inline constexpr double AnnotationTextHeight = 0.075;
// The quarter turn of the exported texts, in radians, as the drawings have it.
inline constexpr double kQuarterTurn = 3.1415 / 2;

// The progress bar of the export window, 0 to 100 in fractions.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void showProgress() = 0;
    virtual void setProgress(double value) = 0;
    virtual void hideProgress() = 0;
    // The work has stopped for a message or a dialog: a bar that shows its values
    // only now and then shows the last one now.
    virtual void flushProgress() {}
};

// (x, y, z) triples of one polyline, in metres.
using VertexList = std::vector<double>;

struct ExportContext {
    Session& session;
    CadDrawing& drawing;
    ProgressSink& progress;
    float planAxisY;
    // WindowTextWidth and WindowTextHeight; tests hand in measures of their own.
    const TextMeasures& measures = exportWindowTextMeasures();
    // The height of the texts placed without one of their own.
    double textHeight = AnnotationTextHeight;
    // The export's own current point: the last vertex of the lists that the outline
    // steps build through one, or the end of the plan's last line. No other output
    // shares it.
    mutable WorldPoint currentPoint{};

    DesignState& state() const { return session.state; }
    // A text on "TEXT" whose base line starts at (x, y); rotated when a rotation is given.
    void placeText(const std::string& text, double x, double y, double rotation = 0) const
    {
        drawing.addText(text, x, y, textHeight, kLayerText, rotation);
    }
    void placeText(const std::string& text, double x, double y, double height, double rotation) const
    {
        drawing.addText(text, x, y, height, kLayerText, rotation);
    }
    void placeLine(const char* layer, double xa, double ya, double xb, double yb) const
    {
        drawing.addLine(xa, ya, xb, yb, layer);
    }
    void placePolyline(const VertexList& list, const char* layer) const { drawing.addPolyline(list, layer); }
};

} // namespace torlena
