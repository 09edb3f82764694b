// The small-screen test's laptop, 1366 × 768, on an X server under a real window manager
// with its task bar. The manager draws the frame and tells its size only once the
// window is shown; a window placed by its inside then has its title bar above the
// screen's top edge, out of reach, and one sized for a guessed frame reaches over the
// task bar. The test starts its own virtual X server and manager and stops them.
#include "design/chute/chute_window.h"
#include "tests/support/design_window_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace torlena;
using namespace torlena::testing;

class SmallScreenWindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void chuteWindowKeepsItsWholeFrameInTheFreeArea()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->geometry(), QRect(0, 0, 1366, 768));
        // The manager's task bar takes its part of the screen.
        QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry() != screen->geometry(), 30000);
        const QRect available = screen->availableGeometry();

        ScriptedWindow<ChuteWindow> f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The frame, once the manager has put it around the window, as the window system
        // tells it.
        QWindow* handle = f.window.windowHandle();
        QTRY_VERIFY_WITH_TIMEOUT(handle->frameMargins().top() > 0, 30000);
        // The window is too tall for the screen: it takes the free area's height, and its
        // frame, title bar and bottom border alike, lies within the free area (above the
        // task bar) once the window has taken the frame's real size into account. A loaded
        // machine may take a while.
        const auto fills = [handle, available] {
            const QRect frame = handle->frameGeometry();
            return available.contains(frame) && frame.height() == available.height();
        };
        const auto where = [handle] {
            const QRect frame = handle->frameGeometry();
            return QStringLiteral("frame (%1, %2) to (%3, %4)")
                .arg(frame.left())
                .arg(frame.top())
                .arg(frame.right())
                .arg(frame.bottom());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(fills(), qPrintable(where()), 15000);
    }
};

namespace {

// A process of the test's own, stopped when the test ends.
struct Helper {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    ~Helper()
    {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }
};

} // namespace

int main(int argc, char* argv[])
{
    for (const char* tool : {"Xvfb", "icewm"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            qCritical("%s is missing (scripts/deps installs it)", tool);
            return 1;
        }
    }
    // The manager keeps its settings in a home of the test's own.
    QTemporaryDir home;
    Helper server, manager;
    // Xvfb picks a free display and writes its number.
    server.process->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
    if (!server.process->waitForReadyRead(20000))
        return 1;
    const QByteArray display = ':' + server.process->readLine().trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("HOME"), home.path());
    manager.process->setProcessEnvironment(environment);
    manager.process->start(QStringLiteral("icewm"), {});
    if (!manager.process->waitForStarted(10000))
        return 1;

    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication app(argc, argv);
        SmallScreenWindowManagerTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}

#include "small_screen_window_manager_uitest.moc"
