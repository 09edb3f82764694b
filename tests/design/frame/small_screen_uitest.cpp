// The design windows on a laptop's 1366 × 768 screen: each is no wider than the
// screen; a window that does not fit opens at the free area's size with its controls in
// a scroll area; every box can be scrolled into view and the status bar, which carries
// the suggested widths, stays on screen.
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace torlena;
using namespace torlena::testing;

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Its boxes as wide as their longest values, each design window is still no wider
    // than the laptop's screen: its controls scroll up and down only.
    void everyDesignWindowFitsTheScreensWidth()
    {
        ScriptedWindow<ChuteWindow> chute;
        ScriptedWindow<InclinedDropWindow> inclined;
        ScriptedWindow<VerticalDropWindow> vertical;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* w : std::initializer_list<QWidget*>{&chute.window, &inclined.window, &vertical.window}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY2(w->frameGeometry().width() <= available.width(), qPrintable(w->objectName()));
            auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("bodyScrollArea"));
            QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(), qPrintable(w->objectName()));
            w->hide();
        }
    }

    void chuteWindowFitsAndEveryBoxIsReachable()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry().size(), QSize(1366, 720));
        ScriptedWindow<ChuteWindow> f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QRect available = screen->availableGeometry();
        QVERIFY(available.contains(f.window.frameGeometry()));

        auto* scroll = f.window.findChild<QScrollArea*>(QStringLiteral("bodyScrollArea"));
        QVERIFY(scroll);
        // The body is taller than the room it has: it scrolls.
        QVERIFY(scroll->widget()->height() > scroll->viewport()->height());
        auto* status = f.window.findChild<QStatusBar*>(QStringLiteral("sbStatusBar"));
        QVERIFY(status->isVisible());
        QVERIFY(f.window.rect().contains(QRect(status->mapTo(&f.window, QPoint(0, 0)), status->size())));

        // Every box, the last in the tab order (reach 3's elevation) included, can be
        // brought into view and typed into.
        const QRect view(scroll->viewport()->mapTo(&f.window, QPoint(0, 0)), scroll->viewport()->size());
        for (int number : {25, 5, 14, 27, 20, 23, 24}) {
            QLineEdit* box = f.window.box(number);
            scroll->ensureWidgetVisible(box);
            const QRect at(box->mapTo(&f.window, QPoint(0, 0)), box->size());
            QVERIFY2(view.contains(at), qPrintable(box->objectName()));
        }
        QLineEdit* last = f.window.box(27);
        f.window.box(17)->setText(QStringLiteral("3"));
        f.session.state.chute.ReachCount = 3;
        last->setEnabled(true);
        last->setFocus();
        QTest::keyClicks(last, QStringLiteral("95.5"));
        QCOMPARE(last->text(), QStringLiteral("95.5"));
    }
};

int main(int argc, char* argv[])
{
    // A virtual screen of a laptop's size, whatever the test environment gives. The
    // virtual screen has no task bar, so it is 1366 × 768 less a 48-pixel task bar: the
    // free area the program gets on such a laptop.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 720,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "small_screen_uitest.moc"
