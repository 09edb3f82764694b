#include "app/common_widget.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace torlena;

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
