// A design box not being edited shows its value from the first character: a station's
// kilometres, a slope's leading zeros. The longest value a box's range holds at the
// precision users type reads whole; a value longer than a narrow box shows whole in the
// box's tip.
#include "tests/support/any_design_window.h"
#include "tests/support/screenshots.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using namespace torlena;
using namespace torlena::testing;

namespace {

// Where the box paints the cursor standing at its text's character `position`, as the
// box paints itself now; the cursor goes back where it was.
int paintedCursorX(QLineEdit* box, int position)
{
    const int kept = box->cursorPosition();
    box->setCursorPosition(position);
    box->grab(); // a paint settles how far the text is scrolled
    const int x = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    box->setCursorPosition(kept);
    box->grab();
    return x;
}

// Where the first character of a box of that width and font stands unscrolled: that of
// an empty box beside it.
int firstCharacterX(QLineEdit* box)
{
    QLineEdit empty(box->parentWidget());
    empty.setGeometry(box->geometry());
    empty.setFont(box->font());
    empty.show();
    return paintedCursorX(&empty, 0);
}

// What the box shows as it now stands: unscrolled, its text from the first character.
bool shownFromFirstCharacter(QLineEdit* box)
{
    box->grab();
    const int x = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    const int first = firstCharacterX(box);
    const int position = box->cursorPosition();
    if (position == 0)
        return x == first;
    // The cursor elsewhere: the first character shows where the text is not scrolled.
    return x == first + box->fontMetrics().horizontalAdvance(box->text().left(position));
}

// Whether its whole text shows: the cursor after the last character stands its text's
// width from the first one, the text unscrolled.
bool shownWhole(QLineEdit* box)
{
    const int first = firstCharacterX(box);
    const int last = paintedCursorX(box, static_cast<int>(box->text().size()));
    return last - first >= box->fontMetrics().horizontalAdvance(box->text());
}

using Write = std::function<void(AnyDesignWindow&, int box, const QString& text)>;

} // namespace

Q_DECLARE_METATYPE(Write)

class BoxValuesTest : public QObject {
    Q_OBJECT
private slots:
    void longestValuesReadWholeFromTheFirstCharacter_data();
    void longestValuesReadWholeFromTheFirstCharacter();
    void aValueLongerThanItsBoxShowsWholeInTheTip();
};

void BoxValuesTest::longestValuesReadWholeFromTheFirstCharacter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<Write>("write");

    // Typed into the box, then left with Tab.
    const Write typed = [](AnyDesignWindow& open, int number, const QString& text) {
        QLineEdit* box = open.box(number);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    // Written by the program while the focus is elsewhere, as a design file's opening does.
    const Write written = [](AnyDesignWindow& open, int number, const QString& text) {
        open.widget().findChild<QWidget*>(QStringLiteral("Command3"))->setFocus();
        open.box(number)->setText(text);
    };
    // The longest values the ranges hold at the precision users type them: a station
    // (±1000 km) to the tenth of a millimetre, a slope to seven decimals, an elevation
    // to the millimetre, a discharge (up to 100000 m³/s) to the ten-thousandth.
    struct Row {
        const char* kind;
        int box;
        const char* value;
    };
    const Row rows[] = {
        {"chute", 25, "-999999.9999"},  {"chute", 13, "0.0159173"},    {"chute", 4, "-999999.999"},
        {"chute", 5, "99999.9999"},     {"chute", 20, "0.0845123"},    {"inclined", 25, "-999999.9999"},
        {"inclined", 9, "0.0159173"},   {"inclined", 2, "-999999.999"}, {"vertical", 25, "-999999.9999"},
        {"vertical", 2, "-999999.999"}, {"vertical", 23, "999999.999"},
    };
    for (const Row& row : rows) {
        QTest::addRow("%s Text%d %s typed", row.kind, row.box, row.value)
            << row.kind << row.box << row.value << typed;
        QTest::addRow("%s Text%d %s written", row.kind, row.box, row.value)
            << row.kind << row.box << row.value << written;
    }
}

void BoxValuesTest::longestValuesReadWholeFromTheFirstCharacter()
{
    QFETCH(QString, kind);
    QFETCH(int, box);
    QFETCH(QString, value);
    QFETCH(Write, write);
    const std::unique_ptr<AnyDesignWindow> open = openDesignWindow(kind);
    showActive(open->widget());
    write(*open, box, value);
    QLineEdit* shown = open->box(box);
    QVERIFY(!shown->hasFocus());
    QCOMPARE(shown->text(), value);
    QVERIFY(shownFromFirstCharacter(shown));
    QVERIFY(shownWhole(shown));
    QVERIFY(saveScreenshot(shown->grab(), QStringLiteral("box_%1_Text%2").arg(kind).arg(box)));
}

// The ramp slopes stand in narrow boxes on the sketch: a long slope shows its first
// digits, and the tip the whole value above the box's own hint.
void BoxValuesTest::aValueLongerThanItsBoxShowsWholeInTheTip()
{
    ScriptedWindow<ChuteWindow> f;
    showActive(f.window);
    QLineEdit* ramp = f.window.box(22);
    f.window.Text22_MouseMove(); // the mouse over the box gives it its hint
    // Typed, then left with Tab; then written while the focus is elsewhere.
    ramp->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ramp, QStringLiteral("98765.4321"));
    QTest::keyClick(ramp, Qt::Key_Tab);
    QVERIFY(!ramp->hasFocus());
    QVERIFY(shownFromFirstCharacter(ramp));
    ramp->setText(QStringLiteral("123456.789"));
    QVERIFY(shownFromFirstCharacter(ramp));
    QVERIFY(!shownWhole(ramp));
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), ramp->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(ramp, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("123456.789\n0 < Z2 < 2"));
    QToolTip::hideText();

    // A value that fits keeps the box's own tip.
    ramp->setText(QStringLiteral("1.5"));
    QVERIFY(shownWhole(ramp));
    QApplication::sendEvent(ramp, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("0 < Z2 < 2"));
    QToolTip::hideText();
}

QTEST_MAIN(BoxValuesTest)
#include "box_values_uitest.moc"
