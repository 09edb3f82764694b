// The design windows as the main window opens them: each names a design file of any
// other structure for what it is, as only the shell can tell it every structure's files.
#include "design/frame/design_window_frame_ui.h"
#include "shell/window_factory_ui.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace torlena;
using namespace torlena::testing;

class WindowFactoryTest : public QObject {
    Q_OBJECT
private slots:
    void designWindowsNameTheOtherStructuresFiles();
};

void WindowFactoryTest::designWindowsNameTheOtherStructuresFiles()
{
    struct Kind {
        Structure structure;
        const char* file;
        const char* name; // as the messages name it
    };
    const Kind kinds[] = {{Structure::Chute, "rapida.tch", "Rápida"},
                          {Structure::InclinedDrop, "caida.tdi", "Caída Inclinada"},
                          {Structure::VerticalDrop, "caida.tdv", "Caída Vertical"}};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto path = [&](const char* name) { return (folder.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(); };

    Session session;
    FakeMessages messages;
    ScriptedChooser chooser;
    std::vector<std::unique_ptr<DesignWindowFrame>> windows;
    for (const Kind& kind : kinds) {
        auto* window = dynamic_cast<DesignWindowFrame*>(createMainMenuWindow(kind.structure, session));
        QVERIFY2(window, kind.file);
        windows.emplace_back(window);
        window->setMessages(messages);
        window->setFileChooser(chooser);
        // Each window saves its new design, so that there is a file of each structure.
        chooser.answers = {path(kind.file)};
        window->Guardarcomo_Archivo();
        QCOMPARE(messages.texts(), std::vector<std::string>{});
    }
    for (size_t w = 0; w < windows.size(); ++w)
        for (const Kind& other : kinds) {
            if (&other == &kinds[w])
                continue;
            messages.log.clear();
            chooser.answers = {path(other.file)};
            windows[w]->OpenDesignFile();
            QCOMPARE(messages.texts(), std::vector<std::string>{std::string(other.file)
                                                                 + " es un archivo de diseño de " + other.name
                                                                 + ": ábralo en esa ventana."});
        }
}

QTEST_MAIN(WindowFactoryTest)
#include "window_factory_uitest.moc"
