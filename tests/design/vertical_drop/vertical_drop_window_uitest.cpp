// Form16, the vertical-drop design window: load (and its effect on Form25), basin
// options, New, the live preview through the boxes, hints, the calculation's effect
// on the result menus, and a design saved and reopened as a *.tdv file.
// Expected numbers: hand calculations in python3 from the written rules (see
// vertical_drop_calculation_test.cpp): for the example canal (Q = 1, b = 1, z = 1,
// n = 0.015, S = 0.001) the suggested width is 1.285 m, and the control-floor rise
// is -0.049 m for a 1 m basin and 0.059 m for a 1.285 m basin.
#include "design/frame/design_file.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "design/vertical_drop/vertical_drop_file.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"
#include "tests/support/example_designs.h"
#include "tests/support/screenshots.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace torlena;
using namespace torlena::testing;

namespace {

const char* const kResultMenus[] = {"mngrafico", "mnseccion", "mntanque"};
const int kAllBoxes[] = {2, 4, 5, 6, 7, 8, 9, 16, 18, 19, 20, 22, 23, 25};

QRadioButton* option(QWidget* w, const char* name)
{
    return w->findChild<QRadioButton*>(QLatin1String(name));
}

bool menusEnabled(QWidget* w, bool enabled)
{
    for (const char* name : kResultMenus) {
        if (item(w, name)->isEnabled() != enabled)
            return false;
    }
    return true;
}

// A rough narrow canal whose formula width raises the approach over its walls, so that
// the suggested-width button writes another width with a long note.
VerticalDropBoxes roughNarrowCanal()
{
    VerticalDropBoxes b = verticalDropExample();
    typeUpstreamCanal(b, CanalTexts{"4.691", "0.839", "0", "0.028", "0.003475"});
    b.downstreamBottomWidth = "0.839";
    b.downstreamSideSlope = "0";
    b.downstreamRoughness = "0.015";
    b.downstreamBedSlope = "0.004088";
    b.dropStartElevation = "2552.02";
    b.outletElevation = "2551.54";
    return b;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

class VerticalDropWindowTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindow();
    void loadSelectsLateralContractionInForm25();
    void loadTakesTheBasinTypeOfTheOptionShown();
    void basinOptions();
    void nuevo();
    void livePreviewFollowsTheBoxes();
    void widthFocusRunsThePreview();
    void suggestedWidthButton();
    void suggestedWidthButtonWritesAWidthTheDesignKeeps();
    void aNoteLongerThanItsLineEndsAtAWord();
    void exitRampHint();
    void calculationSetsTheResultMenus();
    void choicesStayTheCalculatedDesigns();
    void cancelKeepsBasinType();
    void designFileRoundTrip();
};

void VerticalDropWindowTest::freshWindow()
{
    Session session;
    VerticalDropWindow w(session);
    QCOMPARE(w.objectName(), QStringLiteral("Form16"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Caída Vertical"));
    for (int number : kAllBoxes)
        QCOMPARE(w.box(number)->text(), number == 22 ? QStringLiteral("0") : QString());
    QVERIFY(option(&w, "Option1")->isChecked());
    QVERIFY(!option(&w, "Option2")->isChecked());
    QCOMPARE(label(&w, "Label32")->text(), QStringLiteral("Ld"));
    QCOMPARE(label(&w, "Label24")->text(), QStringLiteral("Lr"));
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Shape1"))->isHidden());
    QVERIFY(menusEnabled(&w, false));
    QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(label(&w, "Label41")->text(), QString());
    QCOMPARE(label(&w, "Label48")->text(), QString());
    QCOMPARE(w.statusText(), QString());
    QVERIFY(session.state.file.IsUntitled);
    QCOMPARE(item(&w, "mnparam")->text(), QStringLiteral("Bordo Libre, Transición, Poza y Ventilación"));
    QCOMPARE(w.box(22)->toolTip(), QStringLiteral("Talud en la rampa de salida"));
    QCOMPARE(w.box(23)->toolTip(), QStringLiteral("Ancho de Poza o Tanque"));
}

// Pipes chosen while an earlier vertical-drop window was open: the new window
// shows and uses lateral contraction, with the pipe controls greyed.
void VerticalDropWindowTest::loadSelectsLateralContractionInForm25()
{
    Session session;
    session.verticalDropParameters.selectPipes();
    session.verticalDropParameters.lateralContraction = "0.35";
    session.verticalDropParameters.ventPipeDiameter = "4";
    session.state.verticalDrop.AerationMode = Aeration::VentilationPipes;
    session.state.verticalDrop.VentPipeDiameterText = "6";
    VerticalDropWindow w(session);
    QCOMPARE(session.verticalDropParameters.aeration, Aeration::LateralContraction);
    QVERIFY(!session.verticalDropParameters.pipeControlsEnabled);
    QVERIFY(session.verticalDropParameters.contractionControlsEnabled);
    QCOMPARE(session.state.verticalDrop.AerationMode, Aeration::LateralContraction);
    QCOMPARE(session.state.verticalDrop.VentPipeDiameterText, std::string("4")); // the diameter shown
    QCOMPARE(session.verticalDropParameters.lateralContraction, std::string("0.35")); // the user's value stays
}

// The pool an earlier design left (floor blocks) means nothing here: the new window's
// pool is that of the option it shows, without obstacles.
void VerticalDropWindowTest::loadTakesTheBasinTypeOfTheOptionShown()
{
    Session session;
    session.state.basin.Type.pool = PoolBasin::FloorBlocks;
    VerticalDropWindow w(session);
    QVERIFY(option(&w, "Option1")->isChecked());
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::Plain);
}

void VerticalDropWindowTest::basinOptions()
{
    Session session;
    VerticalDropWindow w(session);
    showActive(w);
    QWidget* shape1 = w.findChild<QWidget*>(QStringLiteral("Shape1"));

    QTest::mouseClick(option(&w, "Option2"), Qt::LeftButton);
    QVERIFY(option(&w, "Option2")->isChecked());
    QVERIFY(shape1->isVisible());
    QCOMPARE(label(&w, "Label32")->text(), QStringLiteral("L1+L2"));
    QCOMPARE(label(&w, "Label24")->text(), QStringLiteral("L3"));
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::Plain); // the next calculation takes the option

    QTest::mouseClick(option(&w, "Option1"), Qt::LeftButton);
    QVERIFY(!shape1->isVisible());
    QCOMPARE(label(&w, "Label32")->text(), QStringLiteral("Ld"));
    QCOMPARE(label(&w, "Label24")->text(), QStringLiteral("Lr"));
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::Plain);
    // Choosing an option calculates nothing.
    QVERIFY(menusEnabled(&w, false));
}

