#include "app/common_widget.h"
#include "app/pictures_ui.h"
#include "app/process_memory.h"
#include "app/session.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QEvent>
#include <clocale>
#include <csignal>
#include <memory>
#include <set>

namespace {

// Ends the program once each watched window has been painted. The start benchmark sets
// TORLENA_QUIT_WHEN_PAINTED to time a whole start against a bare Qt window's; nothing
// else reads it.
class QuitWhenPainted : public QObject {
public:
    explicit QuitWhenPainted(std::initializer_list<QWidget*> windows) : waiting_(windows.begin(), windows.end())
    {
        for (QWidget* w : windows)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && waiting_.erase(watched) > 0 && waiting_.empty())
            QCoreApplication::quit();
        return false;
    }

private:
    std::set<QObject*> waiting_;
};

} // namespace

int main(int argc, char* argv[])
{
    // A save over the file-size limit then fails with a message and removes its
    // temporary file, instead of the signal ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    torlena::keepFreedMemoryInProcess();
    QApplication app(argc, argv);
    // Numbers never follow the regional settings.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Torlena"));
    QApplication::setWindowIcon(torlena::pictures::programIcon());
    // Standard buttons and file dialogs speak Spanish like the rest of the program.
    torlena::installSpanishTranslation();

    torlena::Session session;
    torlena::MainWindow window(session);
    window.show();
    window.MDIForm_Load();
    std::unique_ptr<QuitWhenPainted> quit;
    if (qEnvironmentVariableIsSet("TORLENA_QUIT_WHEN_PAINTED"))
        quit = std::make_unique<QuitWhenPainted>(std::initializer_list<QWidget*>{&window, window.aboutWindow()});
    return app.exec();
}
