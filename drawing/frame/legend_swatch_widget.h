#pragma once
// A swatch of a drawing's legend: a small rectangle outlined in one colour over its
// fill. It lets the mouse through to the picture beneath.
#include <QBrush>
#include <QColor>
#include <QWidget>

namespace torlena {

class LegendSwatch : public QWidget {
public:
    // `fill` (Qt::NoBrush: none) is laid over `background` (invalid: the parent shows
    // through).
    LegendSwatch(QWidget* parent, QColor outline, QBrush fill, QColor background = QColor());

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
    QBrush fill_;
    QColor background_;
};

} // namespace torlena
