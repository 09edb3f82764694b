#pragma once
// A design window of any structure, opened by the name a test table gives it ("chute",
// "inclined", "vertical"), with its scripted messages and file dialogs.
#include "design/chute/chute_window.h"
#include "design/inclined_drop/inclined_drop_window.h"
#include "design/vertical_drop/vertical_drop_window.h"
#include "tests/support/design_window_fixture.h"

#include <QLineEdit>
#include <QString>

#include <memory>

namespace torlena::testing {

struct AnyDesignWindow {
    virtual ~AnyDesignWindow() = default;
    virtual QWidget& widget() = 0;
    virtual FakeMessages& messages() = 0;
    virtual QLineEdit* box(int number) = 0;
};

template <class Window>
struct OpenedDesignWindow : AnyDesignWindow {
    ScriptedWindow<Window> f;
    QWidget& widget() override { return f.window; }
    FakeMessages& messages() override { return f.messages; }
    QLineEdit* box(int number) override { return f.window.box(number); }
};

inline std::unique_ptr<AnyDesignWindow> openDesignWindow(const QString& kind)
{
    if (kind == QLatin1String("chute"))
        return std::make_unique<OpenedDesignWindow<ChuteWindow>>();
    if (kind == QLatin1String("inclined"))
        return std::make_unique<OpenedDesignWindow<InclinedDropWindow>>();
    return std::make_unique<OpenedDesignWindow<VerticalDropWindow>>();
}

} // namespace torlena::testing
