// One calculation, one box of notices, in each design window: what a completed design
// tells about itself comes after the messages of its steps, in one box, at every
// calculation that has notices, whether or not they changed.
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace torlena;
using namespace torlena::testing;

namespace {

int noticeBoxes(const FakeMessages& messages)
{
    int boxes = 0;
    for (const auto& entry : messages.log)
        boxes += entry.kind == FakeMessages::Kind::Notices ? 1 : 0;
    return boxes;
}

// Runs the steps of the test on one kind of window: `typeDesign` types a design whose
// completed calculation has notices, `typeOther` changes it into one with other notices.
template <class Window>
void checkNoticeBoxes(const std::function<void(ScriptedWindow<Window>&)>& typeDesign,
                      const std::function<void(ScriptedWindow<Window>&)>& typeOther)
{
    ScriptedWindow<Window> f;
    typeDesign(f);
    f.window.command3()->click();
    QCOMPARE(noticeBoxes(f.messages), 1);
    // The box comes after every other message of the calculation.
    QVERIFY(f.messages.log.back().kind == FakeMessages::Kind::Notices);
    const std::vector<std::string> first = f.messages.noticeBoxes.back();
    QVERIFY(!first.empty());

    // "OK" again: the same set, shown again.
    f.window.command3()->click();
    QCOMPARE(noticeBoxes(f.messages), 2);
    QCOMPARE(f.messages.noticeBoxes.back(), first);

    // Saved and opened again: the same set, shown again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("diseno")).toStdString() + "." +
                             (std::is_same_v<Window, ChuteWindow>          ? "tch"
                              : std::is_same_v<Window, InclinedDropWindow> ? "tdi"
                                                                           : "tdv");
    f.chooser.answers.push_back(path);
    item(&f.window, "mnguardarcomo")->trigger();
    f.chooser.answers.push_back(path);
    item(&f.window, "mnabrir")->trigger();
    QCOMPARE(noticeBoxes(f.messages), 3);
    QCOMPARE(f.messages.noticeBoxes.back(), first);

    // Another set of notices: its box.
    typeOther(f);
    f.window.command3()->click();
    QCOMPARE(noticeBoxes(f.messages), 4);
    QVERIFY(f.messages.noticeBoxes.back() != first);

    // After New the same design tells its notices again.
    discarding(f.window, f.messages, [&] { item(&f.window, "mnnuevo")->trigger(); });
    typeOther(f);
    f.window.command3()->click();
    QCOMPARE(noticeBoxes(f.messages), 5);
}

} // namespace

class DesignNoticesTest : public QObject {
    Q_OBJECT
private slots:
    void chute();
    void inclinedDrop();
    void verticalDrop();
};

// The example chute's inlet, then a basin freeboard too small for its water as well.
void DesignNoticesTest::chute()
{
    checkNoticeBoxes<ChuteWindow>([](auto& f) { f.window.setBoxes(oneReachChute()); },
                                  [](auto& f) {
                                      ChuteBoxes boxes = oneReachChute();
                                      boxes.submergencePercent = "40";
                                      boxes.downstreamBedSlope = "0.02";
                                      f.window.setBoxes(boxes);
                                  });
}

// The example drop with a basin freeboard too small, then with none at all.
void DesignNoticesTest::inclinedDrop()
{
    const auto typed = [](auto& f, const char* freeboard) {
        f.session.basinDesignParameters.freeboardBasin = freeboard;
        InclinedDropBoxes boxes = subcriticalInclinedDrop();
        boxes.submergencePercent = "40";
        boxes.downstreamRoughness = "0.014";
        boxes.downstreamBedSlope = "0.02";
        f.window.setBoxes(boxes);
    };
    checkNoticeBoxes<InclinedDropWindow>([&](auto& f) { typed(f, "0.3"); }, [&](auto& f) { typed(f, "0"); });
}

// A pool too narrow for the discharge: its approach water rises above the upstream
// canal's walls, by other figures with another narrow pool.
void DesignNoticesTest::verticalDrop()
{
    const auto typed = [](auto& f, const char* pool) {
        VerticalDropBoxes boxes = verticalDropExample();
        boxes.discharge = "16.973";
        boxes.upstreamBottomWidth = boxes.downstreamBottomWidth = "2.879";
        boxes.upstreamSideSlope = boxes.downstreamSideSlope = "0";
        boxes.upstreamRoughness = boxes.downstreamRoughness = "0.025";
        boxes.upstreamBedSlope = boxes.downstreamBedSlope = "0.00250551";
        boxes.dropStartElevation = "340.54";
        boxes.outletElevation = "337.68";
        boxes.basinWidth = pool;
        f.window.setBoxes(boxes);
    };
    checkNoticeBoxes<VerticalDropWindow>([&](auto& f) { typed(f, "1.222"); }, [&](auto& f) { typed(f, "1.3"); });
}

QTEST_MAIN(DesignNoticesTest)
#include "design_notices_uitest.moc"
