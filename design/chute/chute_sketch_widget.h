#pragma once
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <cmath>

namespace torlena {

// The sketch of the chute's longitudinal profile: lines only; its texts and boxes are children.
// It is drawn on a 1000-unit wide plan, stretched sideways to the width of the window.
class ChuteSketch : public QWidget {
public:
    ChuteSketch(double stretch, QWidget* parent) : QWidget(parent), stretch_(stretch)
    {
        setFixedSize(X(1000), 332);
    }
    // A horizontal position of the plan in pixels.
    int X(double x) const { return static_cast<int>(std::lround(x * stretch_)); }
    double planX(double pixels) const { return pixels / stretch_; }

    // Points of the bed, from upstream to downstream.
    static constexpr QPointF kUpstreamStart{10, 100};
    static constexpr QPointF kTransitionStart{120, 100};
    static constexpr QPointF kControlStart{195, 100};
    static constexpr QPointF kChuteStart{230, 92};   // start of reach 1, after the rise
    static constexpr QPointF kReach2Start{420, 135};
    static constexpr QPointF kReach3Start{560, 160};
    static constexpr QPointF kTrajectoryStart{660, 190};
    static constexpr double kTrajectoryEndX = 715;
    static constexpr double kBasinFloorY = 255;
    static constexpr double kBasinEndX = 870;
    static constexpr QPointF kOutlet{900, 232};
    static constexpr double kDownstreamEndX = 990;

    // The jet parabola: tangent to reach 3 at its start, steepening to the ramp slope.
    static constexpr double kSlopeStart = 0.3;
    static constexpr double kSlopeEnd = 0.95;
    static double trajectoryY(double x)
    {
        const double dx = x - kTrajectoryStart.x();
        const double a = (kSlopeEnd - kSlopeStart) / (2 * (kTrajectoryEndX - kTrajectoryStart.x()));
        return kTrajectoryStart.y() + kSlopeStart * dx + a * dx * dx;
    }
    static QPointF rampTop() { return {kTrajectoryEndX, trajectoryY(kTrajectoryEndX)}; }
    static QPointF rampFoot() { return {kTrajectoryEndX + (kBasinFloorY - rampTop().y()) / kSlopeEnd, kBasinFloorY}; }

    // Ends of the dotted leaders from the elevation boxes to their points.
    struct Leader {
        QPointF from;
        QPointF to;
    };
    QVector<Leader> leaders;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double stretch_;
};

} // namespace torlena
