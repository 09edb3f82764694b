// A changed design is never let go without a question: closing the window (Cancelar,
// the close menu item, the title bar's close box), New and Open ask whether to save
// it, and the answer decides.
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::item;
using torlena::testing::ScriptedChooser;
using Answer = Messages::Answer;

namespace {

// One design window of any kind with scripted messages and file dialogs.
struct AnyWindow {
    // Declared before window, so that, with members destroyed in reverse order, the session, the
    // scripted messages and the chooser all outlive the window built on them.
    Session session;
    // Its choices queue gives the answer to each question in turn, and its log records every
    // message shown; the tests check both, for example that the single scripted answer was used
    // up.
    FakeMessages messages;
    // Its answers give the file dialog's results in order, where an empty name cancels, and its
    // requests count the dialogs actually opened.
    ScriptedChooser chooser;
    std::unique_ptr<DesignWindowFrame> window;

    // Kind 0, 1 and 2 pick the chute, the inclined drop and the vertical drop; the same order
    // indexes kUntitledQuestion and the Form10, Form1 and Form16 row names.
    explicit AnyWindow(Structure kind)
    {
        switch (kind) {
        case Structure::Chute: window = std::make_unique<ChuteWindow>(session); break;
        case Structure::InclinedDrop: window = std::make_unique<InclinedDropWindow>(session); break;
        case Structure::VerticalDrop: window = std::make_unique<VerticalDropWindow>(session); break;
        }
        // Attached before show, so every question and every file dialog the window raises goes to
        // the scripted fakes and no real box blocks the test.
        window->setMessages(messages);
        window->setFileChooser(chooser);
        window->show();
    }
    QLineEdit* discharge() const { return window->findChild<QLineEdit*>(QStringLiteral("Text5")); }
    // Types key by key as a user would, so the edit marks the design changed; "2,5" typed with a
    // comma is later saved as "2.5".
    void type(const QString& text) const { QTest::keyClicks(discharge(), text); }
    // Closes the window one of the three ways.
    void close(const QString& how) const
    {
        // "Command2" clicks the Cancelar button and "mncerrar" triggers the close menu item; any
        // other text, such as "close", closes the window directly.
        if (how == "Command2")
            QTest::mouseClick(window->command2(), Qt::LeftButton);
        else if (how == "mncerrar")
            item(window.get(), "mncerrar")->trigger();
        else
            window->close(); // the title bar's close box
    }
};

// Indexed by kind, in the same order as the switch in AnyWindow, so a reordering there must be
// matched here.
const char* const kUntitledQuestion[] = {"¿Guardar los cambios del diseño de la rápida sin nombre?",
                                         "¿Guardar los cambios del diseño de la caída inclinada sin nombre?",
                                         "¿Guardar los cambios del diseño de la caída vertical sin nombre?"};

// Adds nine rows, one for each of the three kinds crossed with the three ways of closing, named
// like "Form10 mncerrar".
void addKindsAndWays()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("how");
    const char* kinds[] = {"Form10", "Form1", "Form16"};
    for (int kind = 0; kind < 3; ++kind)
        for (const char* how : {"Command2", "mncerrar", "close"})
            QTest::addRow("%s %s", kinds[kind], how) << kind << QString::fromLatin1(how);
}

} // namespace

class SaveQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void unchangedDesignClosesWithoutAQuestion_data() { addKindsAndWays(); }
    void unchangedDesignClosesWithoutAQuestion();
    void eachAnswerOnClosing_data();
    void eachAnswerOnClosing();
    void cancelledQuestionKeepsTheBasinType();
    void newAndOpenAsk_data();
    void newAndOpenAsk();
    void savedOpenedOrNewDesignIsUnchanged_data();
    void savedOpenedOrNewDesignIsUnchanged();
    void titledDesignIsNamedAndSavedInPlace();
    void theQuestionAsShown();
};

// A fresh window has nothing changed, so it closes whichever way is used, with an empty message
// log.
void SaveQuestionTest::unchangedDesignClosesWithoutAQuestion()
{
    QFETCH(int, kind);
    QFETCH(QString, how);
    AnyWindow w{Structure(kind)};
    QVERIFY(!w.window->changedSinceSaved());
    w.close(how);
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.messages.log.empty());
}

// Builds 27 rows for the three kinds, three ways and three answers, plus 6 rows where Sí does not
// end in a save. In the saveAs column, "-" scripts no file dialog at all.
void SaveQuestionTest::eachAnswerOnClosing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // the Save as dialog's answer: a name, "" cancels, "bad" fails
    QTest::addColumn<bool>("closed");
    const char* kinds[] = {"Form10", "Form1", "Form16"};
    for (int kind = 0; kind < 3; ++kind)
        for (const char* how : {"Command2", "mncerrar", "close"}) {
            QTest::addRow("%s %s Sí", kinds[kind], how) << kind << how << int(Answer::Yes) << "saved" << true;
            QTest::addRow("%s %s No", kinds[kind], how) << kind << how << int(Answer::No) << "-" << true;
            QTest::addRow("%s %s Cancelar", kinds[kind], how) << kind << how << int(Answer::Cancel) << "-" << false;
        }
    // A save that does not happen keeps the window open whichever way it was closed.
    for (const char* how : {"Command2", "mncerrar", "close"}) {
        // Kind 0 is the chute and kind 2 the vertical drop; an empty name cancels Save as, and
        // "bad" points into a folder that does not exist.
        QTest::addRow("Form10 %s Sí, save as cancelled", how) << 0 << how << int(Answer::Yes) << "" << false;
        QTest::addRow("Form16 %s Sí, save failed", how) << 2 << how << int(Answer::Yes) << "bad" << false;
    }
}

