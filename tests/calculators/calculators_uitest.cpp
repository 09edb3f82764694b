// The two canal calculators as windows: boxes, modes, sketch, pictures, messages.
// Expected numbers are the calculators' worked examples (checked by hand in the
// core tests).
#include "calculators/conjugate_depths_window.h"
#include "calculators/normal_critical_window.h"
#include "tests/support/fake_messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace torlena;

namespace {

void type(QWidget& window, const char* box, const QString& text)
{
    // The window's own child named box is looked up; when it is missing, QVERIFY2 returns from
    // this helper only, so the failure is recorded and the calling test keeps running. setText
    // goes through the window's change handling like typing does: in the Form15 test, typing into
    // Text2 switches the pictures.
    QLineEdit* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    QVERIFY2(edit, box);
    edit->setText(text);
}

// Types the texts into Text1, Text2, … in that order.
void typeBoxes(QWidget& window, std::initializer_list<const char*> texts)
{
    // Numbering starts at 1, so {"1", "0", "1", "0.2"} fills Text1 to Text4 and leaves the later
    // boxes untouched.
    int number = 1;
    for (const char* text : texts)
        type(window, qPrintable(QStringLiteral("Text%1").arg(number++)), QString::fromUtf8(text));
}

// A missing box reads as "<no box>" instead of crashing. A comparison against expected text, or
// against an empty QString for cleared results, then fails and names the problem.
QString shown(QWidget& window, const char* box)
{
    QLineEdit* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    return edit ? edit->text() : QStringLiteral("<no box>");
}

// Same sentinel idea as shown(): a missing label gives "<no label>", which no expected caption
// matches.
QString caption(QWidget& window, const char* label)
{
    QLabel* l = window.findChild<QLabel*>(QString::fromLatin1(label));
    return l ? l->text() : QStringLiteral("<no label>");
}

// A missing widget counts as hidden, so hidden box lists also pass for boxes a window never
// creates. isHidden() reads the widget's own hidden flag, so this works before the window is
// shown.
bool hidden(QWidget& window, const char* name)
{
    QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
    return !w || w->isHidden();
}

} // namespace

