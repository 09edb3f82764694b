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
#include "tests/support/example_designs.h"

#include <QImage>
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
            fillScaleSteps(s->state);  // as the program's start does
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
};

QTEST_MAIN(PrintoutTest)
#include "printout_uitest.moc"
