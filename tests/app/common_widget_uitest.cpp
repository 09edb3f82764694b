#include "app/common_widget.h"

#include <QClipboard>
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
};

QTEST_MAIN(CommonWidgetTest)
#include "common_widget_uitest.moc"
