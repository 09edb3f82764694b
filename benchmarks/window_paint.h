#pragma once
// Waiting for what the user sees: the benchmarks of windows time a user's action up to
// the window's repaint, which Qt does when the event loop next runs.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace torlena::benchmarks {

// Notes the paints of a widget: whether it was painted, and how often. Qt drops the
// filter when the watch goes, and the watch may outlive the widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    bool painted = false;
    long long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            painted = true;
            ++paints;
        }
        return false;
    }

private:
    QWidget& widget_;
};

// Runs the event loop until the watched widget has been painted; the widgets updated
// with it are painted in the same pass. False when it never was.
inline bool runUntilPainted(PaintWatch& watch)
{
    for (int round = 0; round < 1000 && !watch.painted; ++round)
        QCoreApplication::processEvents();
    return watch.painted;
}

// Shows the window and lets the event loop run until it has been painted once.
inline bool showAndPaint(QWidget& window)
{
    PaintWatch watch(window);
    window.show();
    return runUntilPainted(watch);
}

} // namespace torlena::benchmarks
