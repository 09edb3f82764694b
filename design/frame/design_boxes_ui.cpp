/*
 * Builds the Qt widgets that design windows share. NumberedBoxes::make creates each numbered box,
 * sizes it from kLongestBoxValue and records it under its number, and buildCanalFrame calls it for
 * the eight canal boxes it lays out in a grid. sketchRow instead places an already made box at
 * fixed coordinates on a sketch, with its caption and unit. buildControlSection stacks the
 * control-section frame and the warning label in one grid cell, so hiding one and showing the
 * other swaps them in place.
 */
#include "design/frame/design_boxes_ui.h"

#include "app/pictures_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace torlena {

QLineEdit* NumberedBoxes::make(int number, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("Text%1").arg(number));
    // Polishing first applies the style's font and margins, which boxWidthShowing measures
    // against.
    box->ensurePolished();
    const int width = boxWidthShowing(box, kLongestBoxValue);
    box->setFixedWidth(width);
    // The height is set now as well, so a box that sketchRow places by coordinates has its final
    // size before any layout runs.
    box->resize(width, box->sizeHint().height());
    showValueFromFirstCharacter(box);
    // A greyed box shows the button face, as the rest of the window does.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
    // at throws std::out_of_range for a number above 27; making the same number twice replaces the
    // pointer kept for it.
    boxes_.at(static_cast<size_t>(number)) = box;
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const char* name, const QString& tip)
{
    auto* label = new QLabel(text, parent);
    // A null name leaves the object name unset, and an empty tip sets no tool tip.
    if (name)
        label->setObjectName(QLatin1String(name));
    if (!tip.isEmpty())
        label->setToolTip(tip);
    return label;
}

QGroupBox* titledFrame(QWidget* parent, const QString& title, const char* name)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QGridLayout* inputGrid(QGroupBox* frame)
{
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    return grid;
}

QLabel* sketchRow(QWidget* sketch, QLineEdit* box, QPoint at, const QString& caption, const QString& tip,
                  const QString& unit, const char* captionName)
{
    // The box keeps the width make gave it and takes its hinted height.
    box->setGeometry(at.x(), at.y(), box->width(), box->sizeHint().height());
    QLabel* label = makeLabel(sketch, caption, captionName, tip);
    label->adjustSize();
    // The caption ends 4 pixels left of the box and is centred on the box's height. For example, a
    // 22-pixel box and a 16-pixel caption put the caption 3 pixels below at.y().
    label->move(at.x() - 4 - label->width(), at.y() + (box->height() - label->height()) / 2);
    if (!unit.isEmpty()) {
        QLabel* u = makeLabel(sketch, unit);
        u->adjustSize();
        // The unit starts 4 pixels right of the box, on the caption's line.
        u->move(at.x() + box->width() + 4, label->y());
    }
    return label;
}

QPushButton* widthButton(QWidget* parent, const char* name, const QString& tip, int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(pictures::suggestWidth(QSize(16, 16))));
    button->setToolTip(tip);
    // Not auto-default, so the button never becomes the dialog's default button, and Enter in a
    // box does not press it.
    button->setAutoDefault(false);
    button->setFixedSize(26, height);
    return button;
}