void VerticalDropWindowTest::nuevo()
{
    ScriptedWindow<VerticalDropWindow> scripted;
    Session& session = scripted.session;
    VerticalDropWindow& w = scripted.window;
    w.setBoxes(verticalDropExample());
    option(&w, "Option2")->click();
    w.Command3_Click();
    QVERIFY(menusEnabled(&w, true));
    w.box(9)->setText(QStringLiteral("0.05")); // supercritical: Frame1 hidden, warning shown
    w.box(8)->setText(QStringLiteral("0.013"));
    QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    session.state.file.IsUntitled = false;
    w.setWindowTitle(QStringLiteral("Caída Vertical - x.tdv"));

    discarding(w, scripted.messages, [&] { item(&w, "mnnuevo")->trigger(); });

    for (int number : kAllBoxes)
        QCOMPARE(w.box(number)->text(), QString()); // the exit-ramp slope too, not "0"
    QVERIFY(option(&w, "Option2")->isChecked());
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::FloorBlocks);
    QCOMPARE(w.windowTitle(), QStringLiteral("Caída Vertical"));
    QVERIFY(menusEnabled(&w, false));
    QVERIFY(session.state.file.IsUntitled);
    QCOMPARE(label(&w, "Label41")->text(), QString());
    QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label48")->text(), QString());
}

