/*
 * A modal dialog lists a structure's cross-sections in an editable combo box and draws the chosen
 * one into p_. Its rulers go into picture1_ (distance) and picture2_ (elevation), all tied
 * together by pictures_. The constructor lays the controls out in twips through px and gives p_ a
 * 2 m window. Form_Load then fills the list with signals blocked, selects the first entry (which
 * draws it through currentIndexChanged) and draws the upstream section again. Every selection path
 * ends in drawSelectedSection, which draws by the combo's text; typing alone deselects and draws
 * nothing. selectionChanged_ tells a new pick from a repeated pick of the same entry.
 */
#include "sheets/cross_section_window.h"

#include "app/print_copy_toolbar_ui.h"
#include "app/session.h"
#include "app/twips.h"
#include "drawing/frame/canvas_widget.h"
#include "drawing/frame/legend_swatch_widget.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>

#include <exception>

namespace torlena {

namespace {

// Gives each structure its object name; the empty name is returned only for a value outside the
// three listed.
const char* formName(Structure structure)
{
    switch (structure) {
    case Structure::Chute: return "Form19";
    case Structure::InclinedDrop: return "Form20";
    case Structure::VerticalDrop: return "Form24";
    }
    return "";
}

// A 13 × 17 picture of an arrow pointing down (next) or up (previous).
QIcon arrowPicture(bool down)
{
    QPixmap pm(13, 17);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPolygonF arrow({{4.5, 1}, {8.5, 1}, {8.5, 9}, {12, 9}, {6.5, 16}, {1, 9}, {4.5, 9}});
    // Mirrored across the 17-pixel height (y → 17 − y), so the up arrow has the same outline.
    if (!down)
        arrow = QTransform(1, 0, 0, -1, 0, 17).map(arrow);
    p.drawPolygon(arrow);
    return QIcon(pm);
}

} // namespace

CrossSectionWindow::CrossSectionWindow(Session& session, Structure structure, QWidget* parent)
    : QDialog(parent), session_(session), structure_(structure),
      p_(int(kSectionPixelWidth), int(kSectionPixelHeight), palette().color(QPalette::Window)),
      picture1_(px(7515), px(615), palette().color(QPalette::Window)),
      picture2_(px(1095), px(4155), palette().color(QPalette::Window)),
      pictures_{p_, picture1_, picture2_, text_}
{
    setObjectName(formName(structure));
    setWindowTitle(QStringLiteral("Secciones Transversales"));
    setFont(WindowTextMeasures::drawingWindowFont());
    setFixedSize(px(8040), px(5550));

    toolbar_ = addPrintCopyToolBar(this, 16, QStringLiteral("Copiar Ventana al Portapapeles"),
                                   PrintCopyPictures::Windows,
                                   [this](const QString& key) { Toolbar1_ButtonClick(key); });
    toolbar_->setGeometry(0, 0, width(), px(360));

    auto* label1 = new QLabel(QStringLiteral("Sección Transversal:"), this);
    label1->setObjectName("Label1");
    label1->setGeometry(px(1740), px(420), px(1515) + 4, px(195) + 2);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    combo1_->setGeometry(px(3300), px(360), px(3075), px(315));
    combo1_->setEditable(true);
    // Typing, Enter included, never selects: no insertion, no completion, and no
    // look-up of a typed name among the entries.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setDuplicatesEnabled(true);
    combo1_->setCompleter(nullptr);
    // Shown before the list exists; Form_Load puts this text back after filling.
    combo1_->setEditText(QString::fromUtf8(kUpstreamSectionName));
    // Emitted for programmatic changes too, such as selectEntry and the arrows. The flag tells the
    // activated signal that follows a new pick that this drawing has already happened.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int) {
        selectionChanged_ = true;
        Combo1_Click();
    });
    // The user's pick of the entry already selected changes nothing but draws again.
    connect(combo1_, &QComboBox::activated, this, [this](int) {
        if (!selectionChanged_)
            Combo1_Click();
        selectionChanged_ = false;
    });
    // textEdited fires only for the user's typing, not for setEditText.
    connect(combo1_->lineEdit(), &QLineEdit::textEdited, this, &CrossSectionWindow::userEditedText);
    // Nor does finishing an edit (Enter, or the focus moving to an arrow) select the
    // entry the text names, as the list would by itself.
    QObject::disconnect(combo1_->lineEdit(), SIGNAL(editingFinished()), combo1_, nullptr);

    command1_ = new QPushButton(this);
    command1_->setObjectName("Command1");
    command1_->setGeometry(px(6420), px(360), px(255), px(315));
    command1_->setIcon(arrowPicture(true));
    command1_->setIconSize(QSize(13, 17));
    // Enter in the list's text must not press an arrow.
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &CrossSectionWindow::Command1_Click);
    command2_ = new QPushButton(this);
    command2_->setObjectName("Command2");
    command2_->setGeometry(px(6720), px(360), px(255), px(315));
    command2_->setIcon(arrowPicture(false));
    command2_->setIconSize(QSize(13, 17));
    command2_->setAutoDefault(false);
    connect(command2_, &QPushButton::clicked, this, &CrossSectionWindow::Command2_Click);
    pressFocusedButtonOnEnter(this);

    // The elevation ruler's widget, left of P.
    picture2Widget_ = new CanvasWidget(picture2_, this);
    picture2Widget_->setObjectName("Picture2");
    picture2Widget_->move(px(60), px(720));
    auto* image1 = new QLabel(picture2Widget_);
    image1->setObjectName("Image1");
    image1->setGeometry(px(60), px(1560) - 10, px(180), px(930) + 20);
    {
        // The caption Elevación(m), written from bottom to top.
        QPixmap caption(image1->size());
        caption.fill(Qt::transparent);
        QPainter p(&caption);
        QFont small = font();
        small.setPixelSize(10);
        p.setFont(small);
        // Moved to the bottom and turned a quarter counter-clockwise, so the text runs upwards.
        // The text rectangle therefore takes height and width swapped.
        p.translate(0, caption.height());
        p.rotate(-90);
        p.drawText(QRect(0, 0, caption.height(), caption.width()), Qt::AlignCenter,
                   QStringLiteral("Elevación(m)"));
        p.end();
        image1->setPixmap(caption);
    }

    pWidget_ = new CanvasWidget(p_, this, true);
    pWidget_->setObjectName("P");
    pWidget_->move(px(1140), px(705));

    // The legend: controls inside P that stay over the drawing and survive clearing.
    const QColor border = palette().color(QPalette::Dark);
    auto* shape2 = new LegendSwatch(pWidget_, border, Qt::NoBrush);
    shape2->setObjectName("Shape2");
    shape2->setGeometry(px(5820), px(120), px(855), px(975));
    QFont legendFont("Arial");
    legendFont.setStyleHint(QFont::SansSerif);
    legendFont.setPixelSize(9);  // 6.75 points at 96 pixels per inch
    auto* label8 = new QLabel(QStringLiteral("LEYENDA"), pWidget_);
    label8->setObjectName("Label8");
    label8->setFont(legendFont);
    label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label8->setGeometry(px(5820), px(150), px(855), px(255));
    auto* line1 = new LegendSwatch(pWidget_, border, QBrush(border));
    line1->setObjectName("Line1");
    // A rule one pixel high under the heading, spanning the legend box.
    line1->setGeometry(px(5820), px(345), px(6670) - px(5820), 1);
    struct Entry {
        const char* shape;
        const char* label;
        const char* text;
        int shapeTop, labelLeft, labelTop;
        QColor outline;
        QBrush fill;
    };
    QBrush hatch(QColor(128, 128, 128), Qt::DiagCrossPattern);
    // The water and critical-depth swatches use the colours drawSection draws them in.
    const Entry entries[] = {
        {"Shape3", "Label10", "Ynormal", 390, 6060, 360, QColor(0, 0, 255), QBrush(QColor(0, 255, 255))},
        {"Shape4", "Label9", "Canal", 630, 6120, 600, Qt::black, hatch},
        {"Shape6", "Label11", "Ycrítico", 870, 6105, 840, QColor(255, 0, 0), QBrush(QColor(255, 0, 0))},
    };
    for (const Entry& e : entries) {
        auto* swatch = new LegendSwatch(pWidget_, e.outline, e.fill);
        swatch->setObjectName(e.shape);
        swatch->setGeometry(px(5910), px(e.shapeTop), px(120), px(120));
        if (e.fill.style() == Qt::DiagCrossPattern) {
            // White under the hatch.
            auto* under = new LegendSwatch(pWidget_, e.outline, QBrush(Qt::white));
            under->setGeometry(swatch->geometry());
            // A later sibling stacks above earlier ones, so the hatched swatch is raised over the
            // white one created after it.
            swatch->raise();
        }
        auto* label = new QLabel(QString::fromUtf8(e.text), pWidget_);
        label->setObjectName(e.label);
        label->setFont(legendFont);
        label->move(px(e.labelLeft), px(e.labelTop));
        label->adjustSize();
    }

    picture1Widget_ = new CanvasWidget(picture1_, this);
    picture1Widget_->setObjectName("Picture1");
    picture1Widget_->move(px(420), px(4860));
    auto* label2 = new QLabel(QStringLiteral("Distancia(m)"), picture1Widget_);
    label2->setObjectName("Label2");
    label2->move(px(3720), px(360) - 1);
    label2->adjustSize();

    // Before its first fit P carries a window two metres wide, so that the first
    // label measurement is of the order of the drawings that follow.
    const double halfHeight = kSectionAspect;
    // ±aspect vertically for ±1 horizontally keeps the picture's proportions.
    p_.Scale(-1, halfHeight, 1, -halfHeight);

    Form_Load();
}

