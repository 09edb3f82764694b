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

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::ScriptedChooser;

namespace {

template <typename T>
T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

// A chute whose grid runs from station 95 to 163 and from elevation 99 to 111.
void gridChute(Session& s)
{
    s.state.StartStation = 100;
    s.state.EndStation = 150;
    s.state.OutletTransitionLength = 8;
    s.state.BasinFloorElevation = 100.4f;
    s.state.ChuteStartElevation = 109.6f;
    s.state.DesignFileName = "rapida.tch";
}

struct Scripted {
    Session session;
    FakeMessages messages;
    ScriptedChooser chooser;
    ExportWindow window;
    explicit Scripted(ExportKind kind) : window((gridChute(session), session), kind)
    {
        window.setMessages(messages);
        window.setFileChooser(chooser);
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutAndDefaults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("command3Left");
        QTest::addColumn<int>("command4Left");
        QTest::newRow("chute") << int(ExportKind::Chute) << "Form12" << 240 / 15 << 4080 / 15;
        QTest::newRow("inclined drop") << int(ExportKind::InclinedDrop) << "Form9" << 240 / 15 << 4020 / 15;
        QTest::newRow("vertical drop") << int(ExportKind::VerticalDrop) << "Form18" << 300 / 15 << 4020 / 15;
    }
    void layoutAndDefaults()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, command3Left);
        QFETCH(int, command4Left);
        Scripted s(static_cast<ExportKind>(kind));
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
        Scripted s(ExportKind::Chute);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        for (const char* name : {"Text10", "Text11", "Text12"}) {
            auto* box = child<QLineEdit>(s.window, name);
            child<QPushButton>(s.window, "Command4")->setFocus(Qt::OtherFocusReason);
            box->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            QCOMPARE(box->selectedText(), box->text());
        }
    }

    void salirClosesTheWindow()
    {
        Scripted s(ExportKind::InclinedDrop);
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QTest::mouseClick(child<QPushButton>(s.window, "Command4"), Qt::LeftButton);
        QVERIFY(!s.window.isVisible());
    }

    void exportWritesTheChosenFileAndHidesTheBar()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("rapida.dxf");
        Scripted s(ExportKind::Chute);
        // A whole chute, the worked example of the break points, on the grid's stations.
        DesignState& d = s.session.state;
        d = torlena::testing::breakPointExample(2);
        d.StartStation = 100;
        d.InletTransitionLength = 0;
        d.EndStation = 150;
        d.OutletTransitionLength = 8;
        d.DesignFileName = "rapida.tch";
        s.chooser.answers = {path.toStdString()};
        child<QLineEdit>(s.window, "Text11")->setText("10");
        QTest::mouseClick(child<QPushButton>(s.window, "Command3"), Qt::LeftButton);
        QVERIFY(s.messages.log.empty());
        QCOMPARE(s.chooser.requests.size(), size_t(1));
        QCOMPARE(s.chooser.requests[0].fileName, std::string("rapida.dxf"));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("  0\r\nSECTION\r\n"));
        QVERIFY(bytes.contains("\n0+105\r\n")); // grid labels every 10 m from 95
        QVERIFY(!bytes.contains("\n0+100\r\n"));
        QVERIFY(child<QProgressBar>(s.window, "osProgress1")->isHidden());
        QCOMPARE(s.session.state.GridHorizontalInterval, 10.0f);
    }

    void cancelWritesNothing()
    {
        QTemporaryDir dir;
        Scripted s(ExportKind::VerticalDrop);
        s.session.state = torlena::testing::handVerticalDrop(); // a vertical drop its builders can build
        s.session.state.BasinType = 1;
        s.chooser.answers = {""};
        s.window.Command3_Click();
        QVERIFY(s.messages.log.empty());
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(child<QProgressBar>(s.window, "osProgress1")->isHidden());
    }

    void failureKeepsTheBarAtItsLastValue()
    {
        Scripted s(ExportKind::Chute);
        child<QLineEdit>(s.window, "Text12")->setText("0"); // labels of no height
        s.window.Command3_Click();
        QCOMPARE(s.messages.texts(), std::vector<std::string>{"Problemas con la conexión"});
        QVERIFY(s.chooser.requests.empty());
        auto* bar = child<QProgressBar>(s.window, "osProgress1");
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->value(), 0);
    }
};

QTEST_MAIN(ExportWindowTest)
#include "export_window_uitest.moc"
