// Enter, and the keypad's Enter, on a focused button press that button, as the space bar
// does, in every kind of window: the design windows' OK, Cancelar and width buttons, the
// parameter windows' buttons, the calculators' Calcular and the sheets' Cerrar.
#include "calculators/conjugate_depths_window.h"
#include "calculators/normal_critical_window.h"
#include "design/chute/chute_window.h"
#include "design/frame/parameter_windows_ui.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace torlena;
using namespace torlena::testing;

namespace {

// A window of one kind, as a test opens it, with the messages it shows.
struct OpenWindow {
    virtual ~OpenWindow() = default;
    virtual QWidget& widget() = 0;
    virtual FakeMessages& messages() { return fake; }
    // Shows the window as the program does and runs `whileShown` in it.
    virtual void whileShown(const std::function<void()>& run)
    {
        showActive(widget());
        run();
    }
    Session session;
    FakeMessages fake;
};

template <class Window>
struct Owned : OpenWindow {
    std::unique_ptr<Window> window;
    QWidget& widget() override { return *window; }
};

template <class Window>
struct Scripted : OpenWindow {
    ScriptedWindow<Window> f;
    QWidget& widget() override { return f.window; }
    FakeMessages& messages() override { return f.messages; }
};

// The parameter windows live for the whole run and show modally; a test shows the one
// instance.
struct ParameterWindow : OpenWindow {
    QPointer<QDialog> window;
    void (*showModally)(Session&, QWidget*) = nullptr;
    QWidget& widget() override { return *window; }
    void whileShown(const std::function<void()>& run) override
    {
        QTimer::singleShot(0, window, [this, run] {
            // Shown again, the window's system window still has the focus it had when
            // hidden, so the window is not told it is active again.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(window);
            QT_WARNING_POP
            QVERIFY(QTest::qWaitForWindowActive(window));
            run();
            window->hide();
        });
        showModally(session, nullptr);
    }
};

std::unique_ptr<OpenWindow> openWindow(const QString& kind)
{
    if (kind == QLatin1String("Form10"))
        return std::make_unique<Scripted<ChuteWindow>>();
    if (kind == QLatin1String("Form1"))
        return std::make_unique<Scripted<InclinedDropWindow>>();
    if (kind == QLatin1String("Form16"))
        return std::make_unique<Scripted<VerticalDropWindow>>();
    if (kind == QLatin1String("Form2") || kind == QLatin1String("Form25")) {
        auto open = std::make_unique<ParameterWindow>();
        const bool form2 = kind == QLatin1String("Form2");
        open->window = form2 ? form2Instance(open->session) : form25Instance(open->session);
        open->showModally = form2 ? &showForm2 : &showForm25;
        return open;
    }
    if (kind == QLatin1String("Form14")) {
        auto open = std::make_unique<Owned<NormalCriticalWindow>>();
        open->window = std::make_unique<NormalCriticalWindow>(open->session);
        open->window->setMessages(open->fake);
        return open;
    }
    if (kind == QLatin1String("Form15")) {
        auto open = std::make_unique<Owned<ConjugateDepthsWindow>>();
        open->window = std::make_unique<ConjugateDepthsWindow>(open->session);
        open->window->setMessages(open->fake);
        return open;
    }
    // The chute's sheets, over the example chute.
    if (kind == QLatin1String("Form8")) {
        auto open = std::make_unique<Owned<TrajectoryWindow>>();
        open->session = calculatedChute(oneReachChute(), 3);
        open->window = std::make_unique<TrajectoryWindow>(open->session);
        return open;
    }
    auto open = std::make_unique<Owned<ProfileTableWindow>>();
    open->session = calculatedChute(oneReachChute(), 3);
    open->window = std::make_unique<ProfileTableWindow>(open->session);
    return open;
}

QLineEdit* box(QWidget& w, int number)
{
    return w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
}

// Types the texts into the boxes, as a user would.
void typeInto(QWidget& w, std::initializer_list<std::pair<int, const char*>> texts)
{
    for (const auto& [number, text] : texts) {
        box(w, number)->setText(QString());
        QTest::keyClicks(box(w, number), QString::fromUtf8(text));
    }
}

// What a test does to the window before the key, and what it then looks at.
using Step = std::function<void(OpenWindow&)>;
using Prepare = Step;
using Check = Step;

Check showsOnly(const char* message)
{
    return [message](OpenWindow& open) { QCOMPARE(open.messages().texts(), std::vector<std::string>{message}); };
}

Check closed()
{
    return [](OpenWindow& open) { QVERIFY(!open.widget().isVisible()); };
}

Check boxReads(int number, const char* text)
{
    return [number, text](OpenWindow& open) {
        QCOMPARE(box(open.widget(), number)->text(), QString::fromUtf8(text));
        QVERIFY(open.widget().isVisible());
    };
}

} // namespace

