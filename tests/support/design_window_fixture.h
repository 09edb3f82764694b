#pragma once
// A design window whose message boxes and file dialogs the test scripts, which tells
// every structure's design files apart as the program's windows do, and
// lookups of a window's menu items and labels by their names.
#include "app/session.h"
#include "design/structures/design_file_formats.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <cstddef>

namespace torlena::testing {

template <class Window>
struct ScriptedWindow {
    Session session;
    FakeMessages messages;
    ScriptedChooser chooser;
    Window window{session};

    ScriptedWindow()
    {
        window.setMessages(messages);
        window.setFileChooser(chooser);
        window.setDesignFileFormats(allDesignFileFormats());
    }
};

// Before New, Open or a close lets a changed design go, the window asks whether to save
// it. Runs `command` as a user who means to discard the design: the question, when the
// window asks it, is answered No and left out of the log, which keeps what the command
// itself shows.
template <class Window, class Command>
void discarding(const Window& window, FakeMessages& messages, Command command)
{
    const bool asks = window.changedSinceSaved();
    const size_t at = messages.log.size();
    if (asks)
        messages.choices.push_back(Messages::Answer::No);
    command();
    if (asks && messages.log.size() > at && messages.log[at].kind == FakeMessages::Kind::Ask)
        messages.log.erase(messages.log.begin() + static_cast<std::ptrdiff_t>(at));
}

inline QAction* item(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QLatin1String(name));
}

inline QLabel* label(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QLatin1String(name));
}

// A click on the chute window's up or down reach arrow (UpDown1).
inline void clickArrow(QWidget& window, bool up)
{
    QTest::mouseClick(window.findChild<QToolButton*>(up ? QStringLiteral("UpDown1Up") : QStringLiteral("UpDown1Down")),
                      Qt::LeftButton);
}

// Shows the window and waits until it is the active one.
inline void showActive(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace torlena::testing
