// A bare Qt window of the size given (width and height in pixels), shown and painted
// once, after which the program ends: what a whole start of the program is compared with.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <string>

namespace {

class BareWindow : public QWidget {
protected:
    bool event(QEvent* e) override
    {
        const bool handled = QWidget::event(e);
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
    if (argc == 3)
        window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    window.show();
    return app.exec();
}