void VerticalDropWindowTest::livePreviewFollowsTheBoxes()
{
    Session session;
    VerticalDropWindow w(session);
    VerticalDropBoxes b = verticalDropExample();
    w.setBoxes(b);
    QCOMPARE(w.statusText(), QStringLiteral("Ancho de poza calculado(B): 1.285"));
    QCOMPARE(label(&w, "Label48")->text(), QStringLiteral("-0.049"));

    // A steep canal: supercritical, the frame gives way to the warning and the
    // rise stays as it was.
    w.box(8)->setText(QStringLiteral("0.013"));
    const QString rise = label(&w, "Label48")->text();
    w.box(9)->setText(QStringLiteral("0.05"));
    QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(label(&w, "Label41")->text(), QStringLiteral("FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA"));
    QCOMPARE(label(&w, "Label48")->text(), rise);

    // Back to the gentle canal.
    w.box(8)->setText(QStringLiteral("0.015"));
    w.box(9)->setText(QStringLiteral("0.001"));
    QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden());
    QCOMPARE(label(&w, "Label41")->text(), QString());

    // Typing the discharge while a canal box is empty only blanks the hint.
    w.box(6)->setText(QString());
    const QString shown = label(&w, "Label48")->text();
    w.box(5)->setText(QStringLiteral("2"));
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label48")->text(), shown);

    // The width box empty: hint and rise blanked.
    w.box(6)->setText(QStringLiteral("1"));
    w.box(23)->setText(QString());
    QCOMPARE(w.statusText(), QString());
    QCOMPARE(label(&w, "Label48")->text(), QString());
}

void VerticalDropWindowTest::widthFocusRunsThePreview()
{
    Session session;
    VerticalDropWindow w(session);
    showActive(w);
    w.setBoxes(verticalDropExample());
    w.setStatusText(QStringLiteral("otro"));
    label(&w, "Label48")->setText(QString());
    w.box(23)->setFocus();
    QCOMPARE(w.statusText(), QStringLiteral("Ancho de poza calculado(B): 1.285"));
    QCOMPARE(label(&w, "Label48")->text(), QStringLiteral("-0.049"));
    QCOMPARE(w.box(23)->selectedText(), QStringLiteral("1"));
}

void VerticalDropWindowTest::suggestedWidthButton()
{
    Session session;
    VerticalDropWindow w(session);
    VerticalDropBoxes b = verticalDropExample();
    w.setBoxes(b);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(w.box(23)->text(), QStringLiteral("1.285"));
    QCOMPARE(label(&w, "Label48")->text(), QStringLiteral("0.059"));

    // With a canal box empty the width stays.
    w.box(7)->setText(QString());
    w.box(23)->setText(QStringLiteral("2"));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(w.box(23)->text(), QStringLiteral("2"));
}

// A rough narrow canal whose formula width raises the approach over its walls: the button
// writes another width, says so in the status bar, and "OK" then completes without a
// notice that asks for another width.
void VerticalDropWindowTest::suggestedWidthButtonWritesAWidthTheDesignKeeps()
{
    ScriptedWindow<VerticalDropWindow> scripted;
    VerticalDropWindow& w = scripted.window;
    w.setBoxes(roughNarrowCanal());
    w.box(23)->setFocus();
    const QString hint = w.statusText();
    QVERIFY(hint.startsWith(QStringLiteral("Ancho de poza calculado(B): ")));
    const QString formula = hint.mid(hint.indexOf(QLatin1String(": ")) + 2);

    // The formula's width, typed, brings the notice.
    w.box(23)->setText(formula);
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    const QString overTheWalls = QStringLiteral("El agua de aproximación sobrepasa los muros");
    QCOMPARE(scripted.messages.log.size(), size_t(1));
    QVERIFY(QString::fromStdString(scripted.messages.log[0].text).contains(overTheWalls));

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    const QString written = w.box(23)->text();
    QVERIFY(written != formula);
    QVERIFY2(w.statusText().startsWith(QStringLiteral("Ancho de poza sugerido ") + written +
                                       QStringLiteral(" m; con el calculado, ") + formula + QStringLiteral(" m")),
             qPrintable(w.statusText()));
    // The note is longer than the window's status line: its tip shows it whole.
    QCOMPARE(label(&w, "sbStatusBarPanel1")->toolTip(), w.statusText());
    QVERIFY(saveScreenshot(w.grab(), QStringLiteral("vertical_drop_width_button")));
    // Its nappe stays drowned, which the fall, not the width, mends.
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QCOMPARE(scripted.messages.log.size(), size_t(2));
    const QString notices = QString::fromStdString(scripted.messages.log[1].text);
    QVERIFY2(notices.startsWith(QStringLiteral("La lámina vertiente queda ahogada")), qPrintable(notices));
    QVERIFY(!notices.contains(overTheWalls));
    QVERIFY(!notices.contains(QStringLiteral("Ancho poza(B)")));
    QVERIFY(menusEnabled(&w, true));
}

