/*
 * Builds a dialog base for the calculator windows: a tool bar with two drawn buttons, a vertical
 * body layout, numbered label and text pairs, group boxes that set those pairs in columns, and a
 * calculate button. The constructor creates the bar and body_, and each bar click passes the
 * button's key to Toolbar1_ButtonClick. addPair must run for a number before pairsFrame places it.
 * finishLoad comes after all widgets are added, since it freezes the size from the layout and then
 * centres the window.
 */
#include "app/normal_critical_frame_ui.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

namespace torlena {

namespace {

// Paints onto a transparent 24×24 pixmap, matching the bar's icon size, with antialiasing, so each
// icon is only its drawing callback.
QIcon drawnIcon(const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return QIcon(pm);
}

QIcon printerIcon()
{
    return drawnIcon([](QPainter& p) {
        // Coordinates end in .5 so that 1-pixel outlines fall on pixel centres and stay sharp.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7.5, 2.5, 9, 8));      // sheet going in
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2); // body
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 15.5, 11, 6));    // printed sheet
        p.setPen(QColor(40, 160, 40));
        p.drawPoint(QPointF(18.5, 12.5));
    });
}

QIcon copyIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(3.5, 2.5, 11, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9.5, 7.5, 11, 14));
        p.setPen(QColor(110, 110, 110));
        // Draws text lines at y = 11.5, 14.5 and 17.5 (the next, 20.5, fails the test) across the
        // front sheet.
        for (double y = 11.5; y < 20; y += 3)
            p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
    });
}

} // namespace

// messages_ starts out pointing at the dialog's own boxMessages_.
CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QDialog(parent), boxMessages_(this), messages_(&boxMessages_)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(24, 24));
    struct Button {
        const char* key;
        QString tip;
        QIcon icon;
    };
    // Each key is used twice: as the action's object-name suffix ("Toolbar1_botonimprimir") and as
    // the action's data, which the click handler receives.
    const Button buttons[] = {
        {"botonimprimir", QStringLiteral("Imprimir ventana activa"), printerIcon()},
        {"botoncopiar", QStringLiteral("Copiar ventana activa al portapapeles"), copyIcon()},
    };
    for (const Button& b : buttons) {
        QAction* action = bar->addAction(b.icon, b.tip);
        action->setObjectName(QStringLiteral("Toolbar1_") + QLatin1String(b.key));
        action->setData(QString::fromLatin1(b.key));
        action->setToolTip(b.tip);
    }
    // One connection serves both buttons; the handler tells them apart by the key in the action's
    // data.
    connect(bar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { Toolbar1_ButtonClick(action->data().toString()); });

    body_ = new QVBoxLayout(this);
    // setMenuBar puts the bar above everything later added to body_.
    body_->setMenuBar(bar);
}

void CalculatorWindow::finishLoad()
{
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized; centring
    // needs that final size, so it comes last.
    body_->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerOnScreen(this);
}

void CalculatorWindow::addPair(int number, const QString& caption, bool input)
{
    // The number is both the array index and the object-name suffix (3 gives "Label3" and
    // "Text3"); only the first access is bounds-checked, and it throws for an index outside
    // labels_.
    const size_t i = static_cast<size_t>(number);
    labels_.at(i) = new QLabel(caption, this);
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(number));
    texts_[i] = new QLineEdit(this);
    texts_[i]->setObjectName(QStringLiteral("Text%1").arg(number));
    texts_[i]->setFixedWidth(90);
    // The buddy lets the label's mnemonic move focus to its box.
    labels_[i]->setBuddy(texts_[i]);
    if (input)
        selectAllOnFocus(texts_[i]);
}

// Each inner list is one column of pairs, label then box. For {{1,2},{3}}: pairs 1 and 2 fill
// columns 0–1; column 2 is a 24-pixel gap; pair 3 sits in columns 3–4; column 5 stretches and
// pushes the pairs left.
QGroupBox* CalculatorWindow::pairsFrame(const QString& title, const char* name,
                                        std::initializer_list<std::initializer_list<int>> columns)
{
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(frame);
    int column = 0;
    for (const auto& numbers : columns) {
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

QPushButton* CalculatorWindow::createCalculateButton()
{
    auto* button = new QPushButton(QStringLiteral("&Calcular"), this);
    button->setObjectName(QStringLiteral("Command1"));
    // Otherwise the button would become the default when focused, and Return in the dialog would
    // press it.
    button->setAutoDefault(false);
    return button;
}

void CalculatorWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject, and so close, the dialog on Escape; ignoring the event keeps it open
    // and passes the key to the parent.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace torlena
