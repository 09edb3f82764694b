#pragma once
// A design window whose message boxes and file dialogs the test scripts, and
// lookups of a window's menu items and labels by their names.
#include "app/session.h"
#include "tests/support/fake_messages.h"
#include "tests/support/scripted_chooser.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWidget>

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
    }
};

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
