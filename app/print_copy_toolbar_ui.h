#pragma once
// The tool bar Toolbar1 of the windows that print or copy themselves (the calculators,
// the result sheets and the basin sheets): "botonimprimir" prints the window and
// "botoncopiar" copies it. Each button carries its key as its object name.
#include <QString>

#include <functional>

class QToolBar;
class QWidget;

namespace torlena {

// The buttons' two looks: a printer and two overlapping pages, or a printer and two
// overlapping windows drawn to the icon size (as the design windows' tool bar has them).
enum class PrintCopyPictures { Pages, Windows };

// Adds the tool bar to `window`; a click hands the button's key to `clicked`. The
// sheets differ in the icon size and the copy button's tool tip.
QToolBar* addPrintCopyToolBar(QWidget* window, int iconSize, const QString& copyTip, PrintCopyPictures look,
                              std::function<void(const QString&)> clicked);

} // namespace torlena
