/*
 * Drives the two parameter windows, Form2 and Form25, against a fresh Session model. form2Instance
 * and form25Instance hand back the window already holding the model's values, while showForm2 and
 * showForm25 show it modally; runModal queues the test's actions so they run inside that modal
 * loop. Typing into a box writes the model at once, so the tests read the Session after clicks and
 * keys. Each run reaches the model either through a window's controls or through direct edits, and
 * the tests check captions, greyed controls, the hide-only buttons, the Aceptar checks and the
 * layout of every tab.
 */
#include "design/frame/chute_parameters_window.h"
#include "design/frame/parameter_windows_ui.h"
#include "tests/support/fake_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

using namespace torlena;

namespace {

// Finds a control by object name; a missing one logs its name and yields nullptr, so the log shows
// which control a later failure came from.
template <class T>
T* child(QDialog* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("missing control %s", name);
    return found;
}

// Tries the control kinds in turn (line edit, combo box's current text, button caption, which
// covers check and radio boxes, then label), and the first kind found wins.
QString text(QDialog* window, const char* name)
{
    if (auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return box->text();
    if (auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(name)))
        return combo->currentText();
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        return button->text();
    if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    qWarning("missing control %s", name);
    // A text no control carries, so a comparison with an expected value fails under the control's
    // name.
    return QStringLiteral("<missing>");
}

// Types into a box the way a user does: focus (which selects the whole text), then keys.
void typeInto(QWidget* box, const QString& keys)
{
    box->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects everything whatever the focus reason did, so the keys replace the old text
    // instead of adding to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
}

// Shows a parameter window modally; `whileShown` runs inside, then must hide it.
void runModal(const std::function<void()>& show, const std::function<void()>& whileShown)
{
    // The zero-delay timer is queued before show() blocks, so whileShown fires from the modal
    // window's own event loop; if it leaves the window up, show() does not return.
    QTimer::singleShot(0, whileShown);
    show();
}

// Every caption on the window's current tab has the room its text needs.
void verifyNothingClipped(QDialog* window)
{
    // Hidden widgets are skipped, which limits the check to the controls of the tab now shown.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            // Three checks per caption: at least its minimum size, at least the width its text
            // asks for, and its whole rectangle inside the dialog; the object name is the failure
            // message.
            QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                     qPrintable(w->objectName()));
            QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
            QVERIFY2(window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));
        }
    }
}

} // namespace

// Its slots run in declaration order, each after init() has replaced the Session.
class ParameterWindowsTest : public QObject {
    Q_OBJECT

private:
    // The model both windows read and write; the tests check it directly after typing and
    // clicking.
    Session session;

private slots:
    // A new Session before each slot, so values a slot types or sets never reach the next one.
    void init() { session = Session(); }

