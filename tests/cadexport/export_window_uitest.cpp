// The three export windows: layout, defaults, select-all, closing, and exports
// through a scripted file chooser.
#include "cadexport/export_window.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::ScriptedChooser;

namespace {

// Looks a widget of type T up among all descendants of w by its object name; findChild returns
// null when no child has that name, so every call below depends on the window giving its widgets
// exactly these names.
template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

// A chute whose grid runs from station 95 to 163 and from elevation 99 to 111.
void gridChute(Session& s)
{
    s.state.profile.StartStation = 100;
    s.state.profile.EndStation = 150;
    s.state.transitions.OutletLength = 8;
    s.state.basin.FloorElevation = 100.4f;
    s.state.chute.StartElevation = 109.6f;
    // The design's file name is what the chooser is offered: the export test expects "rapida.tch"
    // to come back as the suggested "rapida.dxf".
    s.state.file.Name = "rapida.tch";
}

// Members are built in declaration order, so the session and both fakes exist before the window
// that takes them. The fakes are installed in the constructor, before any click, so messages and
// file dialogs go to them and not to real dialogs.
struct Scripted {
    Session session;
    FakeMessages messages;
    ScriptedChooser chooser;
    ExportWindow window;
    // The comma expression fills the session with gridChute first and then passes the session
    // itself, so the window is built from a filled design.
    explicit Scripted(Structure kind) : window((gridChute(session), session), kind)
    {
        window.setMessages(messages);
        window.setFileChooser(chooser);
    }
};

// The whole chute of the worked example of the break points, on a grid from station
// 95 to 163 (68 m) and from elevation 94 to 101 (7 m).
void wholeChute(Session& s)
{
    // The whole state is replaced, so it runs after construction: the window's boxes keep the
    // defaults they got from gridChute, while the export works on this design.
    DesignState& d = s.state;
    d = torlena::testing::breakPointExample(2);
    d.profile.StartStation = 100;
    d.transitions.InletLength = 0;
    d.profile.EndStation = 150;
    d.transitions.OutletLength = 8;
    d.file.Name = "rapida.tch";
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable or missing file gives an empty array, so the checks on its contents fail
    // instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Positions are given in twips and divided by 15 twips a pixel: 240/15 = 16 px and 4080/15 =
    // 272 px for the chute. Only the vertical drop moves Command3, and only the chute moves
    // Command4.
    void layoutAndDefaults_data()
    {
        // The kind travels as an int, so the column needs no metatype registration for Structure.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command3Left");
        QTest::addColumn<int>("command4Left");
        QTest::newRow("chute") << int(Structure::Chute) << "Form12" << 240 / 15 << 4080 / 15;
        QTest::newRow("inclined drop") << int(Structure::InclinedDrop) << "Form9" << 240 / 15 << 4020 / 15;
        QTest::newRow("vertical drop") << int(Structure::VerticalDrop) << "Form18" << 300 / 15 << 4020 / 15;
    }
    void layoutAndDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, command3Left);
        QFETCH(int, command4Left);
        Scripted s(static_cast<Structure>(kind));
        ExportWindow& w = s.window;
        QCOMPARE(w.objectName(), name);
        QCOMPARE(w.windowTitle(), QStringLiteral("Exportar Diseño al AutoCAD 2010 "));
        QCOMPARE(w.size(), QSize(384, 278));
        QCOMPARE(child<QLineEdit>(w, "Text10")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(w, "Text11")->text(), QStringLiteral("5"));
        QCOMPARE(child<QLineEdit>(w, "Text12")->text(), QStringLiteral("0.15"));
        QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
        QCOMPARE(child<QCheckBox>(w, "Check1")->text(), QStringLiteral("Dibujar Línea Gradiente de Energía"));
        auto* command3 = child<QPushButton>(w, "Command3");
        QCOMPARE(command3->text(), QStringLiteral("OK, Exportar Dibujo al A&utoCad 2010"));
        QCOMPARE(command3->toolTip(), QStringLiteral("El dibujo se guarda como archivo DXF"));
        QCOMPARE(command3->x(), command3Left);
        QCOMPARE(child<QPushButton>(w, "Command4")->x(), command4Left);
        QCOMPARE(child<QPushButton>(w, "Command4")->text(), QStringLiteral("&Salir"));
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("El dibujo se guarda como archivo DXF"));
        auto* bar = child<QProgressBar>(w, "osProgress1");
        QCOMPARE(bar->value(), 0);
        // The bar is shown and empty before any export; only an export hides it.
        QVERIFY(!bar->isHidden());
        // Autosized labels span their captions' widths in the window's font (1230, 1410
        // and 1125 twips), or what the screen font needs, and end before their boxes.
        for (const auto& [label, twips] : {std::pair{"Label17", 1230}, {"Label18", 1410}, {"Label21", 1125}}) {
            auto* l = child<QLabel>(w, label);
            QVERIFY2(l->width() >= twips / 15, label);
            QVERIFY2(l->geometry().right() < 2340 / 15, label);
            QCOMPARE(l->height(), 13);
        }
    }

    void boxesSelectAllOnFocus()
    {
        Scripted s(Structure::Chute);
        s.window.show();
        // Focus events reach only widgets of the active window, so the test waits for activation
        // before moving focus.
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        for (const char* name : {"Text10", "Text11", "Text12"}) {
            auto* box = child<QLineEdit>(s.window, name);
            // Moving the focus to Command4 first gives each box a fresh focus-in; without it the
            // second setFocus on a focused box would change nothing.
            child<QPushButton>(s.window, "Command4")->setFocus(Qt::OtherFocusReason);
            box->setFocus(Qt::OtherFocusReason);
            // Lets any queued select-all run before the selection is read.
            QCoreApplication::processEvents();
            QCOMPARE(box->selectedText(), box->text());
        }
    }

    void salirClosesTheWindow()
    {
        Scripted s(Structure::InclinedDrop);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTest::mouseClick(child<QPushButton>(s.window, "Command4"), Qt::LeftButton);
        QVERIFY(!s.window.isVisible());
    }

    void exportWritesTheChosenFileAndHidesTheBar()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("rapida.dxf");
        Scripted s(Structure::Chute);
        wholeChute(s.session);
        s.chooser.answers = {path.toStdString()};
        // Text11 is the horizontal interval. With a grid starting at station 95 and steps of 10,
        // the labels read 0+105, 0+115 and so on, so 0+100 never appears.
        child<QLineEdit>(s.window, "Text11")->setText("10");
        QTest::mouseClick(child<QPushButton>(s.window, "Command3"), Qt::LeftButton);
        // It says where the file went.
        QCOMPARE(s.messages.texts(),
                 std::vector<std::string>{"El dibujo se ha guardado en el archivo " + path.toStdString() + "."});
        QCOMPARE(s.chooser.requests.size(), size_t(1));
        QCOMPARE(s.chooser.requests[0].fileName, std::string("rapida.dxf"));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("  0\r\nSECTION\r\n"));
        QVERIFY(bytes.contains("\n0+105\r\n")); // grid labels every 10 m from 95
        QVERIFY(!bytes.contains("\n0+100\r\n"));
        QVERIFY(child<QProgressBar>(s.window, "osProgress1")->isHidden());
        // A valid export writes the interval back into the design.
        QCOMPARE(s.session.state.view.GridHorizontalInterval, 10.0f);
    }

    void cancelWritesNothing()
    {
        QTemporaryDir dir;
        Scripted s(Structure::VerticalDrop);
        s.session.state = torlena::testing::handVerticalDrop(); // a vertical drop its builders can build
        s.session.state.basin.Type.pool = PoolBasin::Plain;
        // An empty answer is a cancelled dialog: no message, no file, and the bar is still hidden
        // afterwards.
        s.chooser.answers = {""};
        s.window.Command3_Click();
        QVERIFY(s.messages.log.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(child<QProgressBar>(s.window, "osProgress1")->isHidden());
    }

    void failureEmptiesTheBar_data()
    {
        QTest::addColumn<bool>("whileWriting"); // else while building the drawing
        QTest::newRow("building") << false;
        QTest::newRow("writing") << true;
    }
    // A failure after the bar has risen shows its message and leaves the bar empty.
    void failureEmptiesTheBar()
    {
        QFETCH(bool, whileWriting);
        QTemporaryDir dir;
        Scripted s(Structure::Chute);
        std::vector<std::string> expected{"No se ha podido construir el dibujo: "};
        if (whileWriting) {
            wholeChute(s.session);
            // The folder "falta" does not exist inside the temporary directory, so the drawing is
            // built and only the write fails.
            const std::string path = dir.filePath("falta/rapida.dxf").toStdString();
            s.chooser.answers = {path};
            expected = {"No se puede guardar el archivo rapida.dxf: la carpeta no existe."};
        } else {
            wholeChute(s.session);
            // An infinite basin length breaks building only after the grid has been drawn, so the
            // bar has already risen.
            s.session.state.basin.Length = std::numeric_limits<float>::infinity(); // drawn after the grid
        }
        auto* bar = child<QProgressBar>(s.window, "osProgress1");
        int highest = 0;
        // Records the highest value the bar reached, because the bar is set back to 0 before the
        // test can read it.
        connect(bar, &QProgressBar::valueChanged, [&highest](int value) { highest = std::max(highest, value); });
        s.window.Command3_Click();
        if (whileWriting) {
            QCOMPARE(s.messages.texts(), expected);
        } else {
            // The drawing failed, and the message says so in the failure's own words.
            QCOMPARE(s.messages.texts().size(), size_t(1));
            // rfind with position 0 is a starts-with test; the rest of the text is the failure's
            // own message.
            QVERIFY2(s.messages.texts()[0].rfind(expected[0], 0) == 0, s.messages.texts()[0].c_str());
        }
        // The chooser is asked only when building succeeded, which shows the drawing is built
        // before the file dialog opens.
        QCOMPARE(s.chooser.requests.size(), size_t(whileWriting ? 1 : 0));
        // Values are in tenths of a per cent, so 300 is the 30 per cent that the grid reaches.
        QVERIFY2(highest >= 300, "the export got past the grid"); // tenths of a per cent
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->value(), 0);
    }

    void boxesAreCheckedBeforeTheExport_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // Rows with an empty message are valid. The chooser then answers with a cancel, so these
        // rows stop at the dialog.
        QTest::addColumn<QString>("message"); // none: the export goes on to the file dialog
        const QString number = QStringLiteral("Ingrese un valor numérico en ");
        const QString zeroOrMore = QStringLiteral("Ingrese un valor mayor o igual a cero en ");
        const QString heightAboveZero = QStringLiteral("Ingrese un valor mayor que cero en Altura de Texto");
        const QString heightAtMost = QStringLiteral("Ingrese un valor menor o igual a 10 en Altura de Texto");
        const QString heightAtLeast = QStringLiteral("Ingrese un valor mayor o igual a 0.001 en Altura de Texto");
        const QString intervalAtMost = QStringLiteral("Ingrese un valor menor o igual a 1000000 en ");
        const QString intervalAtLeast = QStringLiteral("Ingrese 0 o un valor mayor o igual a 0.001 en ");
        const QString dense = QStringLiteral("La cuadrícula tendría más de 10000 líneas: ingrese un intervalo mayor "
                                             "en Intervalo Vertical o Intervalo Horizontal");
        QTest::newRow("vertical interval not a number") << "Text10" << "abc" << number + "Intervalo Vertical";
        QTest::newRow("vertical interval below 0") << "Text10" << "-5" << zeroOrMore + "Intervalo Vertical";
        // 1e39 is beyond the largest single-precision value (about 3.4e38), yet it fails with the
        // million limit.
        QTest::newRow("vertical interval past single precision")
            << "Text10" << "1e39" << intervalAtMost + "Intervalo Vertical";
        QTest::newRow("horizontal interval past a million")
            << "Text11" << "1000001" << intervalAtMost + "Intervalo Horizontal";
        // Kept in single precision as 0, it would quietly draw no lines.
        QTest::newRow("vertical interval 1e-50") << "Text10" << "1e-50" << intervalAtLeast + "Intervalo Vertical";
        QTest::newRow("horizontal interval under a millimetre")
            << "Text11" << "0.0009" << intervalAtLeast + "Intervalo Horizontal";
        QTest::newRow("horizontal interval empty") << "Text11" << "" << number + "Intervalo Horizontal";
        QTest::newRow("horizontal interval below 0") << "Text11" << "-0.5" << zeroOrMore + "Intervalo Horizontal";
        // 68 m / 0.005 = 13600 lines, more than 10000; 7 m of elevations would need an
        // interval under 0.0007, below the least.
        QTest::newRow("vertical interval 0.0005") << "Text10" << "0.0005" << intervalAtLeast + "Intervalo Vertical";
        // 68 m / 0.005 = 13600 station lines, past the limit of 10000.
        QTest::newRow("station lines too dense") << "Text11" << "0.005" << dense;
        QTest::newRow("text height 0") << "Text12" << "0" << heightAboveZero;
        QTest::newRow("text height 1e30") << "Text12" << "1e30" << heightAtMost;
        QTest::newRow("text height just over 10") << "Text12" << "10.01" << heightAtMost;
        // Kept in single precision as 0, which no drawing holds as a text height.
        QTest::newRow("text height 1e-308") << "Text12" << "1e-308" << heightAtLeast;
        QTest::newRow("text height under a millimetre") << "Text12" << "0.0009" << heightAtLeast;
        // 0 draws no lines of its kind; 7 m / 0.001 + 1 = 7001 and 68 m / 0.01 + 1 = 6801 lines fit.
        QTest::newRow("vertical interval 0") << "Text10" << "0" << QString();
        // 7 m / 0.001 + 1 = 7001 elevation lines; the horizontal interval stays at its default of
        // 5.
        QTest::newRow("elevation lines at 7001") << "Text10" << "0.001" << QString();
        QTest::newRow("station lines at 6801") << "Text11" << "0.01" << QString();
        QTest::newRow("text height 10") << "Text12" << "10" << QString();
        QTest::newRow("text height 0.001") << "Text12" << "0.001" << QString();
    }
    // A wrong box is named by its caption before the file dialog; nothing is exported
    // and the grid options of the design stay as they were.
    void boxesAreCheckedBeforeTheExport()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Scripted s(Structure::Chute);
        wholeChute(s.session);
        // Saved so the test can check that a rejected box leaves the design's interval as it was.
        const float interval = s.session.state.view.GridVerticalInterval;
        // findChild's helper takes a C string, so the QString name is converted.
        child<QLineEdit>(s.window, box.toLatin1().constData())->setText(text);
        s.chooser.answers = {""};
        s.window.Command3_Click();
        if (message.isEmpty()) {
            QVERIFY(s.messages.log.empty());
            QCOMPARE(s.chooser.requests.size(), size_t(1));
            return;
        }
        QCOMPARE(s.messages.texts(), std::vector<std::string>{message.toStdString()});
        QVERIFY(s.chooser.requests.empty());
        // Validation runs before anything is written back, so a rejected Text10 value must not
        // reach GridVerticalInterval.
        QCOMPARE(s.session.state.view.GridVerticalInterval, interval);
        // The bar never moves when validation fails, because checking the boxes comes before the
        // export starts.
        QCOMPARE(child<QProgressBar>(s.window, "osProgress1")->value(), 0);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot, each
// _data slot feeding the slot of the same name. The moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(ExportWindowTest)
#include "export_window_uitest.moc"
