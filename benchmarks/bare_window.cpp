// A bare Qt window of the size given (width and height in pixels) that shows the texts
// given after them, each "menu:" text as a menu title of its menu bar and each "tool:"
// text as a button of a tool bar with its text under the button, shown and painted once,
// after which the program ends: what a whole start of the program is compared with. The
// texts make it load the fonts the program's first window needs to show its own.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <string>

namespace {

class BareWindow : public QMainWindow {
protected:
    bool event(QEvent* e) override
    {
        const bool handled = QMainWindow::event(e);
        if (e->type() == QEvent::Paint)
            QCoreApplication::quit();
        return handled;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    if (argc >= 3)
        window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    QToolBar* tools = nullptr;
    for (int i = 3; i < argc; ++i) {
        const QString text = QString::fromUtf8(argv[i]);
        if (text.startsWith(QLatin1String("menu:"))) {
            window.menuBar()->addMenu(text.mid(5));
        } else if (text.startsWith(QLatin1String("tool:"))) {
            if (!tools) {
                tools = window.addToolBar(QString());
                tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            }
            tools->addAction(text.mid(5));
        }
    }
    window.show();
    return app.exec();
}
