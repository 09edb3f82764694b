#pragma once
// The sketch of the vertical-drop window (Form16): the longitudinal profile from
// the upstream canal over the control section, the drop with its nappe and pool,
// the basin with the jump, the exit ramp and the downstream canal, with the names
// of the parts and the marks of the depths and lengths. The window puts its input
// boxes on it; the sketch itself only changes with the basin option.
#include <QPointF>
#include <QVector>
#include <QWidget>

class QLabel;

namespace torlena {

class VerticalDropSketchWidget : public QWidget {
    Q_OBJECT
public:
    explicit VerticalDropSketchWidget(QWidget* parent = nullptr);

    // Points of the profile where the elevation boxes lead to.
    static QPointF dropStart(); // bed at the top of the drop
    static QPointF outlet();    // bed of the downstream canal at the outlet
    // Top-left corner of the exit-ramp slope triangle's run, under which the slope box goes.
    static QPointF exitRampRun();

    // A dotted leader from an elevation box to its point of the profile.
    void addLeader(QPointF from, QPointF to);

    // The lengths under the basin and the floor block: without obstacles Ld and Lr
    // and no block; with floor blocks L1+L2 and L3 and the block shown.
    void showBasinWithBlocks(bool blocks);

    QLabel* Label32() const { return label32_; }
    QLabel* Label24() const { return label24_; }
    QWidget* Shape1() const { return shape1_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Leader {
        QPointF from;
        QPointF to;
    };
    QVector<Leader> leaders_;
    QLabel* label32_ = nullptr;
    QLabel* label24_ = nullptr;
    QWidget* shape1_ = nullptr;
};

} // namespace torlena