    // Captions, labels and default texts of Form2, blanks included.
    void form2Defaults()
    {
        QDialog* w = form2Instance(session);
        QCOMPARE(w->objectName(), QStringLiteral("Form2"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bordo Libre - Transición- Tanque Amortiguador"));
        // The window comes back built but not shown.
        QVERIFY(!w->isVisible());
        auto* tabs = child<QTabWidget>(w, "SSTab1");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Bordo Libre y Transición"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Tanque Amortiguador"));

        const std::vector<std::pair<const char*, QString>> expected = {
            {"Text5", "0.20"}, {"Text6", "0.30"}, {"Text7", "0.30"}, {"Text8", "0.20"}, {"Text9", "12.5"},
            {"Text1", "5"}, {"Text2", "6.1"}, {"Text3", "2.8"}, {"Text4", "4.4"}, {"Text10", "6"},
            {"Text11", "0.20"},
            {"Label3", "En canal aguas arriba:"}, {"Label30", "En canal rápida:"},
            {"Label45", "En poza de disipación:"}, {"Label65", "En canal aguas abajo:"},
            {"Label14", "Longitud de Transición=                   ;"}, {"Label12", "Ø="}, {"Label13", "o"},
            {"Label1", "LB= K (Y2 - Y1);     K="}, {"Label2", "Tanque Rectangular Sin Obstáculos"},
            {"Label4", "LB= K (Y2);            K="}, {"Label5", "Tanque USBR - 1"},
            {"Label6", "LB= K (Y2);            K="}, {"Label7", "Tanque USBR - 2"},
            {"Label8", "LB= K (Y2);            K="}, {"Label9", "Tanque USBR - 3"},
            {"Label10", "LB= 4.5 (Y2)/F^0.76"}, {"Label11", "Tanque SAF"},
            {"Label16", "LB= K (Y2 - Y1);     K="}, {"Label15", "Tanque Trapezoidal Sin Obstáculos"},
            {"Label18", "m"}, {"Check1", "Limitar altura mínima de Bloques en:"},
            {"Command1", "&Aceptar"}, {"Command2", "&Cancelar"}, {"Command3", "Valores predeterminados"},
        };
        // Each control is checked on its own, with its name as the message, so one wrong text does
        // not hide the rest.
        for (const auto& [name, value] : expected)
            QVERIFY2(text(w, name) == value, name);
        QCOMPARE(child<QGroupBox>(w, "Frame2")->title(), QStringLiteral("Bordo libre:"));
        QCOMPARE(child<QGroupBox>(w, "Frame3")->title(), QStringLiteral("Fórmula transición de entrada y salida:"));
        QCOMPARE(child<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Longitud de Tanque ó Poza (LB)"));
        QCOMPARE(child<QGroupBox>(w, "Frame4")->title(), QStringLiteral("Bloques u Obstáculos"));
        QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
        // Both pictures must have loaded a non-empty pixmap.
        QVERIFY(!child<QLabel>(w, "Image1")->pixmap().isNull());
        QVERIFY(!child<QLabel>(w, "Image2")->pixmap().isNull());
    }

    // "Valores predeterminados" restores factors and minimum height only.
    void form2DefaultValuesLeaveFreeboardsAngleAndCheck()
    {
        QDialog* w = form2Instance(session);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Text1 and Text11 live on the second tab, so it is brought forward before typing into
        // them.
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        typeInto(child<QLineEdit>(w, "Text1"), QStringLiteral("9"));
        typeInto(child<QLineEdit>(w, "Text11"), QStringLiteral("0.35"));
        child<QCheckBox>(w, "Check1")->click();
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(0);
        typeInto(child<QLineEdit>(w, "Text5"), QStringLiteral("0.45"));
        typeInto(child<QLineEdit>(w, "Text9"), QStringLiteral("20"));
        // No button has been pressed yet: typing alone has already written the model.
        QCOMPARE(session.basinDesignParameters.lengthFactorRectangular, std::string("9"));
        QVERIFY(session.basinDesignParameters.minBlockHeightLimited);

        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
        // The reset is pressed from the second tab, where the button lives.
        child<QPushButton>(w, "Command3")->click();
        // Written by the number-writing rule: "0.2", not the load-time "0.20".
        const std::vector<std::pair<const char*, QString>> expected = {
            {"Text1", "5"}, {"Text2", "6.1"}, {"Text3", "2.8"}, {"Text4", "4.4"}, {"Text10", "6"},
            {"Text11", "0.2"}, {"Text5", "0.45"}, {"Text9", "20"},
        };
        for (const auto& [name, value] : expected)
            QVERIFY2(text(w, name) == value, name);
        // The check box keeps the tick it was given: the reset leaves it alone.
        QVERIFY(child<QCheckBox>(w, "Check1")->isChecked());
        QCOMPARE(session.basinDesignParameters.minBlockHeight, std::string("0.2"));
        QCOMPARE(session.basinDesignParameters.freeboardUpstream, std::string("0.45"));
        // TransitionAngle() reads the stored "20" from Text9 as the number 20.0.
        QCOMPARE(session.basinDesignParameters.TransitionAngle(), 20.0);
        QVERIFY(session.basinDesignParameters.minBlockHeightLimited);
        w->hide();
    }

    // Cancel and Accept only hide: the edits stay, in the model and in the window,
    // and the window is never destroyed.
    void form2ButtonsAndCloseBoxOnlyHide()
    {
        // "close box" names no control; that pass closes the window with close() instead of a
        // button click.
        for (const char* button : {"Command2", "Command1", "close box"}) {
            // A QPointer turns null if the window is deleted, so the check after the modal loop
            // tells hidden from destroyed.
            QPointer<QDialog> w = form2Instance(session);
            bool shownModally = false;
            runModal([&] { showForm2(session, nullptr); }, [&] {
                // Visibility and modality must be read here, inside the loop, since the window is
                // already hidden once runModal returns.
                shownModally = w->isVisible() && w->isModal();
                typeInto(child<QLineEdit>(w, "Text6"), QStringLiteral("0.55"));
                if (QByteArray(button) == "close box")
                    w->close();
                else
                    child<QPushButton>(w, button)->click();
            });
            QVERIFY2(shownModally, button);
            QVERIFY2(w && !w->isVisible(), button);
            // Whichever of the three ended the loop, Cancel included, the typed 0.55 is in the
            // model, as text and as the parsed number.
            QCOMPARE(session.basinDesignParameters.freeboardSlopingChannel, std::string("0.55"));
            QCOMPARE(session.basinDesignParameters.FreeboardChute(), 0.55);
            QString reopened;
            // A second showing proves the box still holds 0.55 after being hidden.
            runModal([&] { showForm2(session, nullptr); }, [&] {
                reopened = text(w, "Text6");
                w->hide();
            });
            QCOMPARE(reopened, QStringLiteral("0.55"));
            QCOMPARE(form2Instance(session), w.data()); // one window for the whole run
            // Puts the model back to "0.30", so the next pass shows that its own typing, not this
            // one, wrote 0.55.
            session.basinDesignParameters.freeboardSlopingChannel = "0.30";
        }
    }

    // The freeboard label names the sloping channel of the design window that loaded last.
    void form2Label30FollowsTheLastDesignWindow()
    {
        for (const char* caption : {"En canal de rampa:", "En canal rápida:"}) {
            // The caption is set in the model and nowhere else; the label must pick it up on
            // showing.
            session.basinDesignParameters.slopingChannelFreeboardCaption = caption; // as the design window's load does
            QString shown;
            runModal([&] { showForm2(session, nullptr); }, [&] {
                // The label is read while shown, after showing has copied the model's caption in.
                shown = text(form2Instance(session), "Label30");
                form2Instance(session)->hide();
            });
            QCOMPARE(shown, QString::fromUtf8(caption));
        }
    }

    // Shown over a design window, it stays when that window is destroyed.
    void form2OutlivesTheDesignWindowItWasShownOver()
    {
        QPointer<QDialog> w = form2Instance(session);
        // A visible dialog for the parameter window to be shown over, so the window has a live
        // parent to check against.
        auto* designWindow = new QDialog;
        designWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(designWindow));
        bool modal = false;
        runModal([&] { showForm2(session, designWindow); }, [&] {
            // Modal over the design window means it is the application's active modal widget.
            modal = w->isVisible() && QApplication::activeModalWidget() == w;
            w->hide();
        });
        QVERIFY(modal);
        // If the parameter window had been owned by the deleted dialog, w would now be null.
        delete designWindow;
        QVERIFY(w);
        QCOMPARE(form2Instance(session), w.data());
    }