QGroupBox* buildCanalFrame(QWidget* parent, NumberedBoxes& boxes, const QString& slopeCaption,
                           const QString& slopeTip)
{
    QGroupBox* frame = titledFrame(parent, QStringLiteral("Ingresar datos de canal :"), "Frame5");
    QGridLayout* grid = inputGrid(frame);
    grid->addWidget(makeLabel(frame, QStringLiteral("Aguas arriba:")), 0, 1, 1, 2);
    grid->addWidget(makeLabel(frame, QStringLiteral("Aguas abajo:")), 0, 4, 1, 2);
    struct Row {
        QString caption;
        QString tip;
        int upstream;
        int downstream;
        QString unit;
    };
    // Each row names the box numbers of its upstream and downstream columns; only the width and
    // slope rows carry a unit.
    const Row rows[] = {
        {QStringLiteral("Ancho de base(b):"), QStringLiteral("Ancho de fondo del canal"), 6, 16, QStringLiteral("m")},
        {QStringLiteral("Talud(Z):"), QStringLiteral("Talud lateral del canal, zH:1V"), 7, 18, QString()},
        {QStringLiteral("Rugosidad(n):"), QStringLiteral("n de Manning para el canal"), 8, 19, QString()},
        {slopeCaption, slopeTip, 9, 20, QStringLiteral("m/m")},
    };
    // Data rows start at 1, under the two column headings of row 0, each of which spans a box
    // column and its unit column.
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(makeLabel(frame, row.caption, nullptr, row.tip), r, 0);
        grid->addWidget(boxes.make(row.upstream, frame), r, 1);
        grid->addWidget(boxes.make(row.downstream, frame), r, 4);
        if (!row.unit.isEmpty()) {
            grid->addWidget(makeLabel(frame, row.unit), r, 2);
            grid->addWidget(makeLabel(frame, row.unit), r, 5);
        }
        ++r;
    }
    // Columns are 0 caption, 1 and 2 upstream box and unit, 3 a 10-pixel gap, 4 and 5 downstream
    // box and unit. The minimum widths keep the unit columns as wide in rows that have no unit.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(3, 10);
    grid->setColumnMinimumWidth(5, 24);
    return frame;
}

ControlSection buildControlSection(QWidget* parent, const char* riseName,
                                   std::initializer_list<CaptionSymbol> symbols)
{
    ControlSection s;
    s.area = new QWidget(parent);
    auto* stack = new QGridLayout(s.area);
    stack->setContentsMargins(0, 0, 0, 0);

    s.frame1 = titledFrame(s.area, QStringLiteral("Sección de control:"), "Frame1");
    QSizePolicy policy = s.frame1->sizePolicy();
    // Retaining the size keeps the frame's room in the layout while it is hidden, so the area does
    // not shrink when Label41 takes its place.
    policy.setRetainSizeWhenHidden(true);
    s.frame1->setSizePolicy(policy);
    auto* row = new QHBoxLayout(s.frame1);
    s.caption = makeLabel(s.frame1, QStringLiteral("Sobre elevación(     ):"));
    // The symbols stand side by side, centred in the blanks of the caption.
    const QFontMetrics metrics(s.caption->font());
    const int gapStart = metrics.horizontalAdvance(QStringLiteral("Sobre elevación("));
    const int gapWidth = metrics.horizontalAdvance(QStringLiteral("     "));
    QList<QLabel*> placed;
    int symbolsWidth = 0;
    for (const CaptionSymbol& symbol : symbols) {
        QLabel* label = makeLabel(s.caption, QString::fromUtf8(symbol.text), symbol.name);
        label->adjustSize();
        symbolsWidth += label->width();
        placed << label;
    }
    // The symbols together are centred in the gap. A gap starting at 100 and 20 wide, with symbols
    // 14 wide in all, puts the first symbol at 103.
    int x = gapStart + (gapWidth - symbolsWidth) / 2;
    for (QLabel* label : placed) {
        // Every symbol is centred vertically by the first symbol's height; an empty list places
        // none, so front() is never reached.
        label->move(x, (s.caption->sizeHint().height() - placed.front()->height()) / 2);
        x += label->width();
    }
    row->addWidget(s.caption);
    s.rise = makeLabel(s.frame1, QString(), riseName);
    row->addWidget(s.rise);
    s.unit = makeLabel(s.frame1, QStringLiteral("m"));
    row->addWidget(s.unit);
    row->addStretch(1);
    stack->addWidget(s.frame1, 0, 0);

    // Label41 goes into the same cell after the frame, so it lies over it.
    s.label41 = makeLabel(s.area, QString(), "Label41");
    QPalette blue = s.label41->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    s.label41->setPalette(blue);
    s.label41->setWordWrap(true);
    s.label41->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(s.label41, 0, 0);
    return s;
}

} // namespace torlena
