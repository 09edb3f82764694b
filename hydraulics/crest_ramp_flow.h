#pragma once
// The water an inclined drop carries from the top of the drop over the crest curve and
// down the entry ramp to its toe, and the wall tops that stand over it, from the design
// values alone. Abscissae x run downstream from the top of the drop (the end of the
// control section, x = 0); heights are measured from the bed at the top of the drop,
// which keeps their digits at any elevation.
//
// The flow keeps the energy it has at the top, less what the ramp spends: the method
// counts a tenth of the velocity head at the toe, and here that share grows with the
// fall from none at the top. The bed turns from the upstream canal's slope to the
// ramp's over the crest curve, so the depth is measured square to the bed, its
// pressure head d·cos α, and the water stands d / cos α above the bed. The depth falls
// from the depth at the top of the drop as the flow speeds up, in the section the bed has
// there (flaring from the top's to the basin's); it is never below the toe's depth y1,
// to which the method brings it, where that section is the basin's: along the whole
// ramp when the top's section is the basin's, else at the toe only (a canal wider than
// the basin carries its water shallower than y1 past the top).
#include <vector>

namespace torlena {

// What the flow is formed from, in metres, held in the precision the design keeps them in
// so that the flow is the same whoever fills them.
struct CrestRampInputs {
    float Q = 0;                 // discharge, m³/s
    float y0 = 0;                // depth at the top of the drop
    float y1 = 0;                // the jump's toe depth
    double theta = 0;            // the upstream canal bed's angle below the horizontal, radians
    float R = 0;                 // radius of the crest curve
    float curveEnd = 0;          // horizontal length of the crest curve
    float Z1 = 0;                // entry ramp slope, horizontal to one vertical
    float topElevation = 0;      // bed at the top of the drop
    float rampTopElevation = 0;  // bed where the crest curve meets the ramp
    float floorElevation = 0;    // basin floor
    float controlWidth = 0;      // bottom width at the top of the drop
    float canalSideSlope = 0;    // the upstream canal's
    float canalFroude = 0;       // the upstream canal's normal flow
    float basinWidth = 0, basinSideSlope = 0;
};

class CrestRampFlow {
public:
    // Throws CalcError where the drop cannot be formed (a ramp without slope, a toe at the
    // top).
    explicit CrestRampFlow(const CrestRampInputs& in);

    double curveEnd() const { return curveEnd_; } // where the crest curve meets the ramp
    double toe() const { return toe_; }           // the foot of the ramp, on the basin floor

    // The bed at x, 0 ≤ x ≤ toe(): its height (0 at the top of the drop, negative below
    // it) and the cosine of its slope.
    struct Bed {
        double height;
        double cosine;
    };
    Bed bed(double x) const;
    // The depth square to the bed at x; `near` is a depth known near x (the depth at a point
    // close by), from which it is found sooner.
    double depth(double x, double near) const;
    double depth(double x) const { return depth(x, y0_); }
    // The height of the water surface above the top of the drop at x, with its depth there.
    double surfaceAtDepth(double x, double depth) const;
    double surface(double x, double near) const { return surfaceAtDepth(x, depth(x, near)); }
    double surface(double x) const { return surface(x, y0_); }
    double topDepth() const { return y0_; }

private:
    double supercriticalDepth(double x, double start) const;

    double Q_ = 0, y0_ = 0, y1_ = 0;
    double R_ = 0, Z1_ = 0;
    double centreX_ = 0, centreY_ = 0; // of the crest circle, from the top of the drop
    double rampCosine_ = 0;
    double curveEnd_ = 0, rampTop_ = 0, toe_ = 0, fall_ = 0; // rampTop_, fall_: heights below the top
    double topWidth_ = 0, topSlope_ = 0, toeWidth_ = 0, toeSlope_ = 0; // bottom width and side slope
    double topEnergy_ = 0;
    bool basinSectionThroughout_ = false; // the top's section is the basin's
};

// The flow sampled once, where the notices judge it and the drawings draw it: even steps
// over the crest curve and again down the ramp, from the top of the drop to the toe, with
// the depth and the surface's height at each. Between samples the depth is found from the
// nearest one.
struct CrestRampSurface {
    static constexpr int kSteps = 8; // over the crest curve, and again down the ramp

    CrestRampFlow flow;
    std::vector<double> xs; // from the top to the toe
    std::vector<double> depths, surfaces;

    // Throws CalcError where the flow cannot be formed.
    explicit CrestRampSurface(const CrestRampInputs& in);
    // The depth at the sample nearest x, from which the depth at x is found.
    double near(double x) const;
    double surface(double x) const { return flow.surface(x, near(x)); }

    // The surface at the samples and at the abscissae `more` between the top and the toe
    // (the wall line's corners), from the top down.
    struct Point {
        double x, height;
    };
    std::vector<Point> line(std::vector<double> more) const;
};

// What the wall tops are formed from, in metres, in the design's precision.
struct CrestRampWallInputs {
    float rise = 0;              // the upstream canal's bed line below the control floor
    float So = 0;                // the upstream canal's bed slope
    float upstreamWall = 0;      // the upstream canal's wall height
    float topElevation = 0;      // bed at the top of the drop
    float rampTopElevation = 0;  // bed where the crest curve meets the ramp
    float curveEnd = 0;          // horizontal length of the crest curve
    float Z1 = 0;                // entry ramp slope, horizontal to one vertical
    float rampWall = 0;          // the ramp's wall height, square to the ramp
    float floorElevation = 0;    // basin floor
    float basinWall = 0;         // the basin's wall height
};

// The wall tops over the top of the drop, the crest curve and the ramp, which the drawing,
// the export and the notices all take from here: the upstream canal's (its wall height
// above the canal's bed line, which lies `rise` below the control floor), the ramp's
// (parallel to the ramp, its wall height above it measured square to it) and the basin's
// (its wall height above the floor). Where the upstream canal's and the ramp's stand, the
// lower of the two is built; the basin's stands wherever it is the higher. Heights are
// from the bed at the top of the drop; the line's vertices are elevations.
struct CrestRampWalls {
    enum class Wall { Upstream, Ramp, Basin };

    double rise = 0, So = 0, upstream = 0;     // the upstream canal's: bed line and wall height
    double rampTop = 0, curveEnd = 0, Z1 = 0, rampOffset = 0; // the ramp's, rampOffset vertical
    double basin = 0;                          // the basin's top

    explicit CrestRampWalls(const CrestRampWallInputs& in);
    double upstreamTop(double x) const { return -rise - So * x + upstream; }
    double rampWallTop(double x) const { return rampTop - (x - curveEnd) / Z1 + rampOffset; }
    // The wall that stands at x, and its top.
    Wall standing(double x) const;
    double top(double x) const;
    // The top of `wall` at x, whether or not that wall stands there.
    double topOf(Wall wall, double x) const;
    // Where the wall changes from one to another, from upstream to downstream strictly
    // between `from` and `to`: the corners of the wall line, each with the wall before it
    // and the one after, which both stand there.
    struct Corner {
        double x;
        Wall before, after;
    };
    std::vector<Corner> turns(double from, double to) const;
    std::vector<double> corners(double from, double to) const;

    // The wall line from `from` to `to`, its corners between: never running backwards.
    struct Vertex {
        double x, elevation;
    };
    std::vector<Vertex> line(double from, double to) const;

private:
    double elevation(Wall wall, double x) const;

    // Elevations of the top of the drop, the ramp top and the basin floor; the basin wall.
    double E0_ = 0, Er_ = 0, Eb_ = 0, Hb_ = 0;
};

} // namespace torlena
