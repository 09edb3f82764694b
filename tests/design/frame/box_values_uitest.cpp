// A design box not being edited shows its value from the first character: a station's
// kilometres, a slope's leading zeros; a value longer than its box shows whole in the
// box's tip.
#include "tests/support/any_design_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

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

} // namespace

class BoxValuesTest : public QObject {
    Q_OBJECT
private slots:
    void aValueLongerThanItsBoxShowsWholeInTheTip();
};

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
