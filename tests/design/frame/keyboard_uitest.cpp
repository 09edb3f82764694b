// The keyboard in the three design windows: each opens with the cursor in Caudal (Q),
// Tab walks each frame top-down and the frames in reading order (the sketch above, then
// the frames below it from left to right, the buttons after the frames beside them),
// also once a calculation has filled the basin grid, and Enter in a box or on an option
// runs OK, as in the canal calculators.
#include "basins/basin_grid_widget.h"
#include "tests/support/any_design_window.h"
#include "tests/support/example_designs.h"
#include "tests/support/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace torlena;
using namespace torlena::testing;

namespace {

// The object names the focus visits from Caudal (Q), Tab after Tab, until it comes back.
QStringList tabWalk(QWidget& window)
{
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return visited;
    visited << first->objectName();
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first || now->window() != &window)
            break;
        visited << now->objectName();
    }
    return visited;
}

using Setup = std::function<void(QWidget&)>;

} // namespace

Q_DECLARE_METATYPE(Setup)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data();
    void tabOrder();
    void tabChainHoldsAfterACalculation_data();
    void tabChainHoldsAfterACalculation();
    void enterInABoxRunsOk_data();
    void enterInABoxRunsOk();
};

void KeyboardTest::tabOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("order");

    const Setup nothing = [](QWidget&) {};
    // The chute's sketch: its left column (discharge, station, the elevations down the
    // chute), its right one (k, the outlet, the two ramps); then the chute channel's frame,
    // the canals (upstream column, then downstream), the basin, the buttons beside it.
    QTest::newRow("chute, one reach") << "chute" << nothing
                                      << QStringList{"Text5",  "Text25",   "Text1",    "Text2",  "Text26",
                                                     "Text4",  "Text21",   "Text22",   "Text17", "Text10",
                                                     "Command1", "Text11", "Text12",   "Text13", "Text6",
                                                     "Text7",  "Text8",    "Text9",    "Text16", "Text18",
                                                     "Text19", "Text20",   "Text23",   "Command6", "Text24",
                                                     "Command3", "Command2"};
    // The boxes of reaches 2 and 3 take their places once in use.
    QTest::newRow("chute, three reaches")
        << "chute" << Setup([](QWidget& w) {
               clickArrow(w, true);
               clickArrow(w, true);
           })
        << QStringList{"Text5",  "Text25", "Text1",    "Text3",  "Text27",   "Text2",  "Text26",   "Text4",
                       "Text21", "Text22", "Text17",   "Text10", "Command1", "Text11", "Text12",   "Text13",
                       "Text15", "Text14", "Text6",    "Text7",  "Text8",    "Text9",  "Text16",   "Text18",
                       "Text19", "Text20", "Text23",   "Command6", "Text24", "Command3", "Command2"};
    // The inclined drop's sketch: its left column (discharge, station, the top of the
    // drop), its right one (the outlet, k), the ramps from upstream down; the canals, the
    // basin (its width button left of the box), the buttons beside it.
    QTest::newRow("inclined drop") << "inclined" << nothing
                                   << QStringList{"Text5",  "Text25", "Text2",  "Text4",    "Text3",  "Text21",
                                                  "Text22", "Text6",  "Text7",  "Text8",    "Text9",  "Text16",
                                                  "Text18", "Text19", "Text20", "Command6", "Text23", "Text24",
                                                  "Command3", "Command2"};
    // The vertical drop's sketch: its left column (discharge, station, the top of the
    // drop), its right one (the basin options, of which the chosen one takes the focus,
    // the outlet, the exit ramp); the canals, the pool, the buttons below it.
    QTest::newRow("vertical drop") << "vertical" << nothing
                                   << QStringList{"Text5",  "Text25", "Text2",  "Option1", "Text4",  "Text22",
                                                  "Text6",  "Text7",  "Text8",  "Text9",   "Text16", "Text18",
                                                  "Text19", "Text20", "Text23", "Command6", "Command3", "Command2"};
    // The option chosen otherwise than by the keyboard (as a design file chooses it) is
    // the one Tab stops at.
    QTest::newRow("vertical drop, with obstacles")
        << "vertical" << Setup([](QWidget& w) { w.findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true); })
        << QStringList{"Text5",  "Text25", "Text2",  "Option2", "Text4",  "Text22",   "Text6",    "Text7",   "Text8",
                       "Text9",  "Text16", "Text18", "Text19",  "Text20", "Text23",   "Command6", "Command3", "Command2"};
}

