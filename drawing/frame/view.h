#pragma once
// The world window of a to-scale picture: the user scale the picture keeps (in
// single precision, as the picture stores it), the isotropic fit of a world
// window to the picture's outer proportions, and the world-to-pixel transforms
// that the filled bodies use.
namespace torlena {

// Outer size of the drawing picture (the graph) in twips; its inside is taken as 863 × 431 pixels.
constexpr double kGrafOuterWidth = 12975;
constexpr double kGrafOuterHeight = 6495;
constexpr float kGrafPixelWidth = 863;
constexpr float kGrafPixelHeight = 431;
// The cross-section sheets' picture P: 6795 × 4155 twips outside, 451 × 275 pixels inside.
constexpr double kSectionOuterWidth = 6795;
constexpr double kSectionOuterHeight = 4155;
constexpr float kSectionPixelWidth = 451;
constexpr float kSectionPixelHeight = 275;

// A picture's user scale: left and top edge, width and height (height negative
// when y grows upward), each held in single precision.
struct PictureScale {
    float left = 0;
    float top = 0;
    float width = 1;
    float height = 1;

    // The scale whose top-left corner is (x1, y1) and bottom-right corner (x2, y2);
    // the corners are taken in single precision and the extents computed from them.
    static PictureScale fromCorners(double x1, double y1, double x2, double y2);
    float right() const { return left + width; }
    float bottom() const { return top + height; }
};

// A world window in metres, as the shared view variables hold it.
struct WorldWindow {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};

// The isotropic fit: widens x (window proportionally taller than the picture,
// strictly) or y (otherwise) about its centre so that the window has the
// proportions outerHeight / outerWidth. A window of zero width is a failure
// (CalcError); zero height is not.
PictureScale fitWindow(const WorldWindow& window, double outerWidth = kGrafOuterWidth,
                       double outerHeight = kGrafOuterHeight);

// The window that a picture with this scale shows, read back from the scale.
WorldWindow windowOf(const PictureScale& scale);

// World to pixel on a picture whose inside is taken as graphPixelWidth × graphPixelHeight:
// (x − left)·graphPixelWidth/width, (y − top)·graphPixelHeight/height, in double, not rounded.
// A scale of zero width or height is a failure.
double Px(const PictureScale& scale, float graphPixelWidth, double x);
double Py(const PictureScale& scale, float graphPixelHeight, double y);

} // namespace torlena
