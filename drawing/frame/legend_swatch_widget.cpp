/*
 * Paints the swatch in layers: the background colour when valid, then the fill through hatchFor,
 * then the outline on top.
 */
#include "drawing/frame/legend_swatch_widget.h"

#include "app/printout_ui.h"

#include <QPainter>

namespace torlena {

LegendSwatch::LegendSwatch(QWidget* parent, QColor outline, QBrush fill, QColor background)
    : QWidget(parent), outline_(outline), fill_(std::move(fill)), background_(background)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LegendSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isValid())
        p.fillRect(rect(), background_);
    if (fill_.style() != Qt::NoBrush)
        p.fillRect(rect(), hatchFor(p, fill_));
    p.setPen(outline_);
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the outline's right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace torlena
