#pragma once
// The schematic longitudinal section of the inclined drop in Form1's frame
// "Ingresar datos:": canals, control section, crest, ramp, basin, exit ramp and
// outlet, with the water surface, energy lines and the names of the zones. It is a
// fixed drawing; the window only shows or hides its named elements (the control
// section of a subcritical approach, the level canals of the normal mode, the
// sloping canals of the supercritical mode).
//
// Positions are given in twips of the frame (1440 per inch), drawn at kPixelsPerTwip
// down and stretched sideways to the width the window gives the sketch, so the
// window's boxes can be placed on the same plan with x() and y().
#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace torlena {

class InclinedDropSketchWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr double kWidthTwips = 10515;
    static constexpr double kHeightTwips = 3915;
    static constexpr double kPixelsPerTwip = 1.0 / 13;

    // A sketch `width` pixels wide.
    InclinedDropSketchWidget(int width, QWidget* parent);

    // A position of the plan, in pixels.
    int x(double twips) const;
    int y(double twips) const;

    // Every element that the window switches, by name ("Line43", "Label45", ...).
    QStringList switchableElements() const;
    // Whether an element is drawn; false for a name the sketch does not have.
    bool isElementVisible(const QString& name) const;
    // Shows or hides an element; a name the sketch does not have is a programming error.
    void setElementVisible(const QString& name, bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { Line, Text, Index, Path };
    struct Element {
        QString name; // empty for the parts that never change
        Kind kind = Kind::Line;
        QVector<QPointF> points; // line ends, path points, or the text's top-left corner
        QColor colour;
        double width = 1;
        Qt::PenStyle style = Qt::SolidLine;
        QString text;
        bool visible = true;
        bool switchable = false;
    };
    Element& add(const char* name, Kind kind, QVector<QPointF> points, const QColor& colour);
    Element* find(const QString& name);
    const Element* find(const QString& name) const;
    void line(const char* name, QPointF a, QPointF b, const QColor& colour, double width = 1,
              Qt::PenStyle style = Qt::SolidLine);
    void path(QVector<QPointF> points, const QColor& colour, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    void text(const char* name, QPointF at, const QString& caption, const QColor& colour = Qt::black);
    void index(QPointF at, const QString& caption);

    QPointF at(QPointF twips) const;

    double xScale_;
    QVector<Element> elements_;
};

} // namespace torlena