Q_DECLARE_METATYPE(Step)

class EnterOnButtonTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void EnterOnButtonTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Prepare>("prepare");
    QTest::addColumn<Check>("check");

    const Prepare nothing = [](OpenWindow&) {};
    // An empty design window: OK refuses the empty discharge by name, which shows it ran.
    const Check okRan = showsOnly("Ingrese un valor numérico en Caudal (Q)");
    for (const char* window : {"Form10", "Form1", "Form16"}) {
        QTest::addRow("%s OK", window) << window << "Command3" << nothing << okRan;
        QTest::addRow("%s Cancelar", window) << window << "Command2" << nothing << closed();
    }
    // The suggested widths of a discharge of 10 m³/s (chute, 0.765·Q^0.4) and of 2 m³/s
    // (basin, 18.78·√Q / (Q + 10.11)), by hand.
    const Prepare ten = [](OpenWindow& open) { typeInto(open.widget(), {{5, "10"}}); };
    const Prepare two = [](OpenWindow& open) { typeInto(open.widget(), {{5, "2"}}); };
    QTest::newRow("Form10 chute width") << "Form10" << "Command1" << ten << boxReads(10, "1.922");
    QTest::newRow("Form10 basin width") << "Form10" << "Command6" << two << boxReads(23, "2.193");
    QTest::newRow("Form1 basin width") << "Form1" << "Command6" << two << boxReads(23, "2.193");
    // The vertical drop's example: the width its window's test reads after the button.
    QTest::newRow("Form16 pool width")
        << "Form16" << "Command6" << Prepare([](OpenWindow& open) {
               auto& w = static_cast<Scripted<VerticalDropWindow>&>(open).f.window;
               w.setBoxes(verticalDropExample());
           })
        << boxReads(23, "1.285");

    QTest::newRow("Form2 Aceptar") << "Form2" << "Command1" << nothing << closed();
    QTest::newRow("Form2 Cancelar") << "Form2" << "Command2" << nothing << closed();
    QTest::newRow("Form2 Valores predeterminados")
        << "Form2" << "Command3" << Prepare([](OpenWindow& open) {
               // The button and the box stand on the basin's tab.
               auto* tabs = open.widget().findChild<QTabWidget*>();
               auto* button = open.widget().findChild<QPushButton*>(QStringLiteral("Command3"));
               for (int tab = 0; tab < tabs->count(); ++tab)
                   if (tabs->widget(tab)->isAncestorOf(button))
                       tabs->setCurrentIndex(tab);
               typeInto(open.widget(), {{11, "0.35"}});
           })
        << boxReads(11, "0.2");
    QTest::newRow("Form25 Aceptar") << "Form25" << "Command1" << nothing << closed();
    QTest::newRow("Form25 Cancelar") << "Form25" << "Command2" << nothing << closed();

    // The calculators' worked examples: the normal depth 0.595 m, the sequent depth 0.915 m.
    QTest::newRow("Form14 Calcular")
        << "Form14" << "Command1"
        << Prepare([](OpenWindow& open) {
               typeInto(open.widget(), {{1, "1"}, {2, "1"}, {3, "1"}, {4, "0.015"}, {5, "0.001"}});
           })
        << boxReads(11, "0.595");
    QTest::newRow("Form15 Calcular")
        << "Form15" << "Command1"
        << Prepare([](OpenWindow& open) { typeInto(open.widget(), {{1, "1"}, {2, "0"}, {3, "1"}, {4, "0.2"}}); })
        << boxReads(6, "0.915");

    QTest::newRow("Form8 Cerrar") << "Form8" << "Command1" << nothing << closed();
    QTest::newRow("Form11 Cerrar") << "Form11" << "Command4" << nothing << closed();
}

void EnterOnButtonTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(Prepare, prepare);
    QFETCH(Check, check);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                        std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        const std::unique_ptr<OpenWindow> open = openWindow(window);
        QWidget& w = open->widget();
        bool ran = false;
        open->whileShown([&] {
            prepare(*open);
            auto* pressed = w.findChild<QPushButton*>(button);
            QVERIFY(pressed);
            pressed->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), pressed);
            QTest::keyClick(pressed, key, modifiers);
            check(*open);
            ran = true;
        });
        QVERIFY(ran);
        w.hide();
    }
}

QTEST_MAIN(EnterOnButtonTest)
#include "enter_on_button_uitest.moc"