void KeyboardTest::tabOrder()
{
    QFETCH(QString, kind);
    QFETCH(Setup, setup);
    QFETCH(QStringList, order);
    const std::unique_ptr<AnyDesignWindow> open = openDesignWindow(kind);
    QWidget& w = open->widget();
    showActive(w);
    QVERIFY(QApplication::focusWidget());
    // Every design window opens in its discharge.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text5"));
    QVERIFY(saveScreenshot(w.findChild<QWidget*>(QStringLiteral("body"))->grab(), QStringLiteral("keyboard_") + kind));
    setup(w);
    w.findChild<QLineEdit*>(QStringLiteral("Text5"))->setFocus();
    QCOMPARE(tabWalk(w), order);
}

void KeyboardTest::tabChainHoldsAfterACalculation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("chute") << "chute";
    QTest::newRow("inclined drop") << "inclined";
}

// A calculation fills the basin grid and a click chooses a row; the grid stays out of the
// chain, and Tab from Caudal (Q) walks the same controls as before, the width buttons
// and OK included.
void KeyboardTest::tabChainHoldsAfterACalculation()
{
    QFETCH(QString, kind);
    const std::unique_ptr<AnyDesignWindow> open = openDesignWindow(kind);
    QWidget& w = open->widget();
    showActive(w);
    const QStringList before = tabWalk(w);
    QVERIFY(before.contains(QStringLiteral("Command6")));

    if (auto* chute = qobject_cast<ChuteWindow*>(&w)) {
        chute->setBoxes(oneReachChute());
        QTest::mouseClick(chute->command3(), Qt::LeftButton);
    } else {
        auto* inclined = qobject_cast<InclinedDropWindow*>(&w);
        inclined->setBoxes(subcriticalInclinedDrop());
        QTest::mouseClick(inclined->command3(), Qt::LeftButton);
    }
    auto* grid = w.findChild<BasinGridWidget*>(QStringLiteral("Grid1"));
    QVERIFY(grid);
    QVERIFY2(!grid->item(1, 2)->text().isEmpty(), "the calculation fills the grid's verdicts");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    QVERIFY(!grid->hasFocus());

    w.findChild<QLineEdit*>(QStringLiteral("Text5"))->setFocus();
    QCOMPARE(tabWalk(w), before);
}

void KeyboardTest::enterInABoxRunsOk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::newRow("chute, discharge") << "chute" << "Text5";
    QTest::newRow("chute, last reach") << "chute" << "Text13";
    QTest::newRow("inclined drop, k") << "inclined" << "Text3";
    QTest::newRow("vertical drop, pool") << "vertical" << "Text23";
    // An option passes Enter on to its window, as a box does.
    QTest::newRow("vertical drop, basin option") << "vertical" << "Option1";
}

// An empty window: OK refuses the empty discharge by name, which shows that it ran.
void KeyboardTest::enterInABoxRunsOk()
{
    QFETCH(QString, kind);
    QFETCH(QString, box);
    const std::unique_ptr<AnyDesignWindow> open = openDesignWindow(kind);
    QWidget& w = open->widget();
    showActive(w);
    auto* typed = w.findChild<QWidget*>(box);
    QVERIFY(typed);
    typed->setFocus();
    FakeMessages& messages = open->messages();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        messages.log.clear();
        QTest::keyClick(typed, key);
        QCOMPARE(messages.texts(), std::vector<std::string>{"Ingrese un valor numérico en Caudal (Q)"});
    }
    QVERIFY(w.isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_uitest.moc"
