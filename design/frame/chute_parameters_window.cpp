/*
 * Builds the parameter dialogs. ParameterWindow ties line edits, combo boxes and check boxes to
 * string and bool fields of the bound Session through accessor functions: each edit is pushed into
 * the model, and a stored refresher puts the model back into the widget. refresh runs every
 * refresher and then refreshOwn under a flag that stops those writes from echoing back as edits.
 * The paramui helpers make named widgets and paint two pictures, the transition-length formula and
 * the slope/K table. ChuteParametersWindow lays out the freeboard, transition and basin-length
 * tabs over session().basinDesignParameters, checks them on Accept and can restore default
 * factors.
 */
#include "design/frame/chute_parameters_window.h"

#include "app/common_widget.h"
#include "app/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace torlena {

// ---------------------------------------------------------------- ParameterWindow

ParameterWindow::ParameterWindow(QWidget* parent) : QDialog(parent)
{
    // Never unloaded while the program runs: the buttons and the close box hide it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    pressFocusedButtonOnEnter(this);
}

// Only the session's address is kept, so every later edit and refresh goes through it; the widgets
// are filled from it at once.
void ParameterWindow::bind(Session& session)
{
    session_ = &session;
    refresh();
}

void ParameterWindow::refresh()
{
    // Before bind there is no model to show, and the widgets are left as they are.
    if (!session_)
        return;
    // Putting the model into the widgets must not count as an edit or a click.
    refreshing_ = true;
    // The shared links are written first and the derived window's own widgets after, all while
    // refreshing_ is set.
    for (const auto& put : refreshers_)
        put();
    refreshOwn();
    refreshing_ = false;
}

void ParameterWindow::Form_Load()
{
    centerOnScreen(this);
}

// The accessor is called again on every edit and every refresh, so it reaches the session's field
// as it is at that moment rather than through a reference taken at link time.
void ParameterWindow::linkText(QLineEdit* box, std::function<std::string&()> field)
{
    connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
        // Edits made before bind, or made by refresh itself, are dropped; any other text goes into
        // the model as typed, and checking waits for Accept.
        if (!refreshing_ && session_)
            field() = ss(text);
    });
    refreshers_.push_back([box, field] {
        const QString text = qs(field());
        // Only a differing text is set, so a box that already matches keeps its cursor and
        // selection.
        if (box->text() != text)
            box->setText(text);
    });
}

void ParameterWindow::linkText(QComboBox* combo, std::function<std::string&()> field)
{
    // Picking an item and typing both change the edit text.
    connect(combo, &QComboBox::editTextChanged, this, [this, field](const QString& text) {
        if (!refreshing_ && session_)
            field() = ss(text);
    });
    refreshers_.push_back([combo, field] {
        const QString text = qs(field());
        if (combo->currentText() == text)
            return;
        // An exact list item is selected first, so the combo's index follows the model; if the
        // shown text still differs, for example because the text is not in the list, it is written
        // into the edit field directly.
        const int item = combo->findText(text, Qt::MatchExactly);
        if (item >= 0)
            combo->setCurrentIndex(item);
        if (combo->currentText() != text)
            combo->setEditText(text);
    });
}

void ParameterWindow::linkCheck(QCheckBox* check, std::function<bool&()> field)
{
    connect(check, &QCheckBox::toggled, this, [this, field](bool checked) {
        if (!refreshing_ && session_)
            field() = checked;
    });
    // Unlike the text links this always sets the box; toggled fires only on a real change, and
    // during refresh the flag drops it anyway.
    refreshers_.push_back([check, field] { check->setChecked(field()); });
}

// Edits are already in the session, so Accept only decides whether the window may close: any
// message from wrongValue is shown and the window stays open.
void ParameterWindow::Command1_Click()
{
    if (const std::optional<std::string> wrong = wrongValue()) {
        messages_->inform(*wrong);
        return;
    }
    hide();
}

