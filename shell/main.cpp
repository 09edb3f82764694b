#include "app/common_widget.h"
#include "app/pictures_ui.h"
#include "app/session.h"
#include "shell/main_window.h"

#include <QApplication>
#include <clocale>
#include <csignal>

int main(int argc, char* argv[])
{
    // A save over the file-size limit then fails with a message and removes its
    // temporary file, instead of the signal ending the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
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
    return app.exec();
}