    // A design file changes the model while the window is hidden; showing it shows the file's values.
    void form2ShowsTheModelWhenShown()
    {
        form2Instance(session);
        // The model changes after the window exists and while it is hidden.
        session.basinDesignParameters.freeboardBasin = "0.75";
        session.basinDesignParameters.minBlockHeightLimited = true;
        // The second call already shows the new values; no show() is needed for the window to read
        // the model.
        QDialog* w = form2Instance(session);
        QCOMPARE(text(w, "Text7"), QStringLiteral("0.75"));
        QVERIFY(child<QCheckBox>(w, "Check1")->isChecked());
    }

    void form25Defaults()
    {
        QDialog* w = form25Instance(session);
        QCOMPARE(w->objectName(), QStringLiteral("Form25"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bordo Libre - Transición - Poza - Ventilación"));
        auto* tabs = child<QTabWidget>(w, "SSTab1");
        // Three tabs here against Form2's two; the third holds the aeration controls.
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Bordo Libre y Transición"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Poza"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Ventilación"));
        const std::vector<std::pair<const char*, QString>> expected = {
            {"Text5", "0.20"}, {"Text8", "0.20"}, {"Text9", "12.5"}, {"Text1", "5"}, {"Text11", "0.20"},
            {"Text2", "0.20"}, {"Combo1", "Tubería de PVC"}, {"Text10", "2"}, {"Combo2", "2"},
            {"Label3", "En canal aguas arriba:"}, {"Label29", "m"}, {"Label65", "En canal aguas abajo:"},
            {"Label66", "m"}, {"Label14", "Longitud de Transición=                   ;"}, {"Label12", "Ø="},
            {"Label13", "o"}, {"Label1", "LB= K (Y2 - Y1);     K="}, {"Label2", "Tanque Rectangular Sin Obstáculos"},
            {"Check1", "Limitar altura mínima de Bloques en:"}, {"Label18", "m"},
            {"Option3", "Contracción Lateral:"}, {"Label4", "m"}, {"Option4", "Agujeros de Ventilación:"},
            {"Label27", "Long. Tubería: "}, {"Label50", "m"}, {"Label52", "Diámetro de Tubería:"},
            {"Label53", "Pulg."}, {"Command1", "&Aceptar"}, {"Command2", "&Cancelar"},
        };
        for (const auto& [name, value] : expected)
            QVERIFY2(text(w, name) == value, name);
        QCOMPARE(child<QGroupBox>(w, "Frame5")->title(), QStringLiteral("Aireación de la caída vertical:"));
        // Lateral contraction is the option chosen at load.
        QVERIFY(child<QRadioButton>(w, "Option3")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "Option4")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());

        auto* combo1 = child<QComboBox>(w, "Combo1");
        // Both combos take typed text as well as their listed items.
        QVERIFY(combo1->isEditable());
        QCOMPARE(combo1->count(), 2);
        QCOMPARE(combo1->itemText(1), QStringLiteral("Tubería de Fierro"));
        auto* combo2 = child<QComboBox>(w, "Combo2");
        QVERIFY(combo2->isEditable());
        QStringList diameters;
        for (int i = 0; i < combo2->count(); ++i)
            diameters << combo2->itemText(i);
        QCOMPARE(diameters, QStringList({"2", "2.5", "3", "4", "6"}));
        // Loaded with every control enabled.
        for (const char* name : {"Option3", "Option4", "Label4", "Text2", "Combo1", "Combo2", "Label27",
                                 "Label50", "Label52", "Label53", "Text10"})
            QVERIFY2(child<QWidget>(w, name)->isEnabled(), name);
    }

    // Each option greys the other option's controls, by a click and when code checks
    // the option button; the design's verticalDrop.AerationMode waits for the next calculation.
    void form25OptionsSwitchControlsAndMode()
    {
        QDialog* w = form25Instance(session);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The aeration controls are on the third tab, which must be current for clicks to reach
        // them.
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
        const char* contraction[] = {"Label4", "Text2"};
        const char* pipes[] = {"Combo1", "Combo2", "Label27", "Label50", "Label52", "Label53", "Text10"};
        // A value neither option writes, so that any write shows.
        const Aeration kNamedByNoOption = static_cast<Aeration>(5);
        // Checks one option's state: contraction controls enabled exactly when pipes are not, the
        // pipe controls the other way round, AerationMode still untouched, and the parameters'
        // aeration matching the option.
        auto verifyState = [&](bool pipesChosen) {
            for (const char* name : contraction)
                QVERIFY2(child<QWidget>(w, name)->isEnabled() == !pipesChosen, name);
            for (const char* name : pipes)
                QVERIFY2(child<QWidget>(w, name)->isEnabled() == pipesChosen, name);
            QCOMPARE(session.state.verticalDrop.AerationMode, kNamedByNoOption);
            QCOMPARE(session.verticalDropParameters.aeration,
                     pipesChosen ? Aeration::VentilationPipes : Aeration::LateralContraction);
        };
        auto* option3 = child<QRadioButton>(w, "Option3");
        auto* option4 = child<QRadioButton>(w, "Option4");

        // Set before the first click, so any write by an option would show in verifyState.
        session.state.verticalDrop.AerationMode = kNamedByNoOption;
        // The click lands near the button's left edge, halfway down, where its indicator and
        // caption start.
        QTest::mouseClick(option4, Qt::LeftButton, {}, QPoint(8, option4->height() / 2));
        verifyState(true);
        QVERIFY(!option3->isChecked());
        QTest::mouseClick(option3, Qt::LeftButton, {}, QPoint(8, option3->height() / 2));
        verifyState(false);

        // setChecked without a click must grey the controls just as the mouse does.
        option4->setChecked(true); // as code that selects the option would
        verifyState(true);
        option3->setChecked(true);
        verifyState(false);
        w->hide();
    }

    // The vertical-drop window's load greys the pipe controls in the model; the
    // window shows that, keeps the chosen option, and a click on that option enables
    // its controls again.
    void form25ShowsPipeControlsDisabledByTheDesignWindow()
    {
        // The model chooses pipes and greys their controls before the window is built, as the
        // vertical-drop window's load would.
        session.verticalDropParameters.selectPipes();
        session.verticalDropParameters.disablePipeControls();
        session.state.verticalDrop.AerationMode = Aeration::LateralContraction;
        QDialog* w = form25Instance(session);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
        auto* option4 = child<QRadioButton>(w, "Option4");
        QVERIFY(option4->isChecked());
        QVERIFY(!child<QWidget>(w, "Combo2")->isEnabled());
        QVERIFY(!child<QWidget>(w, "Text2")->isEnabled());
        // Showing copies the model into the window, never the other way, so AerationMode keeps its
        // value.
        QCOMPARE(session.state.verticalDrop.AerationMode, Aeration::LateralContraction); // showing the window sets nothing

        // Option4 is already checked; clicking it again still runs the handler that enables its
        // controls.
        QTest::mouseClick(option4, Qt::LeftButton, {}, QPoint(8, option4->height() / 2));
        QVERIFY(child<QWidget>(w, "Combo2")->isEnabled());
        QCOMPARE(session.state.verticalDrop.AerationMode, Aeration::LateralContraction);
        w->hide();
    }

    // A diameter outside the list is kept as typed; Cancel keeps it and the option.
    void form25TypedDiameterAndCancelKeepEverything()
    {
        QDialog* w = form25Instance(session);
        runModal([&] { showForm25(session, nullptr); }, [&] {
            child<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
            child<QRadioButton>(w, "Option4")->click();
            auto* combo2 = child<QComboBox>(w, "Combo2");
            // 3.5 is not among the listed diameters; Return confirms it as typed.
            typeInto(combo2, QStringLiteral("3.5"));
            QTest::keyClick(combo2, Qt::Key_Return);
            // Index 1 is "Tubería de Fierro", as form25Defaults checked.
            child<QComboBox>(w, "Combo1")->setCurrentIndex(1);
            typeInto(child<QLineEdit>(w, "Text10"), QStringLiteral("3"));
            // Cancel, yet every edit above must still be in the model.
            child<QPushButton>(w, "Command2")->click();
        });
        QVERIFY(!w->isVisible());
        QCOMPARE(session.verticalDropParameters.ventPipeDiameter, std::string("3.5"));
        QCOMPARE(session.verticalDropParameters.VentPipeDiameterInches(), 3.5);
        QCOMPARE(session.verticalDropParameters.ventPipeMaterial, std::string("Tubería de Fierro"));
        QCOMPARE(session.verticalDropParameters.VentPipeLengthValue(), 3.0);
        QCOMPARE(session.verticalDropParameters.aeration, Aeration::VentilationPipes);
        // The typed diameter is kept without being added to the combo's list.
        QCOMPARE(child<QComboBox>(w, "Combo2")->count(), 5); // the list does not grow

        bool option4Shown = false;
        QString diameterShown;
        runModal([&] { showForm25(session, nullptr); }, [&] {
            option4Shown = child<QRadioButton>(w, "Option4")->isChecked();
            diameterShown = text(w, "Combo2");
            w->hide();
        });
        QVERIFY(option4Shown);
        QCOMPARE(diameterShown, QStringLiteral("3.5"));
    }

    // The listed boxes select their whole text whenever they get the focus.
    void boxesSelectAllOnFocus()
    {
        // Each window with the line edits that must select their text on focus.
        const std::vector<std::pair<QDialog*, QStringList>> windows = {
            {form2Instance(session), {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                                      "Text9", "Text10", "Text11"}},
            {form25Instance(session), {"Text1", "Text2", "Text5", "Text8", "Text9", "Text10", "Text11"}},
        };
        for (const auto& [w, names] : windows) {
            auto* tabs = child<QTabWidget>(w, "SSTab1");
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            // Focus only lands in an active window, so activation is awaited before any box is
            // focused.
            QVERIFY(QTest::qWaitForWindowActive(w));
            for (const QString& name : names) {
                auto* box = w->findChild<QLineEdit*>(name);
                QVERIFY(box);
                // A box on a hidden tab cannot take the focus, so the tab holding it is brought
                // forward first.
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(box))
                        tabs->setCurrentIndex(i);
                // Focus is moved away first, so the box gains focus anew even if it already had
                // it.
                child<QPushButton>(w, "Command1")->setFocus(Qt::OtherFocusReason);
                box->setFocus(Qt::OtherFocusReason);
                // Retries until the selection covers the whole text or the wait times out, which
                // allows for a selection made after the focus change.
                QTRY_COMPARE(box->selectedText(), box->text());
            }
            w->hide();
        }
    }

