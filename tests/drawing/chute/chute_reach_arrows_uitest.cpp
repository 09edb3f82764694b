// The chute drawing follows the calculated design, not the reach arrows: after OK,
// stepping the arrows changes neither the reaches drawn nor the bed they stand on.
#include "design/chute/chute_window.h"
#include "drawing/chute/chute_break_points.h"
#include "drawing/chute/chute_water_body.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"

#include <QPushButton>
#include <QtTest>

using namespace torlena;
using namespace torlena::testing;

class ChuteReachArrowsDrawing : public QObject {
    Q_OBJECT
private slots:
    void steppedArrowsKeepTheCalculatedReaches_data();
    void steppedArrowsKeepTheCalculatedReaches();
};

void ChuteReachArrowsDrawing::steppedArrowsKeepTheCalculatedReaches_data()
{
    QTest::addColumn<int>("reaches");
    QTest::addColumn<bool>("up");
    QTest::newRow("three stepped to one") << 3 << false;
    QTest::newRow("one stepped to three") << 1 << true;
}

void ChuteReachArrowsDrawing::steppedArrowsKeepTheCalculatedReaches()
{
    QFETCH(int, reaches);
    QFETCH(bool, up);
    ScriptedWindow<ChuteWindow> w;
    w.window.setBoxes(reaches == 3 ? threeReachChute() : oneReachChute());
    QTest::mouseClick(w.window.command3(), Qt::LeftButton);
    QCOMPARE(int(w.session.state.chute.ReachCount), reaches);

    clickArrow(w.window, up);
    clickArrow(w.window, up);
    QCOMPARE(w.window.box(17)->text(), QString::number(reaches == 3 ? 1 : 3));

    const DesignState& s = w.session.state;
    const std::vector<WorldPoint> water = chuteWaterBodyPolygon(s);
    QCOMPARE(int(water.size()), 101 * reaches + 53);
    QCOMPARE(int(chuteMarkedBreakPoints(chuteBreakPoints(s)).size()), 7 + reaches);
    // Every profile row's surface stands its depth above the bed the calculation stored.
    for (int i = 1; i <= 100 * reaches; ++i)
        QVERIFY2(std::abs(water[size_t(i + 4)].y - s.chute.Profile(i, 2) - s.chute.Profile(i, 3)) < 2e-4,
                 qPrintable(QStringLiteral("row %1").arg(i)));
}

QTEST_MAIN(ChuteReachArrowsDrawing)
#include "chute_reach_arrows_uitest.moc"