// QtTest runs each private slot as a test function. A slot with a matching _data slot runs once
// per row that the _data slot adds.
class CalculatorsTest : public QObject {
    Q_OBJECT

private slots:
    // A new Form14 starts in the third mode, with the fourth input and the last result box
    // visible, and has both toolbar actions that other tests trigger by name.
    void form14OpensInNormalMode()
    {
        Session session;
        NormalCriticalWindow w(session);
        QCOMPARE(w.objectName(), QStringLiteral("Form14"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Hidráulica de Canales"));
        QVERIFY(w.findChild<QRadioButton*>("Option3")->isChecked());
        QCOMPARE(caption(w, "Label1"), QStringLiteral("Caudal (m³/s):"));
        QCOMPARE(caption(w, "Label8"), QStringLiteral("Número de Froude:"));
        QCOMPARE(caption(w, "Label14"), QStringLiteral("Pendiente Crítica(m/m):"));
        QVERIFY(!hidden(w, "Text4") && !hidden(w, "Text14"));
        QCOMPARE(w.findChild<QPushButton*>("Command1")->text(), QStringLiteral("&Calcular"));
        QVERIFY(w.findChild<QAction*>("botonimprimir"));
        QVERIFY(w.findChild<QAction*>("botoncopiar"));
    }

    // Each row gives the option to click, five inputs, a flat list of box and expected text pairs,
    // and the boxes that mode must hide. Inputs for boxes the mode hides are empty strings.
    void form14ComputesInEachMode_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("inputs"); // Text1..Text5
        QTest::addColumn<QStringList>("results"); // box, text, box, text, ...
        QTest::addColumn<QStringList>("hiddenBoxes");
        QTest::newRow("Parámetros") << "Option1" << QStringList{"0.5", "1", "1", "", ""}
                                    << QStringList{"Text6", "0.311", "Text7", "2.414", "Text9", "2", "Text12", "0.75"}
                                    << QStringList{"Text4", "Text5", "Text8", "Text10", "Text11", "Text13", "Text14"};
        QTest::newRow("Tirante Crítico")
            << "Option2" << QStringList{"1", "1", "1", "", ""}
            << QStringList{"Text6", "0.405", "Text7", "0.157", "Text8", "2.146", "Text9", "1.81",
                           "Text10", "0.265", "Text12", "0.569", "Text13", "1.756"}
            << QStringList{"Text4", "Text5", "Text11", "Text14"};
        QTest::newRow("Tirante Normal")
            << "Option3" << QStringList{"1", "1", "1", "0.015", "0.001"}
            << QStringList{"Text6", "0.405", "Text7", "0.057", "Text8", "0.511", "Text9", "2.19",
                           "Text10", "0.354", "Text11", "0.595", "Text12", "0.949", "Text13", "1.054",
                           "Text14", "0.00407"}
            << QStringList{};
    }

    // Every row types all five inputs, including the empty texts for boxes the chosen mode hides.
    // Only the pairs listed in results are compared, so result boxes a mode leaves out are not
    // checked here.
    void form14ComputesInEachMode()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QStringList, hiddenBoxes);
        Session session;
        testing::FakeMessages messages;
        NormalCriticalWindow w(session);
        w.setMessages(messages);
        w.findChild<QRadioButton*>(option)->click();
        for (int i = 0; i < 5; ++i)
            type(w, QStringLiteral("Text%1").arg(i + 1).toLatin1().constData(), inputs[i]);
        // A real mouse click goes through the button's clicked signal rather than calling
        // Command1_Click directly as other tests do.
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);

        // An empty log means the calculation showed no message at all, neither error nor
        // information.
        QVERIFY(messages.log.empty());
        // Steps by two through the pairs: results[i] is the box name and results[i + 1] its
        // expected text, e.g. "Text6" then "0.405".
        for (int i = 0; i < results.size(); i += 2)
            QCOMPARE(shown(w, results[i].toLatin1().constData()), results[i + 1]);
        for (const QString& box : hiddenBoxes)
            QVERIFY2(hidden(w, box.toLatin1().constData()), qPrintable(box));
        // A successful calculation leaves a sketch in P1 whose top lies above its bottom.
        auto* p1 = w.findChild<SectionSketchWidget*>("P1");
        QVERIFY(p1 && p1->sketch().has_value());
        QVERIFY(p1->sketch()->top > p1->sketch()->bottom);
    }

    // Switching mode relabels the boxes and empties all results, but keeps the typed inputs and
    // the last sketch.
    void form14ModeSwitchClearsResults()
    {
        Session session;
        NormalCriticalWindow w(session);
        type(w, "Text1", "1");
        type(w, "Text2", "1");
        type(w, "Text3", "1");
        type(w, "Text4", "0.015");
        type(w, "Text5", "0.001");
        // The slot is called directly here, with no FakeMessages installed; the inputs are the
        // same as the Tirante Normal row.
        w.Command1_Click();
        QCOMPARE(shown(w, "Text6"), QStringLiteral("0.405"));

        w.findChild<QRadioButton*>("Option1")->click();
        QCOMPARE(caption(w, "Label1"), QStringLiteral("Tirante (m):"));
        QCOMPARE(caption(w, "Label6"), QStringLiteral("Radio hidráulico (m):"));
        QCOMPARE(caption(w, "Label7"), QStringLiteral("Perímetro Mojado (m):"));
        for (const char* box : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"})
            QVERIFY2(shown(w, box).isEmpty(), box);
        QCOMPARE(shown(w, "Text1"), QStringLiteral("1")); // the inputs stay
        QVERIFY(hidden(w, "Text4") && hidden(w, "Label4"));
        // The sketch of the last calculation stays until the next one.
        QVERIFY(w.findChild<SectionSketchWidget*>("P1")->sketch().has_value());

        // In the second mode Label8 captions a different quantity than in the third, and Text8 is
        // shown again.
        w.findChild<QRadioButton*>("Option2")->click();
        QCOMPARE(caption(w, "Label8"), QStringLiteral("Perímetro Mojado(m):"));
        QVERIFY(!hidden(w, "Text8"));
    }

    void form14FailureShowsTheMessage()
    {
        Session session;
        // Presetting Discharge to 5 lets the test prove that a failed calculation stores nothing
        // in the session; the field is a float, hence 5.0f below.
        session.state.Discharge = 5;
        testing::FakeMessages messages;
        NormalCriticalWindow w(session);
        w.setMessages(messages);
        w.Command1_Click(); // every box empty: the first one is named, nothing is stored
        // With every box empty exactly one message appears, of kind Inform, naming the first box
        // by its caption.
        QCOMPARE(messages.log.size(), size_t(1));
        QCOMPARE(messages.log[0].kind, testing::FakeMessages::Kind::Inform);
        QCOMPARE(QString::fromStdString(messages.log[0].text),
                 QStringLiteral("Ingrese un valor numérico en Caudal (m³/s)"));
        QCOMPARE(session.state.Discharge, 5.0f);
        // The log is cleared so the next check sees only the message of the second calculation.
        messages.log.clear();
        // A level bed has no normal depth: the calculator's own message.
        typeBoxes(w, {"1", "1", "1", "0.015", "0"});
        w.Command1_Click();
        QCOMPARE(messages.texts(), std::vector<std::string>{"Ingreso de datos incorrectos"});
        // A failed calculation leaves P1 without a sketch.
        QVERIFY(!w.findChild<SectionSketchWidget*>("P1")->sketch().has_value());
    }

    void form15ComputesAndSwitchesPictures()
    {
        Session session;
        testing::FakeMessages messages;
        ConjugateDepthsWindow w(session);
        w.setMessages(messages);
        QCOMPARE(w.objectName(), QStringLiteral("Form15"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tirantes Conjugados"));
        // Both pictures are visible right after construction; the first edit of Text2 picks one.
        QVERIFY(!hidden(w, "P11") && !hidden(w, "P22")); // both at load

        type(w, "Text1", "1");
        type(w, "Text2", "1");
        // A Text2 of "1" shows P11 and hides P22.
        QVERIFY(!hidden(w, "P11") && hidden(w, "P22"));
        type(w, "Text3", "1");
        type(w, "Text4", "0.2");
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(messages.log.empty());
        QCOMPARE(shown(w, "Text6"), QStringLiteral("0.702"));
        QCOMPARE(shown(w, "Text8"), QStringLiteral("5.325"));
        QCOMPARE(shown(w, "Text12"), QStringLiteral("68.028"));
        QCOMPARE(shown(w, "Text14"), QStringLiteral("0.836"));
        // The successful calculation stored 0.2 as Depth1 in the shared session.
        QCOMPARE(session.state.jump.Depth1, 0.2f);

        type(w, "Text2", "0");
        // A Text2 of "0" swaps the pictures: P22 shown, P11 hidden.
        QVERIFY(hidden(w, "P11") && !hidden(w, "P22"));
        w.Command1_Click();
        QCOMPARE(shown(w, "Text6"), QStringLiteral("0.915"));
        QCOMPARE(shown(w, "Text13"), QStringLiteral("5"));
        type(w, "Text2", "");
        // Following "0", an empty Text2 leaves P22 shown; "-0.5" brings P11 back, as "1" did.
        QVERIFY(hidden(w, "P11") && !hidden(w, "P22"));
        type(w, "Text2", "-0.5");
        QVERIFY(!hidden(w, "P11") && hidden(w, "P22"));
    }

    // No result of the earlier case stays beside the message.
    void form15SubcriticalDepthClearsTheResults()
    {
        // The first click computes the good case (Text2 "0", Y1 0.2). The second, with Y1 0.5,
        // must give only the message below.
        Session session;
        testing::FakeMessages messages;
        ConjugateDepthsWindow w(session);
        w.setMessages(messages);
        typeBoxes(w, {"1", "0", "1", "0.2"});
        w.Command1_Click();
        type(w, "Text4", "0.5");
        w.Command1_Click();
        QCOMPARE(messages.log.size(), size_t(1));
        QCOMPARE(QString::fromStdString(messages.log[0].text),
                 QStringLiteral("El tirante Y1 debe ser menor que el tirante crítico: no se forma resalto"));
        for (const char* box : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"})
            QCOMPARE(shown(w, box), QString());
        // Depth1 is still 0.2 from the first calculation, so the rejected case stored nothing.
        QCOMPARE(session.state.jump.Depth1, 0.2f);
    }

    // A wrong box is named; the earlier case's results and sketch are gone.
    void form14WrongBoxAfterAGoodCase()
    {
        Session session;
        testing::FakeMessages messages;
        NormalCriticalWindow w(session);
        w.setMessages(messages);
        typeBoxes(w, {"1", "1", "1", "0.015", "0.001"});
        w.Command1_Click();
        QCOMPARE(shown(w, "Text11"), QStringLiteral("0.595"));
        type(w, "Text4", "0");
        w.Command1_Click();
        QCOMPARE(messages.texts(), std::vector<std::string>{"Ingrese un valor mayor que cero en n de Manning"});
        for (const std::string& box : channelResultBoxes())
            QCOMPARE(shown(w, box.c_str()), QString());
        QVERIFY(!w.findChild<SectionSketchWidget*>("P1")->sketch().has_value());
    }

    // Any edit of an input takes the results away until the next calculation.
    void editOfAnInputClearsTheResults_data()
    {
        QTest::addColumn<bool>("form14");
        QTest::addColumn<QString>("box");
        for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QTest::addRow("Form14 %s", box) << true << box;
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
            QTest::addRow("Form15 %s", box) << false << box;
    }

    // Both windows are driven through the CalculatorWindow base, so one body serves both rows.
    // Form14 gets "2" as its first input so that one Backspace empties it.
    void editOfAnInputClearsTheResults()
    {
        QFETCH(bool, form14);
        QFETCH(QString, box);
        Session session;
        testing::FakeMessages messages;
        std::unique_ptr<CalculatorWindow> w;
        if (form14) {
            w = std::make_unique<NormalCriticalWindow>(session);
            typeBoxes(*w, {"2", "1", "1", "0.015", "0.001"});
        } else {
            w = std::make_unique<ConjugateDepthsWindow>(session);
            typeBoxes(*w, {"1", "0", "1", "0.2"});
        }
        // Messages are attached only after typing, so any message logged comes from the click or
        // the edit.
        w->setMessages(messages);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const char* result = form14 ? "Text11" : "Text6";
        QVERIFY(!shown(*w, result).isEmpty());

        // Focus plus end(false) puts the cursor after the last character without selecting, so
        // Backspace deletes exactly one character.
        QLineEdit* edited = w->findChild<QLineEdit*>(box);
        edited->setFocus();
        edited->end(false);
        QTest::keyClick(edited, Qt::Key_Backspace); // "2" becomes "", "0.015" "0.01", …
        // Only the result boxes that exist in this window are checked; the names run from Text6 to
        // Text14 in both windows.
        for (int number = 6; number <= 14; ++number) {
            const QByteArray name = QByteArrayLiteral("Text") + QByteArray::number(number);
            if (w->findChild<QLineEdit*>(QString::fromLatin1(name)))
                QCOMPARE(shown(*w, name.constData()), QString());
        }
        if (form14)
            QVERIFY(!w->findChild<SectionSketchWidget*>("P1")->sketch().has_value());
        // Had the edit triggered a calculation, an emptied box such as Text1 would have logged a
        // message; the empty log shows the results were only cleared.
        QVERIFY(messages.log.empty()); // cleared, not calculated
    }

    // Enter in a box calculates, Escape closes.
    void enterCalculatesAndEscapeCloses_data()
    {
        QTest::addColumn<bool>("form14");
        QTest::addColumn<int>("key");
        QTest::newRow("Form14 Return") << true << int(Qt::Key_Return);
        QTest::newRow("Form14 keypad Enter") << true << int(Qt::Key_Enter);
        QTest::newRow("Form15 Return") << false << int(Qt::Key_Return);
    }

    // The window is shown and made active because focus and key events need an active window.
    // Return, or keypad Enter, in Text2 calculates, and Escape in Text1 hides the window.
    void enterCalculatesAndEscapeCloses()
    {
        QFETCH(bool, form14);
        QFETCH(int, key);
        Session session;
        testing::FakeMessages messages;
        std::unique_ptr<CalculatorWindow> w;
        if (form14)
            w = std::make_unique<NormalCriticalWindow>(session);
        else
            w = std::make_unique<ConjugateDepthsWindow>(session);
        w->setMessages(messages);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Typed with decimal commas, read as points.
        const char* texts[] = {"1", form14 ? "1" : "0", "1", form14 ? "0,015" : "0,2", "0,001"};
        for (int number = 1; number <= (form14 ? 5 : 4); ++number) {
            QLineEdit* edit = w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
            edit->setFocus();
            QTest::keyClicks(edit, QString::fromLatin1(texts[number - 1]));
        }
        // Enter is pressed in Text2 rather than the last box, showing that any input box triggers
        // the calculation.
        QTest::keyClick(w->findChild<QLineEdit*>("Text2"), Qt::Key(key));
        QVERIFY(messages.log.empty());
        // The worked examples: normal depth 0.595 m; the jump from 0.2 m to 0.915 m.
        QCOMPARE(shown(*w, form14 ? "Text11" : "Text6"), form14 ? QStringLiteral("0.595") : QStringLiteral("0.915"));
        QTest::keyClick(w->findChild<QLineEdit*>("Text1"), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Tab walks the data top-down (the chosen mode beside them), then "Calcular", then
    // the results shown in reading order, each column top-down.
    void tabWalksDataCalculateAndResults_data()
    {
        QTest::addColumn<bool>("form14");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form14 Tirante Normal")
            << true << "Option3"
            << QStringList{"Text1", "Text2",  "Text3",  "Text4",  "Text5",  "Option3", "Command1", "Text6",
                           "Text12", "Text9", "Text10", "Text11", "Text7",  "Text8",   "Text13",   "Text14"};
        QTest::newRow("Form14 Tirante Crítico")
            << true << "Option2"
            << QStringList{"Text1",  "Text2", "Text3",  "Option2", "Command1", "Text6", "Text12",
                           "Text9",  "Text10", "Text7", "Text8",   "Text13"};
        QTest::newRow("Form14 Parámetros")
            << true << "Option1"
            << QStringList{"Text1", "Text2", "Text3", "Option1", "Command1", "Text6", "Text12", "Text9", "Text7"};
        QTest::newRow("Form15") << false << ""
                                << QStringList{"Text1", "Text2",  "Text3",  "Text4",  "Command1", "Text6", "Text7",
                                               "Text8", "Text9",  "Text12", "Text10", "Text11",   "Text13", "Text14"};
    }

    // Tab is pressed from Text1 until focus returns to it or is lost. The 40-step bound stops a
    // focus chain that never comes back to Text1. Hidden boxes are not reached, which is why each
    // mode's expected order is shorter.
    void tabWalksDataCalculateAndResults()
    {
        QFETCH(bool, form14);
        QFETCH(QString, option);
        QFETCH(QStringList, order);
        Session session;
        std::unique_ptr<CalculatorWindow> w;
        if (form14)
            w = std::make_unique<NormalCriticalWindow>(session);
        else
            w = std::make_unique<ConjugateDepthsWindow>(session);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (!option.isEmpty())
            w->findChild<QRadioButton*>(option)->click();
        QWidget* first = w->findChild<QLineEdit*>("Text1");
        first->setFocus();
        QStringList walked{first->objectName()};
        // Each step sends Tab to whichever widget holds focus now, not to the one that held it
        // first.
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == first)
                break;
            walked << now->objectName();
        }
        QCOMPARE(walked, order);
    }

    void copyPutsTheWindowOnTheClipboard()
    {
        Session session;
        ConjugateDepthsWindow w(session);
        w.show();
        // Waiting for exposure makes sure the window has been painted before it is copied.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The clipboard is emptied first, so a non-null image afterwards can only come from the
        // copy action.
        QApplication::clipboard()->clear();
        w.Toolbar1_ButtonClick(QStringLiteral("Botoncopiar")); // wrong letter case: nothing
        QVERIFY(QApplication::clipboard()->image().isNull());
        // The action's lower-case name triggers the copy that the capitalised key passed to
        // Toolbar1_ButtonClick did not.
        w.findChild<QAction*>("botoncopiar")->trigger();
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }
};

// QTEST_MAIN creates the QApplication that widgets and the clipboard need. The .moc include builds
// the meta-object for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(CalculatorsTest)
#include "calculators_uitest.moc"
