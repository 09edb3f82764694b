#pragma once
// How much a picture shows: the share of its pixels that differ from the background.
#include <QColor>
#include <QImage>

namespace torlena::testing {

inline double inkShare(const QImage& image, QColor background)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != background;
    return double(ink) / (double(image.width()) * image.height());
}

} // namespace torlena::testing
