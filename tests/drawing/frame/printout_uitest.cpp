// Printing fills the page: the window as large as the printable area allows, centred,
// landscape when it is wider than tall, and the drawings painted again at the page's
// resolution rather than enlarged from the screen. There is no printer here: the page
// goes into a PDF in a folder of the test's own, which poppler's tools read back.
#include "app/common_widget.h"
#include "app/session.h"
#include "design/chute/chute_window.h"
#include "drawing/structures/drawing_window.h"
#include "sheets/cross_section_window.h"
#include "sheets/profile_table_window.h"
#include "sheets/trajectory_window.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_example.h"
#include "tests/support/drawing_design.h"
#include "tests/support/example_designs.h"
#include "tests/support/screenshots.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace torlena;

namespace {

// Runs one of poppler's tools; returns what it writes.
QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints a window into `pdf` as the print button does when no printer is installed.
void printToPdf(QWidget* window, const QString& pdf)
{
    setPrinterAvailabilityForTests(false);
    setPdfFileAsker([pdf](QWidget*) { return pdf; });
    printWindow(window);
    setPdfFileAsker({});
    setPrinterAvailabilityForTests(std::nullopt);
}

// The PDF's page as pixels.
QImage renderPage(const QString& pdf, int dpi)
{
    const QString base = pdf + QStringLiteral("-page");
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// The bounds of everything printed: every pixel that is not the paper's white.
QRect inkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 250)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The widest picture on the page, in its own pixels.
int widestImage(const QString& pdf)
{
    int widest = 0;
    const QStringList lines = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2))
        widest = std::max(widest, line.simplified().split(QLatin1Char(' ')).value(3).toInt());
    return widest;
}

// One design of each structure, calculated as its window leaves it.
struct Designs {
    Session chute = testing::calculatedChute(testing::threeReachChute(), 2);
    Session inclined = testing::calculatedExample(Structure::InclinedDrop);
    Session vertical = testing::calculatedExample(Structure::VerticalDrop);
    Designs()
    {
        for (Session* s : {&chute, &inclined, &vertical})
            fillScaleSteps(s->state.view);  // as the program's start does
    }
};

struct PrintCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Designs&)> open;
    bool landscape;
    // The picture box that holds the window's drawing; none for a window without one.
    QString picture;
    // A text that only the window's drawing writes: on the page as text, it was painted
    // there rather than copied from the screen.
    QString drawingText;
};

std::unique_ptr<QWidget> drawingWindow(Session& session, Structure structure)
{
    auto window = std::make_unique<DrawingWindow>(session, structure);
    window->load();
    return window;
}

const std::vector<PrintCase>& printCases()
{
    static const std::vector<PrintCase> cases{
        {"Form3, chute drawing", [](Designs& d) { return drawingWindow(d.chute, Structure::Chute); }, true,
         QStringLiteral("GRAF"), QStringLiteral("SECCION LONGITUDINAL")},
        {"Form4, inclined-drop drawing",
         [](Designs& d) { return drawingWindow(d.inclined, Structure::InclinedDrop); }, true,
         QStringLiteral("GRAF"), QStringLiteral("SECCION LONGITUDINAL")},
        {"Form17, vertical-drop drawing",
         [](Designs& d) { return drawingWindow(d.vertical, Structure::VerticalDrop); }, true,
         QStringLiteral("GRAF"), QStringLiteral("SECCION LONGITUDINAL")},
        {"Form8, trajectory sheet",
         [](Designs& d) { return std::unique_ptr<QWidget>(new TrajectoryWindow(d.chute)); }, true,
         QStringLiteral("P"), QStringLiteral("P.T.:")},
        {"Form19, cross sections",
         [](Designs& d) {
             return std::unique_ptr<QWidget>(new CrossSectionWindow(d.chute, Structure::Chute));
         },
         true, QStringLiteral("P"), QString()},
        {"Form11, profile table",
         [](Designs& d) { return std::unique_ptr<QWidget>(new ProfileTableWindow(d.chute)); }, true, QString(),
         QString()},
        {"a window taller than wide",
         [](Designs&) {
             auto window = std::make_unique<QWidget>();
             window->resize(300, 500);
             return window;
         },
         false, QString(), QString()},
    };
    return cases;
}

// A word that pdftotext found on the page, with its box in points.
struct PageWord {
    QString text;
    QRectF box;
};

std::vector<PageWord> pageWords(const QString& pdf)
{
    std::vector<PageWord> words;
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString html = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

} // namespace

class PrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pdftoppm", "pdftotext", "pdfimages"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     "poppler-utils (scripts/deps) reads the printed pages");
    }

    void thePageIsFilledCentredAndSharp_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(printCases().size()); ++i)
            QTest::newRow(printCases()[i].name) << i;
    }

    void thePageIsFilledCentredAndSharp()
    {
        QFETCH(int, index);
        const PrintCase& c = printCases()[index];
        Designs designs;
        const std::unique_ptr<QWidget> window = c.open(designs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->width() > window->height(), c.landscape);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("ventana.pdf"));
        printToPdf(window.get(), pdf);

        const QImage page = renderPage(pdf, 50);
        QVERIFY(!page.isNull());
        QCOMPARE(page.width() > page.height(), c.landscape);
        // The printable area lies within the page, so these shares of the whole page
        // are at least those of the printable area.
        const QRect ink = inkBounds(page);
        const double across = double(ink.width()) / page.width();
        const double down = double(ink.height()) / page.height();
        QVERIFY2(across >= 0.85 || down >= 0.85, qPrintable(QStringLiteral("%1 × %2").arg(across).arg(down)));
        // Centred: equal margins, to a pixel of the rendering (half a millimetre).
        QVERIFY2(std::abs(ink.left() - (page.width() - 1 - ink.right())) <= 1, qPrintable(QString::number(ink.left())));
        QVERIFY2(std::abs(ink.top() - (page.height() - 1 - ink.bottom())) <= 1, qPrintable(QString::number(ink.top())));

        // Painted at the printer's resolution: neither the window nor its drawing reaches
        // the page as the screen's pixels (the tool-bar icons do).
        const QWidget* picture = c.picture.isEmpty() ? window.get() : window->findChild<QWidget*>(c.picture);
        QVERIFY(picture);
        QVERIFY2(widestImage(pdf) < picture->width() - 2, qPrintable(QString::number(widestImage(pdf))));
        if (!c.drawingText.isEmpty()) {
            const QString text = poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY2(text.contains(c.drawingText), qPrintable(text.left(400)));
        }
    }

    // The note under a drawing shows whole on screen and on paper, one row of blocks to a
    // line. In a 0.441-m USBR I basin below y1 = 0.508 m, blocks 2·y1 = 1.016 m high number
    // round(0.441 / (1.3125·1.016)) = 0, and one fits past 1.3125·1.016 / 2 = 0.66675 m;
    // in a 40000-m USBR II basin below y1 = 0.3 m, blocks number 40000 / 0.6 and baffle
    // blocks (0.168·6 + 0.58)·0.3 = 0.4764 m high 40000 / (1.5·0.4764): both over 50,000.
    void theNoteUnderTheDrawingIsWhole_data()
    {
        QTest::addColumn<float>("basinType");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("y1");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one row without room")
            << 2.0f << 0.441f << 0.508f
            << QStringList{QStringLiteral("No se dibujan los bloques: en la poza de 0.441 m de ancho no cabe un bloque "
                                          "de 1.016 m de altura (el número de bloques se redondea a 0); cabe uno en "
                                          "una poza de 0.667 m de ancho o más.")};
        QTest::newRow("two rows too many")
            << 3.0f << 40000.0f << 0.3f
            << QStringList{QStringLiteral("No se dibujan los bloques: en la poza de 40000 m de ancho irían más de "
                                          "50000 bloques de 0.3 m de altura."),
                           QStringLiteral("No se dibujan los dados: en la poza de 40000 m de ancho irían más de 50000 "
                                          "dados de 0.476 m de altura.")};
        QTest::newRow("no basin type")
            << 0.0f << 3.0f << 0.3f
            << QStringList{QStringLiteral("No se dibuja la poza: no se ha elegido un tipo de poza en la tabla de la "
                                          "ventana de diseño.")};
    }

    void theNoteUnderTheDrawingIsWhole()
    {
        QFETCH(float, basinType);
        QFETCH(float, width);
        QFETCH(float, y1);
        QFETCH(QStringList, rows);
        Session session;
        testing::fillDrawnBasin(session.state, basinType, width, y1, 2.0f);
        DrawingWindow window(session, Structure::Chute);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        testing::saveScreenshot(window.grab(), QStringLiteral("drawing_note_") + QString::fromUtf8(QTest::currentDataTag()));

        // On screen: the whole text in a label tall enough for it, inside the window.
        const auto* note = window.findChild<QLabel*>(QStringLiteral("StatusText"));
        QVERIFY(note);
        QCOMPARE(note->text(), rows.join(QLatin1Char('\n')));
        QVERIFY(note->wordWrap());
        QVERIFY2(note->height() >= note->heightForWidth(note->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(note->height()).arg(note->heightForWidth(note->width()))));
        QVERIFY(window.rect().contains(note->geometry()));

        // On paper: every word of the note, in order, inside the label's place on the page,
        // which is the window's (the ink of the page) scaled.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("dibujo.pdf"));
        printToPdf(&window, pdf);
        testing::saveScreenshot(renderPage(pdf, 100),
                                QStringLiteral("drawing_note_page_") + QString::fromUtf8(QTest::currentDataTag()));
        const QRect ink = inkBounds(renderPage(pdf, 72)); // pixels at 72 dpi are points
        const double scale = double(ink.width()) / window.width();
        const QRectF place(ink.left() + note->x() * scale, ink.top() + note->y() * scale, note->width() * scale,
                           note->height() * scale);
        const std::vector<PageWord> words = pageWords(pdf);
        const QStringList expected = rows.join(QLatin1Char(' ')).split(QLatin1Char(' '));
        // The note's words follow one another on the page; find where its first word is.
        size_t start = 0;
        while (start < words.size() && !(words[start].text == expected[0] &&
                                         start + 1 < words.size() && words[start + 1].text == expected[1]))
            ++start;
        QVERIFY2(start + expected.size() <= words.size(), "the note is not on the page");
        for (int i = 0; i < expected.size(); ++i) {
            const PageWord& w = words[start + size_t(i)];
            QCOMPARE(w.text, expected[i]);
            QVERIFY2(place.adjusted(-1, -1, 1, 1).contains(w.box),
                     qPrintable(QStringLiteral("%1 at %2,%3-%4,%5 outside %6,%7-%8,%9")
                                    .arg(w.text)
                                    .arg(w.box.left()).arg(w.box.top()).arg(w.box.right()).arg(w.box.bottom())
                                    .arg(place.left()).arg(place.top()).arg(place.right()).arg(place.bottom())));
        }
    }
};

QTEST_MAIN(PrintoutTest)
#include "printout_uitest.moc"
