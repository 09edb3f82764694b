#pragma once
// The tool bar of both canal calculators: print the window, copy its image.
class QToolBar;
class QWidget;

namespace torlena {

// A tool bar `Toolbar1` with the buttons "botonimprimir" and "botoncopiar": their
// actions carry the key as data and are named "Toolbar1_" + key. The window
// connects QToolBar::actionTriggered to its handler and puts the bar in its layout.
QToolBar* createCalculatorToolBar(QWidget* window);

} // namespace torlena