// The button's note is several times longer than the status line: the line shows its
// start up to a whole word, with "…", and a click on it shows the whole note.
void VerticalDropWindowTest::aNoteLongerThanItsLineEndsAtAWord()
{
    ScriptedWindow<VerticalDropWindow> scripted;
    VerticalDropWindow& w = scripted.window;
    showActive(w);
    w.setBoxes(roughNarrowCanal());
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command6")), Qt::LeftButton);
    const QString note = w.statusText();
    QVERIFY2(note.contains(QStringLiteral("El agua de aproximación sobrepasa los muros")), qPrintable(note));

    QLabel* line = label(&w, "sbStatusBarPanel1");
    const QString shown = line->text();
    QVERIFY(w.statusNoteCut());
    QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
    const QString start = shown.chopped(1);
    QVERIFY2(!start.isEmpty() && note.startsWith(start), qPrintable(shown));
    // What follows in the note is a blank, after any joining mark left out: a word ended.
    const QString rest = note.mid(start.size());
    QVERIFY2(QRegularExpression(QStringLiteral("^[,;:]?\\s")).match(rest).hasMatch(), qPrintable(rest.left(20)));
    QVERIFY(!start.back().isSpace());
    QVERIFY(line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width());
    QCOMPARE(line->toolTip(), note);
    QVERIFY(saveScreenshot(w.grab(), QStringLiteral("vertical_drop_note_cut")));

    scripted.messages.log.clear();
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(scripted.messages.texts(), std::vector<std::string>{note.toStdString()});

    // A note that fits shows whole, and a click on it shows nothing more.
    w.setStatusText(QStringLiteral("Ancho de poza calculado(B): 1.285"));
    QCOMPARE(line->text(), QStringLiteral("Ancho de poza calculado(B): 1.285"));
    QVERIFY(!w.statusNoteCut());
    scripted.messages.log.clear();
    QTest::mouseClick(line, Qt::LeftButton);
    QVERIFY(scripted.messages.log.empty());
}

void VerticalDropWindowTest::exitRampHint()
{
    Session session;
    VerticalDropWindow w(session);
    showActive(w);
    QTest::mouseMove(w.box(22), QPoint(5, 5));
    QTest::mouseMove(w.box(22), QPoint(8, 6));
    QCOMPARE(w.box(22)->toolTip(), QStringLiteral("0 < Z2 < 2"));
    QCOMPARE(w.statusText(), QStringLiteral("0 < Z2 < 2"));
}

void VerticalDropWindowTest::calculationSetsTheResultMenus()
{
    ScriptedWindow<VerticalDropWindow> scripted;
    Session& session = scripted.session;
    VerticalDropWindow& w = scripted.window;
    FakeMessages& messages = scripted.messages;
    w.setBoxes(verticalDropExample());

    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QVERIFY(messages.log.empty());
    QVERIFY(menusEnabled(&w, true));
    QCOMPARE(w.statusText(), QStringLiteral("Ancho de poza calculado(B): 1.285"));
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::Plain);

    // A basin far wider than the canal: the approach passes through critical depth;
    // the design completes with that message.
    w.box(7)->setText(QStringLiteral("1.5"));
    w.box(23)->setText(QStringLiteral("2"));
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QCOMPARE(messages.log.size(), size_t(1));
    QVERIFY(QString::fromStdString(messages.log[0].text)
                .startsWith(QString::fromUtf8(vertical::kApproachThroughCriticalMessage) +
                            QStringLiteral(". Reduzca el Ancho poza(B) a ")));
    QVERIFY(menusEnabled(&w, true));

    // A zero basin width is refused by name; the menus stay greyed.
    w.box(23)->setText(QStringLiteral("0"));
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QCOMPARE(messages.log.size(), size_t(2));
    QCOMPARE(QString::fromStdString(messages.log[1].text),
             QStringLiteral("Ingrese un valor mayor que cero en Ancho poza(B)"));
    QVERIFY(menusEnabled(&w, false));

    // Back to a working design, then No to the drop-height question.
    w.box(7)->setText(QStringLiteral("1"));
    w.box(23)->setText(QStringLiteral("1"));
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QVERIFY(menusEnabled(&w, true));
    w.box(2)->setText(QStringLiteral("104.7"));
    messages.answers.push_back(false);
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QCOMPARE(messages.log.back().kind, FakeMessages::Kind::Ask);
    QVERIFY(menusEnabled(&w, false));
}

