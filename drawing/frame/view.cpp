/*
 * Converts between world windows and a picture's user scale, which is kept in single precision.
 * fitWindow widens one axis of a window about its centre to the picture's outer proportions.
 * windowOf reads the window back from a scale, and Px and Py map world coordinates to pixels
 * through it, using checked division.
 */
#include "drawing/frame/view.h"

#include "app/checked.h"

namespace torlena {

PictureScale PictureScale::fromCorners(double x1, double y1, double x2, double y2)
{
    const float left = single(x1);
    const float top = single(y1);
    const float right = single(x2);
    const float bottom = single(y2);
    return {left, top, single(double(right) - left), single(double(bottom) - top)};
}

PictureScale fitWindow(const WorldWindow& w, double outerWidth, double outerHeight)
{
    const float rw = single(cdiv(double(w.yMax) - w.yMin, double(w.xMax) - w.xMin));
    const float rp = single(cdiv(outerHeight, outerWidth));
    // Example: x 0..100 and y 0..10 give rw 0.1, which is below rp ≈ 0.5006, so y widens with c 5
    // and h ≈ 25.03. Top becomes 30.03 and bottom −20.03.
    if (rp < rw) {
        const double c = (double(w.xMin) + w.xMax) * 0.5;
        const double h = finite((double(w.yMax) - w.yMin) * 0.5 * outerWidth / outerHeight);
        return PictureScale::fromCorners(c - h, w.yMax, c + h, w.yMin);
    }
    const double c = (double(w.yMin) + w.yMax) * 0.5;
    const double h = finite((double(w.xMax) - w.xMin) * 0.5 * outerHeight / outerWidth);
    return PictureScale::fromCorners(w.xMin, c + h, w.xMax, c - h);
}

WorldWindow windowOf(const PictureScale& s)
{
    return {s.left, single(double(s.left) + s.width), single(double(s.top) + s.height), s.top};
}

double Px(const PictureScale& scale, float graphPixelWidth, double x)
{
    return cdiv((x - scale.left) * graphPixelWidth, scale.width);
}

double Py(const PictureScale& scale, float graphPixelHeight, double y)
{
    return cdiv((y - scale.top) * graphPixelHeight, scale.height);
}

} // namespace torlena