// Puts the given tab widget above a right-aligned Accept and Cancel pair; call it once, after the
// tabs are filled, because it sizes the dialog.
void ParameterWindow::finishLayout(QWidget* tabs)
{
    auto* accept = new QPushButton(QStringLiteral("&Aceptar"), this);
    accept->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    // Neither button undoes anything, and Enter in a box does not close the window.
    for (QPushButton* button : {accept, cancel}) {
        button->setAutoDefault(false);
        // Each button gets 24 px beyond its size hint.
        button->setMinimumWidth(button->sizeHint().width() + 24);
    }
    connect(accept, &QPushButton::clicked, this, &ParameterWindow::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

// ---------------------------------------------------------------- building blocks

namespace paramui {

namespace {

// The blanks that follow this text in the label reserve the room that the formula picture is drawn
// over; kTransitionBlanks spaces set that width.
const QString kTransitionText = QStringLiteral("Longitud de Transición=");
constexpr int kTransitionBlanks = 19;

// One line of the formula: pieces of normal text and subscripts.
using Pieces = std::vector<std::pair<QString, bool>>;

// Adds each piece's advance in the font it uses, the same way drawPieces moves x, so measured and
// drawn widths agree.
int piecesWidth(const Pieces& pieces, const QFontMetrics& normal, const QFontMetrics& sub)
{
    int width = 0;
    for (const auto& [text, isSub] : pieces)
        width += isSub ? sub.horizontalAdvance(text) : normal.horizontalAdvance(text);
    return width;
}

// Subscripts are drawn subDrop pixels below the baseline in the smaller font, and each piece
// starts where the previous one ended.
void drawPieces(QPainter& painter, const Pieces& pieces, int x, int baseline, const QFont& normal,
                const QFont& sub, int subDrop)
{
    const QFontMetrics normalMetrics(normal);
    const QFontMetrics subMetrics(sub);
    for (const auto& [text, isSub] : pieces) {
        painter.setFont(isSub ? sub : normal);
        painter.drawText(x, isSub ? baseline + subDrop : baseline, text);
        x += isSub ? subMetrics.horizontalAdvance(text) : normalMetrics.horizontalAdvance(text);
    }
}

// Scales the point size, for example 10 pt by 0.7 to 7 pt.
QFont scaled(const QFont& font, double factor)
{
    QFont result = font;
    result.setPointSizeF(font.pointSizeF() * factor);
    return result;
}

} // namespace

// The object name lets the widget be found by name with findChild.
QLabel* namedLabel(const char* name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QGroupBox* namedFrame(const char* name, const QString& title)
{
    auto* frame = new QGroupBox(title);
    frame->setObjectName(QString::fromLatin1(name));
    return frame;
}

// The trailing stretch keeps the frames packed at the top of a taller page instead of spread out.
QWidget* tabPage(std::initializer_list<QWidget*> frames)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QWidget* frame : frames)
        layout->addWidget(frame);
    layout->addStretch();
    return page;
}

QLineEdit* numberBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    // The width is fixed at ten zeros in the box's own font, whatever the box holds.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    selectAllOnFocus(box);
    showValueFromFirstCharacter(box);
    return box;
}

QLabel* unitLabel(const char* name, const QString& text)
{
    QLabel* label = namedLabel(name, text);
    // Reserves the width of "Pulg." whatever unit is shown, so unit columns keep one width across
    // rows.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Pulg.")));
    return label;
}

// Draws (T₁ − T₂) over 2 tan Ø° as a centred fraction on a transparent pixmap.
QPixmap transitionFormulaPicture(const QFont& font, int maxWidth)
{
    const Pieces numerator = {{QStringLiteral("T"), false}, {QStringLiteral("1"), true},
                              {QStringLiteral(" \u2212 T"), false}, {QStringLiteral("2"), true}};
    const Pieces denominator = {{QStringLiteral("2 tan \u00D8\u00B0"), false}};

    // The largest size up to the label's own that fits over the blanks of the label.
    QFont normal = font;
    QFont sub = scaled(font, 0.7);
    int width = 0;
    // The size steps down by 0.05; if none fits, the last size tried is kept and the picture is
    // wider than maxWidth. For example, a formula 120 px wide at full size over 100 px of blanks
    // first fits near factor 0.8, where 96 px of text plus the 4 px margin make 100.
    for (double factor = 1.0; factor >= 0.6; factor -= 0.05) {
        normal = scaled(font, factor);
        sub = scaled(font, factor * 0.7);
        width = std::max(piecesWidth(numerator, QFontMetrics(normal), QFontMetrics(sub)),
                         piecesWidth(denominator, QFontMetrics(normal), QFontMetrics(sub))) + 4;
        if (width <= maxWidth)
            break;
    }
    const QFontMetrics metrics(normal);
    // Subscripts drop a third of the ascent, and the bar sits half that drop below the numerator's
    // full height so subscripts clear it. With ascent 12 and height 15: subDrop 4, bar at
    // 15+2+1=18, denominator baseline 18+2+12=32, and picture height 35.
    const int subDrop = metrics.ascent() / 3;
    const int numeratorBaseline = metrics.ascent();
    const int barY = metrics.height() + subDrop / 2 + 1;
    const int denominatorBaseline = barY + 2 + metrics.ascent();
    const int height = barY + 2 + metrics.height();

    QPixmap picture(width, height);
    // The transparent fill lets the label's background show through, and the pen takes the
    // palette's window text colour so the formula matches the label's text.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPalette().color(QPalette::WindowText));
    const int numeratorWidth = piecesWidth(numerator, metrics, QFontMetrics(sub));
    const int denominatorWidth = piecesWidth(denominator, metrics, QFontMetrics(sub));
    // The numerator and denominator are each centred on the picture's width; the bar leaves 1 px
    // at each end.
    drawPieces(painter, numerator, (width - numeratorWidth) / 2, numeratorBaseline, normal, sub, subDrop);
    painter.drawLine(1, barY, width - 2, barY);
    drawPieces(painter, denominator, (width - denominatorWidth) / 2, denominatorBaseline, normal, sub,
               subDrop);
    return picture;
}

// Paints a two-row table of side slope Z against the factor K from fixed text; nothing here is
// read from the session.
QPixmap trapezoidalFactorTablePicture(const QFont& font)
{
    const std::array<QString, 7> slopes = {QStringLiteral("Talud Z"), QStringLiteral("0"),
                                           QStringLiteral("0.5"), QStringLiteral("0.75"),
                                           QStringLiteral("1.0"), QStringLiteral("1.25"),
                                           QStringLiteral("1.5")};
    const std::array<QString, 7> factors = {QStringLiteral("K"), QStringLiteral("5"),
                                            QStringLiteral("7.9"), QStringLiteral("9.2"),
                                            QStringLiteral("10.6"), QStringLiteral("12.6"),
                                            QStringLiteral("15.0")};
    QFont header = font;
    header.setBold(true);
    const QFontMetrics metrics(font);
    const QFontMetrics headerMetrics(header);
    const int rowHeight = metrics.height() + 8;
    std::array<int, 7> columnWidth{};
    for (size_t c = 0; c < slopes.size(); ++c) {
        const QFontMetrics& m = c == 0 ? headerMetrics : metrics;
        // A column is as wide as the wider of its two cells plus 16 px, and the first column uses
        // the bold header metrics.
        columnWidth[c] = std::max(m.horizontalAdvance(slopes[c]), m.horizontalAdvance(factors[c])) + 16;
    }
    // Starting at 1 makes room for the right border: drawRect's right edge at width−1 falls just
    // past the last column. The height has the same extra pixel for the bottom border.
    int width = 1;
    for (int w : columnWidth)
        width += w;
    const int height = 2 * rowHeight + 1;

    QPixmap picture(width, height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(0, 0, columnWidth[0], height, QColor(0xE4, 0xE8, 0xEE));
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.drawLine(0, rowHeight, width - 1, rowHeight);
    int x = 0;
    for (size_t c = 0; c < slopes.size(); ++c) {
        // Column dividers are drawn in grey, the text in black, and the pen goes back to grey for
        // the next divider.
        if (c > 0)
            painter.drawLine(x, 0, x, height - 1);
        painter.setPen(Qt::black);
        painter.setFont(c == 0 ? header : font);
        painter.drawText(QRect(x, 0, columnWidth[c], rowHeight), Qt::AlignCenter, slopes[c]);
        painter.drawText(QRect(x, rowHeight, columnWidth[c], rowHeight), Qt::AlignCenter, factors[c]);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        x += columnWidth[c];
    }
    return picture;
}

QGroupBox* transitionFrame(QLineEdit* text9)
{
    // The formula picture is a child of Label14 placed over its blanks, so Label14 gets a fixed
    // size that keeps that placement valid.
    QGroupBox* frame = namedFrame("Frame3", QStringLiteral("Fórmula transición de entrada y salida:"));

    // The formula picture sits over the blank part of the label, before the ";".
    QLabel* label14 = namedLabel("Label14", kTransitionText + QString(kTransitionBlanks, QLatin1Char(' ')) +
                                                QStringLiteral(";"));
    const QFontMetrics metrics(frame->font());
    const int textWidth = metrics.horizontalAdvance(kTransitionText);
    const int blankWidth = metrics.horizontalAdvance(QString(kTransitionBlanks, QLatin1Char(' ')));
    const QPixmap formula = transitionFormulaPicture(frame->font(), blankWidth);
    // The label is as tall as the taller of its text and the formula, plus 4 px.
    const int height = std::max(metrics.height(), formula.height()) + 4;
    label14->setFixedSize(metrics.horizontalAdvance(label14->text()) + 2, height);
    label14->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* image1 = new QLabel(label14);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(formula);
    // The picture is centred over the blanks and vertically in the label; for example, text 150 px
    // wide, 80 px of blanks and a 70 px picture put it at x = 150 + 5 = 155.
    image1->setGeometry(textWidth + (blankWidth - formula.width()) / 2, (height - formula.height()) / 2,
                        formula.width(), formula.height());

    QLabel* label12 = namedLabel("Label12", QStringLiteral("Ø="));
    // A small raised "o" serves as the degree mark.
    QLabel* label13 = namedLabel("Label13", QStringLiteral("o"));
    QFont small = label13->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    label13->setFont(small);
    label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* angle = new QHBoxLayout;
    // Indents the angle row by the width of "Longitud de " in the frame's font.
    angle->addSpacing(metrics.horizontalAdvance(QStringLiteral("Longitud de ")));
    angle->addWidget(label12);
    angle->addWidget(text9);
    angle->addWidget(label13, 0, Qt::AlignTop);
    angle->addStretch();

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(label14);
    layout->addLayout(angle);
    return frame;
}

// The new check box is handed back through check1 so the caller can link it; text11 follows the
// check box in the row.
QGroupBox* blocksFrame(QLineEdit* text11, QCheckBox** check1)
{
    QGroupBox* frame = namedFrame("Frame4", QStringLiteral("Bloques u Obstáculos"));
    *check1 = new QCheckBox(QStringLiteral("Limitar altura mínima de Bloques en:"));
    (*check1)->setObjectName(QStringLiteral("Check1"));
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(*check1);
    layout->addWidget(text11);
    layout->addWidget(unitLabel("Label18", QStringLiteral("m")));
    layout->addStretch();
    return frame;
}

} // namespace paramui

// ---------------------------------------------------------------- Form2

using namespace paramui;

ChuteParametersWindow::ChuteParametersWindow(QWidget* parent) : ParameterWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Bordo Libre - Transición- Tanque Amortiguador"));

    // Builds an accessor that reaches session().basinDesignParameters when it is called, with the
    // pointer to member choosing the field, so the links work after any later bind.
    auto basinDesignParameters = [this](std::string BasinDesignParameters::*member) {
        return std::function<std::string&()>([this, member]() -> std::string& {
            return session().basinDesignParameters.*member;
        });
    };
    // Every box made this way is already linked both ways to its field.
    auto box = [&](const char* name, std::string BasinDesignParameters::*member) {
        QLineEdit* b = numberBox(name);
        linkText(b, basinDesignParameters(member));
        return b;
    };

    // Tab "Bordo Libre y Transición"
    label30_ = namedLabel("Label30", QString());
    QGroupBox* frame2 = namedFrame("Frame2", QStringLiteral("Bordo libre:"));
    auto* freeboards = new QGridLayout(frame2);
    const struct {
        QLabel* label;
        const char* box;
        std::string BasinDesignParameters::*member;
        const char* unit;
    } freeboardRows[] = {
        {namedLabel("Label3", QStringLiteral("En canal aguas arriba:")), "Text5", &BasinDesignParameters::freeboardUpstream,
         "Label29"},
        {label30_, "Text6", &BasinDesignParameters::freeboardSlopingChannel, "Label31"},
        {namedLabel("Label45", QStringLiteral("En poza de disipación:")), "Text7", &BasinDesignParameters::freeboardBasin,
         "Label46"},
        {namedLabel("Label65", QStringLiteral("En canal aguas abajo:")), "Text8", &BasinDesignParameters::freeboardDownstream,
         "Label66"},
    };
    int row = 0;
    for (const auto& r : freeboardRows) {
        freeboards->addWidget(r.label, row, 0);
        freeboards->addWidget(box(r.box, r.member), row, 1);
        freeboards->addWidget(unitLabel(r.unit, QStringLiteral("m")), row, 2);
        ++row;
    }
    freeboards->setColumnStretch(3, 1);
    // Column 0 is at least as wide as kRampChannelFreeboardLabel in label30_'s font, plus 8 px,
    // whatever caption refreshOwn puts there.
    freeboards->setColumnMinimumWidth(0, label30_->fontMetrics().horizontalAdvance(
                                             QString::fromUtf8(kRampChannelFreeboardLabel)) + 8);

    QWidget* freeboardTab = tabPage({frame2, transitionFrame(box("Text9", &BasinDesignParameters::transitionAngle))});

    // Tab "Tanque Amortiguador"
    QGroupBox* frame1 = namedFrame("Frame1", QStringLiteral("Longitud de Tanque ó Poza (LB)"));
    auto* factors = new QGridLayout(frame1);
    factors->setHorizontalSpacing(10);
    const struct {
        const char* formulaName;
        const char* formula;
        const char* box; // none for the fixed SAF formula
        std::string BasinDesignParameters::*member;
        const char* typeName;
        const char* type;
    } factorRows[] = {
        {"Label1", "LB= K (Y2 - Y1);     K=", "Text1", &BasinDesignParameters::lengthFactorRectangular, "Label2",
         "Tanque Rectangular Sin Obstáculos"},
        {"Label4", "LB= K (Y2);            K=", "Text2", &BasinDesignParameters::lengthFactorUsbrI, "Label5",
         "Tanque USBR - 1"},
        {"Label6", "LB= K (Y2);            K=", "Text3", &BasinDesignParameters::lengthFactorUsbrII, "Label7",
         "Tanque USBR - 2"},
        {"Label8", "LB= K (Y2);            K=", "Text4", &BasinDesignParameters::lengthFactorUsbrIII, "Label9",
         "Tanque USBR - 3"},
        {"Label10", "LB= 4.5 (Y2)/F^0.76", nullptr, nullptr, "Label11", "Tanque SAF"},
        {"Label16", "LB= K (Y2 - Y1);     K=", "Text10", &BasinDesignParameters::lengthFactorTrapezoidal, "Label15",
         "Tanque Trapezoidal Sin Obstáculos"},
    };
    row = 0;
    // A row without a box leaves column 1 empty, and its formula has no factor to edit.
    for (const auto& r : factorRows) {
        factors->addWidget(namedLabel(r.formulaName, QString::fromUtf8(r.formula)), row, 0);
        if (r.box)
            factors->addWidget(box(r.box, r.member), row, 1);
        factors->addWidget(namedLabel(r.typeName, QString::fromUtf8(r.type)), row, 2);
        ++row;
    }
    factors->setColumnStretch(3, 1);

    auto* image2 = new QLabel;
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(trapezoidalFactorTablePicture(frame1->font()));
    auto* defaults = new QPushButton(QStringLiteral("Valores predeterminados"));
    defaults->setObjectName(QStringLiteral("Command3"));
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &ChuteParametersWindow::Command3_Click);
    auto* guide = new QHBoxLayout;
    guide->addWidget(image2, 0, Qt::AlignBottom);
    guide->addSpacing(16);
    guide->addStretch();
    guide->addWidget(defaults, 0, Qt::AlignBottom);
    // After the loop, row is one past the last factor row, so the picture and the defaults button
    // span all four columns below the factors.
    factors->addLayout(guide, row, 0, 1, 4);
    // The row is held at the table picture's height plus 12 px.
    factors->setRowMinimumHeight(row, image2->pixmap().height() + 12);

    // blocksFrame sets check1 while the tab is built, so linkCheck must come after this line.
    QCheckBox* check1 = nullptr;
    QWidget* basinTab = tabPage({frame1, blocksFrame(box("Text11", &BasinDesignParameters::minBlockHeight), &check1)});
    linkCheck(check1, [this]() -> bool& { return session().basinDesignParameters.minBlockHeightLimited; });

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(freeboardTab, QStringLiteral("Bordo Libre y Transición"));
    tabs->addTab(basinTab, QStringLiteral("&Tanque Amortiguador"));
    // The tabs are complete here, so the dialog's fixed size is taken from their full content.
    finishLayout(tabs);
}

// Any message returned stops Accept from closing the window.
std::optional<std::string> ChuteParametersWindow::wrongValue()
{
    return checkBasinDesignParameters(session().basinDesignParameters);
}

// Changes the session directly, then refreshes so every linked box shows the restored values
// without the writes counting as edits.
void ChuteParametersWindow::Command3_Click()
{
    session().basinDesignParameters.restoreDefaultFactors();
    refresh();
}

// label30_ is the only widget here not linked to a field, so its caption is set on every refresh.
void ChuteParametersWindow::refreshOwn()
{
    label30_->setText(qs(session().basinDesignParameters.slopingChannelFreeboardCaption));
}

} // namespace torlena