// After a calculation the basin option, Form25's aeration option and the pipe
// diameter change what the windows show, not the design the result windows read,
// until the next calculation takes them; the option greys the result menus meanwhile.
void VerticalDropWindowTest::choicesStayTheCalculatedDesigns()
{
    ScriptedWindow<VerticalDropWindow> scripted;
    Session& session = scripted.session;
    VerticalDropWindow& w = scripted.window;
    showActive(w);
    w.setBoxes(verticalDropExample());
    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QVERIFY(menusEnabled(&w, true));
    const DesignState& s = session.state;
    QCOMPARE(s.basin.Type.pool, PoolBasin::Plain);
    QCOMPARE(s.verticalDrop.AerationMode, Aeration::LateralContraction);
    QCOMPARE(s.verticalDrop.VentPipeDiameterText, std::string("2"));

    QTest::mouseClick(option(&w, "Option2"), Qt::LeftButton);
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Shape1"))->isVisible());
    session.verticalDropParameters.selectPipes(); // what Form25's "Agujeros de Ventilación:" does
    session.verticalDropParameters.ventPipeDiameter = "4";
    QCOMPARE(s.basin.Type.pool, PoolBasin::Plain);
    QCOMPARE(s.verticalDrop.AerationMode, Aeration::LateralContraction);
    QCOMPARE(s.verticalDrop.VentPipeDiameterText, std::string("2"));
    QVERIFY(menusEnabled(&w, false));

    QTest::mouseClick(w.command3(), Qt::LeftButton);
    QVERIFY(scripted.messages.log.empty());
    QCOMPARE(s.basin.Type.pool, PoolBasin::FloorBlocks);
    QCOMPARE(s.verticalDrop.AerationMode, Aeration::VentilationPipes);
    QCOMPARE(s.verticalDrop.VentPipeDiameterText, std::string("4"));
}

void VerticalDropWindowTest::cancelKeepsBasinType()
{
    Session session;
    VerticalDropWindow w(session);
    showActive(w);
    session.state.basin.Type.pool = PoolBasin::FloorBlocks; // a design with floor blocks
    QTest::mouseClick(w.command2(), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::FloorBlocks);
}

