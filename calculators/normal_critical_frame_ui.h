#pragma once
// What both canal calculators share as windows: the tool bar that prints or copies
// the window, message boxes for their messages, Enter to calculate and Escape to
// close, and results that go as soon as an input they came from is edited.
#include "app/common_widget.h"

#include <QDialog>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace torlena {

class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    // "botonimprimir" prints the window, "botoncopiar" copies it; other keys do nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // Messages go to message boxes unless a test hands in its own.
    void setMessages(Messages& messages) { messages_ = &messages; }

protected:
    // Lays the window out as the print/copy tool bar `Toolbar1` over `body()`, where the
    // window puts its controls.
    explicit CalculatorWindow(QWidget* parent);
    QVBoxLayout* body() const { return body_; }
    Messages& messages() { return *messages_; }
    // Fixes the size to the laid-out contents and centres the window on the screen.
    void finishLoad();

    // Creates Label<number> with its caption and the box Text<number> beside it, which
    // shows its value from the first character when not being edited; an input box
    // selects its whole text when it gets the focus.
    void addPair(int number, const QString& caption, bool input);
    QLabel* label(int number) const { return labels_.at(static_cast<size_t>(number)); }
    QLineEdit* text(int number) const { return texts_.at(static_cast<size_t>(number)); }
    // Columns of label and box pairs, each a list of box numbers, top-down.
    using PairColumns = std::vector<std::vector<int>>;
    // A frame of label and box pairs, one column per list of numbers.
    QGroupBox* pairsFrame(const QString& title, const char* name, const PairColumns& columns);
    // The boxes of the columns in reading order: each column top-down, left to right.
    std::vector<QWidget*> boxesDownColumns(const PairColumns& columns) const;
    // The calculate button `Command1` "&Calcular", the dialog's default: Enter in any
    // box presses it.
    QPushButton* createCalculateButton();
    // Any edit of these input boxes runs `clear`, which empties every result shown: no
    // result stands beside inputs it was not calculated from.
    void clearResultsOnEdit(std::initializer_list<int> inputs, const std::function<void()>& clear);

private:
    MessageBoxMessages boxMessages_;
    Messages* messages_;
    QVBoxLayout* body_;
    std::array<QLabel*, 15> labels_{};
    std::array<QLineEdit*, 15> texts_{};
};

} // namespace torlena