void SaveQuestionTest::eachAnswerOnClosing()
{
    QFETCH(int, kind);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    // The directory and the saved file are removed when the test function returns.
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("diseño.dat"));
    AnyWindow w{Structure(kind)};
    w.type(QStringLiteral("2,5"));
    QVERIFY(w.window->changedSinceSaved());
    // Exactly one answer is scripted, and it is checked as used up after closing, so the close
    // asks exactly once.
    w.messages.choices = {Answer(answer)};
    // For "-" rows the chooser gets no answer, so a file dialog there would find nothing scripted;
    // the requests count checks that none opened.
    if (saveAs == "saved")
        w.chooser.answers = {saved.toStdString()};
    else if (saveAs == "bad")
        w.chooser.answers = {dir.filePath(QStringLiteral("no/such/folder/x.dat")).toStdString()};
    else if (saveAs.isEmpty())
        w.chooser.answers = {""};

    w.close(how);

    QCOMPARE(w.window->isVisible(), !closed);
    QVERIFY(!w.messages.log.empty());
    QCOMPARE(QString::fromStdString(w.messages.log.front().text), QString::fromUtf8(kUntitledQuestion[kind]));
    QVERIFY(w.messages.choices.empty() && w.chooser.answers.empty());
    // Sí goes through Save as (the design has no file); No and Cancelar save nothing.
    QCOMPARE(w.chooser.requests.size(), size_t(answer == int(Answer::Yes) ? 1 : 0));
    // Only the "saved" row writes this path; the "bad" row aimed at another path, and the
    // cancelled rows wrote nothing.
    QCOMPARE(QFile::exists(saved), saveAs == "saved");
    if (saveAs == "saved") {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine(), QByteArray("2.5\r\n")); // the discharge line, with a point
    }
    if (saveAs == "bad")
        QCOMPARE(w.messages.log.back().text, std::string("No se puede guardar el archivo x.dat: la carpeta no existe."));
    // A window kept open keeps what was typed, still unsaved.
    if (!closed) {
        // The box keeps the comma as typed; only the saved file holds the point.
        QCOMPARE(w.discharge()->text(), QStringLiteral("2,5"));
        QVERIFY(w.window->changedSinceSaved());
    }
}

// The basin type is set straight into the session; Cancelar must leave it, while the close
// confirmed by No clears it to no type.
void SaveQuestionTest::cancelledQuestionKeepsTheBasinType()
{
    AnyWindow w{Structure::Chute};
    w.type(QStringLiteral("3"));
    w.session.state.basin.Type.grid = GridBasin::UsbrIII;
    w.messages.choices = {Answer::Cancel};
    w.close(QStringLiteral("Command2"));
    QVERIFY(w.window->isVisible());
    QCOMPARE(w.session.state.basin.Type.grid, std::optional(GridBasin::UsbrIII));
    w.messages.choices = {Answer::No};
    w.close(QStringLiteral("Command2"));
    QVERIFY(!w.window->isVisible());
    QCOMPARE(w.session.state.basin.Type.grid, std::optional<GridBasin>());
    // Two messages in all: one question for each close attempt.
    QCOMPARE(w.messages.log.size(), size_t(2)); // Cancelar's close asked once, not twice
}

// Builds 24 rows: three kinds, four commands and two answers. Commands starting with "mn" are menu
// items, and the others are toolbar button keys.
void SaveQuestionTest::newAndOpenAsk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    const char* kinds[] = {"Form10", "Form1", "Form16"};
    for (int kind = 0; kind < 3; ++kind)
        for (const char* command : {"mnnuevo", "nuevo", "mnabrir", "abrir"})
            for (int answer : {int(Answer::No), int(Answer::Cancel)})
                QTest::addRow("%s %s %s", kinds[kind], command, answer == int(Answer::No) ? "No" : "Cancelar")
                    << kind << command << answer;
}