// Saved with floor blocks, aeration pipes and parameters off their defaults, then
// reopened over a changed window: every input comes back and the design is
// calculated again.
void VerticalDropWindowTest::designFileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("caida.tdv"));

    ScriptedWindow<VerticalDropWindow> scripted;
    Session& session = scripted.session;
    VerticalDropWindow& w = scripted.window;
    FakeMessages& messages = scripted.messages;
    ScriptedChooser& chooser = scripted.chooser;
    w.setBoxes(verticalDropExample());
    w.box(22)->setText(QStringLiteral("1.5"));
    option(&w, "Option2")->click();
    VerticalDropParameters& f = session.verticalDropParameters;
    f.selectPipes();
    f.lateralContraction = "0.3";
    f.lengthFactorRectangular = "6";
    f.freeboardUpstream = "0.25";
    f.freeboardDownstream = "0.3";
    f.transitionAngle = "15";
    f.ventPipeMaterial = "Tubería de Fierro";
    f.ventPipeLength = "3";
    f.ventPipeDiameter = "2.5";

    chooser.answers.push_back(path.toStdString());
    item(&w, "mnguardarcomo")->trigger();
    QVERIFY(messages.log.empty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Caída Vertical - caida.tdv"));
    QVERIFY(!session.state.file.IsUntitled);

    // 24 lines, CR LF, Windows-1252; 2.5 inches are 0.0635 m.
    const QByteArray bytes = fileBytes(path);
    QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 25);
    QCOMPARE(lines.last(), QByteArray());
    const QByteArray expected[] = {"1",   "1000", "102",  "100",  "1.5", "1",  "1",
                                   "0.015", "0.001", "1", "1",    "0.015", "0.001", "1",
                                   "0.3", "6",    "0.25", "0.3",  "15",  "Tuber\xed" "a de Fierro",
                                   "3",   "0.0635", "1",  "0"};
    for (int i = 0; i < 24; ++i)
        QCOMPARE(lines[i], expected[i] + QByteArray("\r"));

    // Change everything, then open the file.
    discarding(w, messages, [&] { item(&w, "mnnuevo")->trigger(); });
    option(&w, "Option1")->click();
    f = VerticalDropParameters();
    chooser.answers.push_back(path.toStdString());
    discarding(w, messages, [&] { item(&w, "mnabrir")->trigger(); });

    QVERIFY(messages.log.empty());
    VerticalDropBoxes expectedBoxes = verticalDropExample();
    expectedBoxes.exitRampSlope = "1.5";
    const VerticalDropBoxes back = w.boxes();
    for (auto field :
         {&VerticalDropBoxes::dropStartElevation, &VerticalDropBoxes::outletElevation, &VerticalDropBoxes::discharge,
          &VerticalDropBoxes::upstreamBottomWidth, &VerticalDropBoxes::upstreamSideSlope,
          &VerticalDropBoxes::upstreamRoughness, &VerticalDropBoxes::upstreamBedSlope,
          &VerticalDropBoxes::downstreamBottomWidth, &VerticalDropBoxes::downstreamSideSlope,
          &VerticalDropBoxes::downstreamRoughness, &VerticalDropBoxes::downstreamBedSlope,
          &VerticalDropBoxes::exitRampSlope, &VerticalDropBoxes::basinWidth, &VerticalDropBoxes::startStation})
        QCOMPARE(back.*field, expectedBoxes.*field);
    QVERIFY(option(&w, "Option2")->isChecked());
    QVERIFY(w.findChild<QWidget*>(QStringLiteral("Shape1"))->isVisibleTo(&w));
    QCOMPARE(f.aeration, Aeration::VentilationPipes);
    QVERIFY(f.pipeControlsEnabled);
    QCOMPARE(f.lateralContraction, std::string("0.3"));
    QCOMPARE(f.lengthFactorRectangular, std::string("6"));
    QCOMPARE(f.freeboardUpstream, std::string("0.25"));
    QCOMPARE(f.freeboardDownstream, std::string("0.3"));
    QCOMPARE(f.transitionAngle, std::string("15"));
    QCOMPARE(f.ventPipeMaterial, std::string("Tubería de Fierro"));
    QCOMPARE(f.ventPipeLength, std::string("3"));
    QCOMPARE(f.ventPipeDiameter, std::string("2.5"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Caída Vertical - caida.tdv"));
    // The calculation ran on the reopened design: basin with blocks, pipes.
    QVERIFY(menusEnabled(&w, true));
    QCOMPARE(session.state.basin.Type.pool, PoolBasin::FloorBlocks);
    QCOMPARE(session.state.verticalDrop.AerationMode, Aeration::VentilationPipes);
    QCOMPARE(session.state.verticalDrop.VentPipeDiameterText, std::string("2.5"));
    QCOMPARE(session.state.verticalDrop.LateralContraction, 0.0f);
    QCOMPARE(session.state.transitions.Angle, 15.0f);

    // Save on the titled design writes without a dialog (the chooser has no answer).
    QFile::remove(path);
    item(&w, "mnguardar")->trigger();
    QVERIFY(messages.log.empty());
    QCOMPARE(fileBytes(path), bytes);
}

QTEST_MAIN(VerticalDropWindowTest)
#include "vertical_drop_window_uitest.moc"
