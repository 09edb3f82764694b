#pragma once
// The tool bar Toolbar1 of the result sheets: "botonimprimir" prints the window and
// "botoncopiar" copies it, each with its picture and tool tip.
#include <QString>

#include <functional>

class QToolBar;
class QWidget;

namespace torlena {

// Adds the tool bar to `window`; a click hands the button's key to `clicked`.
QToolBar* addSheetToolBar(QWidget* window, int iconSize, const QString& copyTip,
                          std::function<void(const QString&)> clicked);

} // namespace torlena