CrossSectionWindow::~CrossSectionWindow() = default;

void CrossSectionWindow::Form_Load()
{
    centerOnScreen(this);
    {
        // Filling an empty list selects nothing by itself and draws nothing.
        const QSignalBlocker block(combo1_);
        // Kept so that the upstream section's name is still shown after the list is filled.
        const QString initial = combo1_->currentText();
        for (const std::string& name : sectionNames(structure_, session_.state.chute, session_.state.upstream))
            combo1_->addItem(qs(name));
        // Adding the first item makes it current. Going back to −1 makes selectEntry(0) below a
        // real change, which emits currentIndexChanged and draws.
        combo1_->setCurrentIndex(-1);
        combo1_->setEditText(initial);
    }
    // With no entries both arrows stay disabled; only the upstream section is tried.
    const bool any = combo1_->count() > 0;
    command1_->setEnabled(any);
    command2_->setEnabled(any);
    if (any)
        selectEntry(0);
    // The first drawing fitted the window already, so this fit measures the label in that window.
    drawFirstSectionAgain();
}

void CrossSectionWindow::drawFirstSectionAgain()
{
    // Fitted once more to the upstream canal, in the window the first drawing left,
    // and drawn again there.
    try {
        // Empty when the structure has no such section; then only the pictures are refreshed.
        const auto upstream = sectionArguments(structure_, kUpstreamSectionName, session_.state);
        if (upstream) {
            // Fitting here and again inside drawSection means the last measurement of the label
            // happens in a window already fitted to this section.
            fitSectionWindow(session_.state.view, pictures_, upstream->BedElevation, upstream->WallHeight,
                             upstream->BottomWidth, upstream->SideSlope, upstream->LiningThickness);
            drawSection(session_.state.view, session_.state.Discharge, pictures_, *upstream);
        }
    } catch (const std::exception&) {
        p_.Cls();
    }
    refreshPictures();
}

