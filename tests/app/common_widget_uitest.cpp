#include "app/common_widget.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/non_regular_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace torlena;

namespace {

// Prints `window` with no printer into `pdf`, and returns the text of the message box the
// print showed (closed at once), or the empty text when it showed none.
QString printToPdf(QWidget* window, const QString& pdf)
{
    setPrinterAvailabilityForTests(false);
    setPdfFileAsker([pdf](QWidget*) { return pdf; });
    QString shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    watcher.start(10);
    printOrCopyWindow(window, QStringLiteral("botonimprimir"));
    setPdfFileAsker({});
    setPrinterAvailabilityForTests(std::nullopt);
    return shown;
}

// A small window on screen, and a folder of the test's own for its PDF.
struct PrintedWindow {
    QWidget window;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("ventana.pdf"));
    bool shown()
    {
        window.resize(160, 90);
        window.show();
        return dir.isValid() && QTest::qWaitForWindowExposed(&window);
    }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CommonWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void selectAllSurvivesMouseFocus()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(QStringLiteral("uno"), &window);
        auto* box = new QLineEdit(QStringLiteral("12.5"), &window);
        layout->addWidget(first);
        layout->addWidget(box);
        selectAllOnFocus(box);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        QTRY_COMPARE(box->selectedText(), QStringLiteral("12.5"));
        // Typing replaces the whole value.
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));

        // Focus by the keyboard selects too.
        first->setFocus();
        box->setText(QStringLiteral("0.20"));
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(box->selectedText(), QStringLiteral("0.20"));
    }

    // A note longer than its line is cut after a whole word, never inside one, with "…";
    // a blank or joining mark before the cut goes.
    void elideAtWordEndsAtAWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");  // the text that just fits the width given
        QTest::addColumn<int>("less");      // pixels less than that text's width
        QTest::addColumn<QString>("shown");
        const QString note = QStringLiteral("Ancho de poza sugerido 3.067 m; con el calculado, 3.523 m, el cálculo avisa");
        QTest::newRow("whole") << note << note << 0 << note;
        QTest::newRow("a word") << note << QStringLiteral("Ancho de poza…") << 0 << QStringLiteral("Ancho de poza…");
        QTest::newRow("a pixel short of the word")
            << note << QStringLiteral("Ancho de poza…") << 1 << QStringLiteral("Ancho de…");
        QTest::newRow("inside a word") << note << QStringLiteral("Ancho de poza sug") << 0 << QStringLiteral("Ancho de poza…");
        QTest::newRow("after a semicolon")
            << note << QStringLiteral("Ancho de poza sugerido 3.067 m…") << 0 << QStringLiteral("Ancho de poza sugerido 3.067 m…");
        QTest::newRow("first word too long") << note << QStringLiteral("Anch") << 0 << QStringLiteral("…");
    }

    void elideAtWordEndsAtAWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(int, less);
        QFETCH(QString, shown);
        const QFontMetrics metrics(QApplication::font());
        QCOMPARE(elideAtWord(text, metrics, metrics.horizontalAdvance(room) - less), shown);
    }

    void copyKeyIsExactAndCaseSensitive()
    {
        QWidget window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->clear();
        printOrCopyWindow(&window, QStringLiteral("Botoncopiar"));
        QVERIFY(QGuiApplication::clipboard()->pixmap().isNull());
        printOrCopyWindow(&window, QStringLiteral("botoncopiar"));
        const QPixmap copied = QGuiApplication::clipboard()->pixmap();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.size(), window.grab().size());
    }

    // With no printer the print button saves the same page as a PDF the user names.
    void printWithoutAPrinterSavesAPdf()
    {
        QWidget window;
        window.resize(160, 90);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("ventana.pdf"));
        int asked = 0;
        QString answer;
        setPrinterAvailabilityForTests(false);
        setPdfFileAsker([&](QWidget* parent) {
            ++asked;
            [&] { QCOMPARE(parent, &window); }();
            return answer;
        });

        printOrCopyWindow(&window, QStringLiteral("botonimprimir")); // cancelled
        QCOMPARE(asked, 1);
        QVERIFY(QDir(dir.path()).isEmpty());

        answer = path;
        printOrCopyWindow(&window, QStringLiteral("botonimprimir"));
        QCOMPARE(asked, 2);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        setPdfFileAsker({});
        setPrinterAvailabilityForTests(std::nullopt);
    }

    // A PDF that cannot be written whole (the disk full, here the process's file-size
    // limit) says so and leaves the PDF it would replace as it was, and no other file.
    void failedPdfKeepsTheOneItReplaces()
    {
        PrintedWindow p;
        QVERIFY(p.shown());
        const QString& path = p.pdf;
        QCOMPARE(printToPdf(&p.window, path), QString());
        const QByteArray old = fileBytes(path);
        QVERIFY(old.startsWith("%PDF-"));
        QVERIFY(old.size() > 600);
        QString shown;
        {
            const torlena::testing::FileSizeLimit limit(512);
            QVERIFY(limit.applied());
            shown = printToPdf(&p.window, path);
        }
        QCOMPARE(shown, QStringLiteral("No se puede guardar el archivo ventana.pdf: no se ha podido escribir completo."));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(p.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ventana.pdf")});
    }

    // A named pipe, a device or a link to one is no PDF to replace: refused by name, and
    // left as it was (a pipe never opened, which would wait for a reader).
    void pdfOntoANameThatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        for (const auto& special : torlena::testing::kSpecialFiles)
            QTest::newRow(special.name) << int(special.kind);
    }

    void pdfOntoANameThatIsNoRegularFileIsRefused()
    {
        QFETCH(int, kind);
        PrintedWindow p;
        QVERIFY(p.shown());
        const QString& path = p.pdf;
        if (!torlena::testing::makeSpecialFile(torlena::testing::SpecialFile(kind), QFile::encodeName(path).toStdString()))
            QSKIP("this process may not make a device node");
        const std::string before = torlena::testing::specialFileKind(QFile::encodeName(path).toStdString());
        QCOMPARE(printToPdf(&p.window, path),
                 QStringLiteral("No se puede guardar el archivo ventana.pdf: no es un archivo regular."));
        QCOMPARE(torlena::testing::specialFileKind(QFile::encodeName(path).toStdString()), before);
    }

    // Standard buttons and dialogs read in Spanish, whatever the system's language.
    void standardTextsAreSpanish()
    {
        QVERIFY(installSpanishTranslation());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Torlena"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("Aceptar"));
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sí"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
        // The file dialog's columns.
        QFileSystemModel files;
        QCOMPARE(files.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
        QCOMPARE(files.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tamaño"));
    }
};

QTEST_MAIN(CommonWidgetTest)
#include "common_widget_uitest.moc"