    // Every caption of every tab is readable: nothing clipped or outside the window.
    void nothingClipped()
    {
        // The longer of the two freeboard captions and the pipe option, so the label and the pipe
        // controls are measured in the states these tests use.
        session.basinDesignParameters.slopingChannelFreeboardCaption = "En canal de rampa:";
        session.verticalDropParameters.selectPipes();
        for (QDialog* w : {form2Instance(session), form25Instance(session)}) {
            auto* tabs = child<QTabWidget>(w, "SSTab1");
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                // Lets the new tab lay out before its captions are measured.
                QCoreApplication::processEvents();
                verifyNothingClipped(w);
            }
            w->hide();
        }
    }

    // "Aceptar" with a value no design can use names the box and keeps the window open;
    // once the value is mended it hides the window.
    void acceptChecksEachBox_data()
    {
        // verticalDrop picks Form25 over Form2; box and text give the wrong value, message the one
        // refusal expected.
        QTest::addColumn<bool>("verticalDrop");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString angle = QStringLiteral("Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)");
        // Both ends, 0 and 90, are refused, as is 120 below.
        QTest::newRow("Form2 angle 0") << false << "Text9" << "0" << angle;
        QTest::newRow("Form2 angle 90") << false << "Text9" << "90" << angle;
        QTest::newRow("Form2 freeboard -0.1")
            << false << "Text6" << "-0.1" << QStringLiteral("Ingrese un valor mayor o igual a cero en Bordo libre en canal rápida");
        QTest::newRow("Form2 USBR III factor 0")
            << false << "Text4" << "0" << QStringLiteral("Ingrese un valor mayor que cero en K del Tanque USBR - 3");
        QTest::newRow("Form2 block height abc")
            << false << "Text11" << "abc" << QStringLiteral("Ingrese un valor numérico en Limitar altura mínima de Bloques");
        QTest::newRow("Form25 angle 120") << true << "Text9" << "120" << angle;
        QTest::newRow("Form25 factor -5")
            << true << "Text1" << "-5" << QStringLiteral("Ingrese un valor mayor que cero en K del Tanque Rectangular Sin Obstáculos");
        // An empty box is refused as not numeric.
        QTest::newRow("Form25 freeboard empty")
            << true << "Text5" << "" << QStringLiteral("Ingrese un valor numérico en Bordo libre en canal aguas arriba");
    }

    void acceptChecksEachBox()
    {
        QFETCH(bool, verticalDrop);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Only the window is picked here; the same box names hold different values in each window.
        QDialog* dialog = verticalDrop ? form25Instance(session) : form2Instance(session);
        auto* w = qobject_cast<ParameterWindow*>(dialog);
        QVERIFY(w);
        // The window lives for the whole run: so does what it reports to.
        static testing::FakeMessages messages;
        messages.log.clear();
        // Attached on every row, since the static log outlives each row and is cleared first.
        w->setMessages(messages);
        const auto show = [&] { verticalDrop ? showForm25(session, nullptr) : showForm2(session, nullptr); };
        bool openAfterWrongValue = false;
        bool hiddenAfterMend = false;
        QLineEdit* edit = child<QLineEdit>(w, box.toLatin1().constData());
        QVERIFY(edit);
        // The window's current text is the value that must pass, used to mend the box after the
        // refusal.
        const QString good = edit->text();
        runModal(show, [&] {
            edit->setText(text);
            // The first click must refuse and leave the window up; the second, after mending, must
            // hide it.
            child<QPushButton>(w, "Command1")->click();
            openAfterWrongValue = w->isVisible();
            edit->setText(good);
            child<QPushButton>(w, "Command1")->click();
            hiddenAfterMend = !w->isVisible();
            // Hides the window if the mended value was refused too, so the modal loop still ends
            // and the checks below report it.
            if (w->isVisible())
                w->hide();
        });
        QVERIFY(openAfterWrongValue);
        QVERIFY(hiddenAfterMend);
        // Exactly one message: the refusal of the wrong value, and nothing from the mended one.
        QCOMPARE(messages.texts(), std::vector<std::string>{message.toStdString()});
    }
};

// Builds main(): a QApplication, then every private slot of the class run as a test.
QTEST_MAIN(ParameterWindowsTest)
#include "parameter_windows_uitest.moc"
