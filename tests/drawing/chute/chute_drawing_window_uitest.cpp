// Form3 on calculated chutes: every view preset shows the chute's water, concrete and
// lines (form3_*.png under TORLENA_SCREENSHOTS, when it is set, for a look).
#include "app/session.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/structures/drawing_window.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/screenshots.h"

#include <QtTest>

using namespace torlena;

namespace {

// Whether the picture holds at least `minimum` pixels of exactly this colour.
bool hasInk(const QImage& image, QColor colour, int minimum = 20)
{
    int n = 0;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted && ++n >= minimum)
                return true;
    return false;
}

} // namespace

class ChuteDrawingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyPresetShowsTheChute_data();
    void everyPresetShowsTheChute();
};

void ChuteDrawingWindowTest::everyPresetShowsTheChute_data()
{
    QTest::addColumn<int>("reaches");
    QTest::newRow("one reach") << 1;
    QTest::newRow("two reaches") << 2;
    QTest::newRow("three reaches") << 3;
}

void ChuteDrawingWindowTest::everyPresetShowsTheChute()
{
    QFETCH(int, reaches);
    Session session;
    testing::FakeMessages messages;
    ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
    // The table is indexed by reaches − 1, so the rows 1, 2 and 3 pick the one-, two- and
    // three-reach example chutes; the calculation must complete, since it fills session.state,
    // which the window later draws from.
    ChuteBoxes (*const designs[])() = {testing::oneReachChute, testing::twoReachChute, testing::threeReachChute};
    QVERIFY(calculateChute(designs[reaches - 1](), session.basinDesignParameters, session.state, messages, shown).completed());
    BasinGridContents grid = basinGridAtLoad();
    basinGridClick(grid, session.state.basin, session.state.jump, session.basinDesignParameters, 1, Structure::Chute); // rectangular basin
    // The calculation and the grid click may log messages of their own, so the log is cleared here
    // and the check after load sees only what the window reports.
    messages.log.clear();

    DrawingWindow window(session, Structure::Chute, &messages);
    window.load();
    QVERIFY(messages.log.empty());
    window.show();
    // Waits until the window is exposed so that it has been laid out and can paint before any
    // canvas image is read.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // hasInk compares exact RGB values: cyan for the water, red for the section's wall top and
    // mid-grey for the drawing's lines, so an antialiased or shaded pixel does not count.
    const QColor water(0, 255, 255), red(255, 0, 0), grey(128, 128, 128);
    const struct {
        const char* name;
        void (DrawingFrame::*preset)();
        bool section; // the view shows the section's wall top
    } presets[] = {
        {"basin", &DrawingFrame::ShowBasinView, true},      {"whole", &DrawingFrame::ShowWholeDrawing, true},
        {"plan", &DrawingFrame::ShowBasinPlanView, false},  {"control", &DrawingFrame::ShowControlSectionView, true},
        {"zoomin", &DrawingFrame::ZoomIn, true},            {"zoomout", &DrawingFrame::ZoomOut, true},
    };
    for (const auto& p : presets) {
        // ZoomIn starts from the basin view so that it zooms from a known view; ZoomOut, next in
        // the list, gets no reset and so zooms out from the zoomed-in view.
        if (p.preset == &DrawingFrame::ZoomIn)
            window.frame().ShowBasinView();
        (window.frame().*p.preset)();
        // The update is queued and painted only once events are processed, so both calls come
        // before the canvas image is taken.
        window.update();
        QApplication::processEvents();
        const QImage image = window.grafCanvas().image();
        QVERIFY2(hasInk(image, water), p.name);
        QVERIFY2(hasInk(image, grey), p.name);
        // The plan view shows no section, so the red wall top is looked for only in presets marked
        // as showing the section.
        if (p.section)
            QVERIFY2(hasInk(image, red), p.name);
        // One picture per reach count and preset, for example form3_2reach_plan.
        torlena::testing::saveScreenshot(window.grab(), QString("form3_%1reach_%2").arg(reaches).arg(p.name));
    }
}

QTEST_MAIN(ChuteDrawingWindowTest)
#include "chute_drawing_window_uitest.moc"