void CrossSectionWindow::selectEntry(int i)
{
    combo1_->setCurrentIndex(i);
    // Cleared after currentIndexChanged has set it, so a later pick of this same entry draws
    // again.
    selectionChanged_ = false;
}

void CrossSectionWindow::Combo1_Click()
{
    drawSelectedSection();
}

void CrossSectionWindow::drawSelectedSection()
{
    try {
        // Uses the combo's text, which may have been typed rather than selected.
        drawNamedSection(structure_, ss(combo1_->currentText()), session_.state, pictures_);
    } catch (const SectionTooLarge& tooLarge) {
        // Said in the picture: the rulers alone would take seconds.
        p_.Cls();
        // A unit window with y upwards: the message starts 3% from the left and 55% up.
        p_.Scale(0, 1, 1, 0);
        p_.setCurrentX(0.03);
        p_.setCurrentY(0.55);
        p_.Print(tooLarge.what());
    } catch (const std::exception&) {
        p_.Cls();
    }
    refreshPictures();
}

void CrossSectionWindow::Command1_Click()
{
    const int n = combo1_->count();
    if (n == 0)
        return;
    const int i = combo1_->currentIndex();
    // From the last entry it wraps to the first. With nothing selected (−1), i + 1 gives the first
    // entry.
    if (i == n - 1) {
        selectEntry(0);
    } else {
        selectEntry(i + 1);
        combo1_->setEditText(combo1_->itemText(i + 1));
    }
    drawSelectedSection();
}

void CrossSectionWindow::Command2_Click()
{
    const int n = combo1_->count();
    if (n == 0)
        return;
    const int i = combo1_->currentIndex();
    // With no entry selected, previous goes to the last one.
    if (i <= 0) {
        selectEntry(n - 1);
    } else {
        selectEntry(i - 1);
        combo1_->setEditText(combo1_->itemText(i - 1));
    }
    drawSelectedSection();
}

void CrossSectionWindow::userEditedText(const QString& text)
{
    // A typed text leaves no entry selected, as in any list with a text field; it draws nothing.
    QLineEdit* edit = combo1_->lineEdit();
    // Saved because setting the text again moves the cursor.
    const int cursor = edit->cursorPosition();
    // Blocked so that deselecting does not emit currentIndexChanged and draw.
    const QSignalBlocker block(combo1_);
    combo1_->setCurrentIndex(-1);
    // Setting the index to −1 clears an editable combo's text, so the typed text is put back.
    combo1_->setEditText(text);
    edit->setCursorPosition(cursor);
}

void CrossSectionWindow::Toolbar1_ButtonClick(const QString& key)
{
    printOrCopyWindow(this, key, &session_.state.file);
}

void CrossSectionWindow::refreshPictures()
{
    pWidget_->update();
    picture1Widget_->update();
    picture2Widget_->update();
}

void CrossSectionWindow::showModal(Session& session, Structure structure, QWidget* parent)
{
    // Lives on the stack: exec blocks until the dialog closes, and the window is destroyed on
    // return.
    CrossSectionWindow window(session, structure, parent);
    window.exec();
}

} // namespace torlena
