#pragma once
// The CAD drawing that an export builds in memory before it is saved as a DXF
// file: layers with a colour index, and texts, lines, 3D polylines, aligned
// dimensions and circles in world metres (x the station, y the elevation).
// Every entity is checked as it is added, so a value that cannot be drawn ends
// the export (CalcError) instead of reaching the file.
#include "drawing/frame/dimension_lines.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace torlena {

struct CadPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct CadLayer {
    std::string name;
    int colour = 7; // colour index number
};

struct CadText {
    std::string text;   // UTF-8
    CadPoint insertion; // start of the base line; no alignment
    double height = 0;
    double rotation = 0; // radians, counter-clockwise
    std::string layer;
};

struct CadLine {
    CadPoint start;
    CadPoint end;
    std::string layer;
};

// Open, without width; a list that is to look closed repeats its first vertex.
struct CadPolyline {
    std::vector<CadPoint> vertices;
    std::string layer;
};

// The style values an export sets on each dimension, in metres.
struct CadDimensionStyle {
    double textHeight = 0;
    double extensionLineExtend = 0;
    double extensionLineOffset = 0;
    double arrowheadSize = 0;
    double textGap = 0;
    std::optional<bool> textInside; // unset: the drawing's default (text may move out)
};

// The style of the exports' length dimensions, also the drawing's default. The text
// stands a quarter of its height above the line, clear of it.
inline constexpr CadDimensionStyle kLengthDimensionStyle{0.075, 0.075, 0.2, 0.075, 0.075 / 4, std::nullopt};

// Aligned dimension between two extension-line origins; it stays on layer "0".
struct CadDimension {
    CadPoint origin1;
    CadPoint origin2;
    CadPoint textPoint;
    CadDimensionStyle style;
    DimensionText text = DimensionText::Rounded;
};

struct CadCircle {
    CadPoint centre;
    double radius = 0;
    std::string layer;
};

using CadEntity = std::variant<CadText, CadLine, CadPolyline, CadDimension, CadCircle>;

// A box around drawn points; empty until a point is added.
struct CadExtents {
    bool empty = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void add(double x, double y);
};

class CadDrawing {
public:
    CadDrawing();

    // Adds a layer, or sets the colour of the one of that name.
    void addLayer(const std::string& name, int colour);
    const std::vector<CadLayer>& layers() const { return layers_; }

    // Each fails (CalcError) on a number that is not finite, a layer that does not
    // exist, a text height of 0 or below, a radius of 0 or below, or a vertex list
    // that is not whole (x, y, z) triples of at least two vertices; and with
    // TooManyElements once the drawing holds kMaxDrawingElements entities beyond those
    // allowed beyond it.
    void addText(const std::string& text, double x, double y, double height, const std::string& layer,
                 double rotation = 0);
    void addLine(double xa, double ya, double xb, double yb, const std::string& layer);
    void addPolyline(const std::vector<double>& triples, const std::string& layer);
    void addDimension(const CadPoint& origin1, const CadPoint& origin2, const CadPoint& textPoint,
                      const CadDimensionStyle& style, DimensionText text = DimensionText::Rounded);
    void addCircle(const CadPoint& centre, double radius, const std::string& layer);

    const std::vector<CadEntity>& entities() const { return entities_; }
    // Room for `more` entities beyond those drawn, so that a step that adds thousands
    // does not move the drawing again and again as it grows.
    void reserve(size_t more) { entities_.reserve(entities_.size() + more); }
    // Room beyond kMaxDrawingElements for `more` entities that a limit of their own has
    // already bounded: the basin blocks of the rows drawn, each row at most
    // kMaxDrawingElements blocks, so that what the drawing window draws the export holds.
    void allowBeyondLimit(size_t more) { beyondLimit_ += more; }

    // The box around everything drawn (texts and dimension texts by an estimate
    // of their size), grown as each entity is added.
    const CadExtents& extents() const { return extents_; }
    // Makes the view show the extents; the file's initial view.
    void zoomExtents() { view_ = extents_; }
    const std::optional<CadExtents>& view() const { return view_; }

private:
    const std::string& checkedLayer(const std::string& name) const;
    void append(CadEntity entity);

    std::vector<CadLayer> layers_;
    std::vector<CadEntity> entities_;
    size_t beyondLimit_ = 0;
    CadExtents extents_;
    std::optional<CadExtents> view_;
};

// How a dimension is drawn: its dimension line at the text point's offset across
// the measured direction, extension lines, two filled arrows and the measured
// length, written by its rule, the text gap above the middle of the line, or beyond
// the second extension line when it does not fit between the arrows.
struct CadDimensionGeometry {
    CadPoint dimensionStart, dimensionEnd;       // the dimension line
    CadPoint extension1Start, extension1End;
    CadPoint extension2Start, extension2End;
    CadPoint arrow1[3], arrow2[3];               // tip first
    std::string text;
    CadPoint textMiddle;                         // middle of the text's base line
    double textRotation = 0;                     // radians, always reads upwards or rightwards
    double textWidth = 0;                        // estimated
};
CadDimensionGeometry dimensionGeometry(const CadDimension& dimension);

// An estimate of the width of a text in a CAD font of the given height.
double estimatedTextWidth(const std::string& text, double height);

} // namespace torlena
