#pragma once
// The printed page of a window: turned with the window, filled by it, and sharp. The
// window is painted again at the printer's resolution; its drawings paint their
// drawings, not their screen images, with lines and hatches made for paper.
#include <QBrush>
#include <QPageLayout>

class QPainter;
class QWidget;

namespace torlena {

// Landscape for a window wider than tall, else portrait.
QPageLayout::Orientation pageOrientationFor(const QWidget* window);

// Paints the window as large as the painter's printable area allows, its proportions
// kept, centred.
void paintWindowOnPage(QPainter& painter, QWidget* window);

// Whether a painter paints for a printer or a PDF rather than into pixels.
bool paintsOnPaper(const QPainter& painter);

// Lines on paper, in screen pixels of the window: a hairline of the printer would be
// too faint, a whole pixel heavier than the screen looks.
constexpr double kPaperLineWidth = 0.7;

// A hatch brush for paper. Qt lays a PDF's hatches at the printer's own dots, far too
// fine to see; this one keeps the screen's 8-pixel spacing and grows with the page.
// Other brushes come back as they are.
QBrush hatchOnPaper(const QBrush& brush);
// The brush as given when painting into pixels, its paper hatch on paper.
QBrush hatchFor(const QPainter& painter, const QBrush& brush);

} // namespace torlena
