/*
 * Builds the frame that both canal calculators share: the constructor puts the print/copy tool bar
 * over a vertical body layout, a subclass then creates numbered label and box pairs with addPair,
 * arranges them in frames with pairsFrame, and ends with finishLoad. Labels and boxes live in two
 * arrays indexed by their control number, so addPair must run for a number before label, text,
 * pairsFrame or boxesDownColumns use it.
 */
#include "calculators/normal_critical_frame_ui.h"

#include "app/print_copy_toolbar_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace torlena {


CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QDialog(parent), boxMessages_(this), messages_(&boxMessages_)
{
    // Every tool bar click is passed on with its key to Toolbar1_ButtonClick.
    QToolBar* bar = addPrintCopyToolBar(this, 24, QStringLiteral("Copiar ventana activa al portapapeles"),
                                        PrintCopyPictures::Pages,
                                        [this](const QString& key) { Toolbar1_ButtonClick(key); });

    body_ = new QVBoxLayout(this);
    // As the layout's menu bar the tool bar stays above everything later added to the body.
    body_->setMenuBar(bar);
    pressFocusedButtonOnEnter(this);
}

void CalculatorWindow::finishLoad()
{
    // Run after all controls are in place: the window takes the size of its laid-out contents and
    // cannot be resized.
    body_->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerOnScreen(this);
}

void CalculatorWindow::addPair(int number, const QString& caption, bool input)
{
    const size_t i = static_cast<size_t>(number);
    // at() throws for a number outside 0 to 14, so the plain indexing that follows stays within
    // the arrays.
    labels_.at(i) = new QLabel(caption, this);
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(number));
    texts_[i] = new QLineEdit(this);
    texts_[i]->setObjectName(QStringLiteral("Text%1").arg(number));
    texts_[i]->setFixedWidth(90);
    labels_[i]->setBuddy(texts_[i]);
    showValueFromFirstCharacter(texts_[i]);
    if (input)
        selectAllOnFocus(texts_[i]);
}

QGroupBox* CalculatorWindow::pairsFrame(const QString& title, const char* name, const PairColumns& columns)
{
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(frame);
    int column = 0;
    for (const auto& numbers : columns) {
        // With columns {{6, 12, 9, 10, 11}, {7, 8, 13, 14}} the first pairs go to grid columns 0
        // and 1, column 2 becomes the 24-pixel gap, the second pairs go to 3 and 4, and column 5
        // takes the stretch.
        if (column > 0)
            grid->setColumnMinimumWidth(column++, 24); // gap between two columns of pairs
        int row = 0;
        for (int number : numbers) {
            grid->addWidget(label(number), row, column);
            grid->addWidget(text(number), row++, column + 1);
        }
        column += 2;
    }
    grid->setColumnStretch(column, 1);
    return frame;
}

std::vector<QWidget*> CalculatorWindow::boxesDownColumns(const PairColumns& columns) const
{
    std::vector<QWidget*> boxes;
    for (const std::vector<int>& column : columns)
        for (int number : column)
            boxes.push_back(text(number));
    return boxes;
}

QPushButton* CalculatorWindow::createCalculateButton()
{
    auto* button = new QPushButton(QStringLiteral("&Calcular"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setAutoDefault(false);
    // Without auto-default no other button becomes the default when it takes the focus, so Enter
    // keeps pressing this one.
    button->setDefault(true);
    return button;
}

void CalculatorWindow::clearResultsOnEdit(std::initializer_list<int> inputs, const std::function<void()>& clear)
{
    // textChanged fires for any change of the text, also one made by code.
    for (int number : inputs)
        connect(text(number), &QLineEdit::textChanged, this, clear);
}

void CalculatorWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key);
}

} // namespace torlena