void SaveQuestionTest::newAndOpenAsk()
{
    QFETCH(int, kind);
    QFETCH(QString, command);
    QFETCH(int, answer);
    AnyWindow w{Structure(kind)};
    w.type(QStringLiteral("7"));
    w.messages.choices = {Answer(answer)};
    const bool open = command.contains(QStringLiteral("abrir"));
    // Only No on Open goes on to the file dialog, and its empty answer cancels it, so no file is
    // loaded.
    if (open && answer == int(Answer::No))
        w.chooser.answers = {""}; // the file dialog, cancelled
    if (command.startsWith(QStringLiteral("mn")))
        item(w.window.get(), command.toLatin1().constData())->trigger();
    else
        w.window->Toolbar1_ButtonClick(command);
    // The question is the only message; neither command shows anything else.
    QCOMPARE(w.messages.log.size(), size_t(1));
    QCOMPARE(QString::fromStdString(w.messages.log.front().text), QString::fromUtf8(kUntitledQuestion[kind]));
    QVERIFY(w.window->isVisible());
    // Cancelar leaves everything; No lets New empty the boxes and Open choose a file.
    const bool emptied = !open && answer == int(Answer::No);
    QCOMPARE(w.discharge()->text(), emptied ? QString() : QStringLiteral("7"));
    QCOMPARE(w.chooser.requests.size(), size_t(open && answer == int(Answer::No) ? 1 : 0));
    // A cancelled open leaves the design as changed as it was; New settles it.
    QCOMPARE(w.window->changedSinceSaved(), !emptied);
}

// One row for each kind, named by its form.
void SaveQuestionTest::savedOpenedOrNewDesignIsUnchanged_data()
{
    QTest::addColumn<int>("kind");
    const char* kinds[] = {"Form10", "Form1", "Form16"};
    for (int kind = 0; kind < 3; ++kind)
        QTest::addRow("%s", kinds[kind]) << kind;
}

// Checks the changed flag after each of Save as, New and Open, then that closing asks nothing.
void SaveQuestionTest::savedOpenedOrNewDesignIsUnchanged()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("a.dat")).toStdString();
    AnyWindow w{Structure(kind)};
    w.type(QStringLiteral("1.5"));
    // Saved: nothing to ask.
    w.chooser.answers = {file};
    // Writes "1.5" as the discharge, which the later Open reads back.
    item(w.window.get(), "mnguardarcomo")->trigger();
    QVERIFY(!w.window->changedSinceSaved());
    // Changed again, then made New after No.
    w.type(QStringLiteral("0"));
    w.messages.choices = {Answer::No};
    // No lets New go ahead without saving, which empties the boxes and settles the flag.
    w.window->Toolbar1_ButtonClick(QStringLiteral("nuevo"));
    QVERIFY(!w.window->changedSinceSaved());
    // Opened from the file (its recalculation's messages aside): nothing to ask.
    w.chooser.answers = {file};
    item(w.window.get(), "mnabrir")->trigger();
    QCOMPARE(w.discharge()->text(), QStringLiteral("1.5"));
    QVERIFY(!w.window->changedSinceSaved());
    // Counts the messages so far, including those from the opened design's recalculation, so that
    // closing can be shown to add none.
    const size_t shown = w.messages.log.size();
    w.close(QStringLiteral("close"));
    QVERIFY(!w.window->isVisible());
    QCOMPARE(w.messages.log.size(), shown);
}

// Once Save as has given the design a file, the question names that file and Sí saves to it
// without another dialog.
void SaveQuestionTest::titledDesignIsNamedAndSavedInPlace()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("canal1.tch"));
    AnyWindow w{Structure::Chute};
    w.type(QStringLiteral("3"));
    w.chooser.answers = {file.toStdString()};
    item(w.window.get(), "mnguardarcomo")->trigger();
    // Cleared first, so the box holds only "4" and the file's first line shows the new value
    // replacing "3".
    w.discharge()->clear();
    w.type(QStringLiteral("4"));
    w.messages.choices = {Answer::Yes};
    w.close(QStringLiteral("mncerrar"));
    QVERIFY(!w.window->isVisible());
    QCOMPARE(w.messages.log.back().text, std::string("¿Guardar los cambios en canal1.tch?"));
    QCOMPARE(w.chooser.requests.size(), size_t(1)); // only the first Save as: Sí saved in place
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readLine(), QByteArray("4\r\n"));
}

// The real message box: the question with Sí, No and Cancelar, Cancelar keeping the window.
void SaveQuestionTest::theQuestionAsShown()
{
    // Makes the message box's standard buttons read Sí, No and Cancelar, as compared below.
    installSpanishTranslation();
    Session session;
    ChuteWindow window(session);
    window.show();
    // The window must be exposed before closing, so that the real question box is shown and can be
    // grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Text5")), QStringLiteral("2,5"));
    QString text;
    QStringList buttons;
    // Runs once the event loop spins inside the modal box that close() opens; if no box is open it
    // returns, leaving the text empty so the compare fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        // Drops the '&' mnemonic markers so the labels compare as plain words.
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove(QLatin1Char('&'));
        testing::saveScreenshot(box->grab(), QStringLiteral("save_question"));
        // Clicking Cancel ends the modal loop so close() returns, and the window must stay open.
        box->button(QMessageBox::Cancel)->click();
    });
    window.close();
    QCOMPARE(text, QString::fromUtf8(kUntitledQuestion[0]));
    // Sorted because the order of the buttons depends on the platform's style.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancelar", "No", "Sí"}));
    QVERIFY(window.isVisible());
    QVERIFY(window.changedSinceSaved());
}

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(SaveQuestionTest)
#include "save_question_uitest.moc"
