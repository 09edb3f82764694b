/*
 * Builds the vertical drop's three-tab parameter window, whose boxes read and write fields of
 * session().verticalDropParameters through linkText and linkCheck. The two aeration options change
 * the model's choice with selectContraction or selectPipes and then call refresh(). refreshOwn
 * copies the model's aeration and its two enable flags back to the option buttons and the two
 * control groups. The constructor must fill those groups before refreshOwn can use them.
 * wrongValue leaves validation to checkVerticalDropParameters.
 */
#include "design/frame/vertical_parameters_window.h"

#include "app/common_widget.h"
#include "app/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace torlena {

using namespace paramui;

namespace {

// An editable list offering the fixed items; its minimum width is that of widthChars zero digits
// in its font, e.g. 18 for the pipe material and 8 for the diameter.
template <size_t N>
QComboBox* listBox(const char* name, const std::array<std::string, N>& items, int widthChars)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    // A typed text is used as it is, without growing the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : items)
        combo->addItem(qs(item));
    combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QString(widthChars, QLatin1Char('0'))));
    return combo;
}

// An empty list changes nothing.
void enableAll(const std::vector<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

} // namespace

VerticalParametersWindow::VerticalParametersWindow(QWidget* parent) : ParameterWindow(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Bordo Libre - Transición - Poza - Ventilación"));

    // Each box is tied to one string member through a pointer-to-member. The reference is fetched
    // through session() each time the accessor runs, not once here.
    auto box = [this](const char* name, std::string VerticalDropParameters::*member) {
        QLineEdit* b = numberBox(name);
        linkText(b, [this, member]() -> std::string& { return session().verticalDropParameters.*member; });
        return b;
    };

    // Tab "Bordo Libre y Transición"
    QGroupBox* frame2 = namedFrame("Frame2", QStringLiteral("Bordo libre:"));
    auto* freeboards = new QGridLayout(frame2);
    freeboards->addWidget(namedLabel("Label3", QStringLiteral("En canal aguas arriba:")), 0, 0);
    freeboards->addWidget(box("Text5", &VerticalDropParameters::freeboardUpstream), 0, 1);
    freeboards->addWidget(unitLabel("Label29", QStringLiteral("m")), 0, 2);
    freeboards->addWidget(namedLabel("Label65", QStringLiteral("En canal aguas abajo:")), 1, 0);
    freeboards->addWidget(box("Text8", &VerticalDropParameters::freeboardDownstream), 1, 1);
    freeboards->addWidget(unitLabel("Label66", QStringLiteral("m")), 1, 2);
    freeboards->setColumnStretch(3, 1);

    // The transition angle box (Text9) is passed in, so transitionFrame places it inside its own
    // frame.
    QWidget* freeboardTab = tabPage({frame2, transitionFrame(box("Text9", &VerticalDropParameters::transitionAngle))});

    // Tab "Poza"
    QGroupBox* frame1 = namedFrame("Frame1", QStringLiteral("Longitud de Tanque ó Poza (LB)"));
    auto* factor = new QHBoxLayout(frame1);
    factor->addWidget(namedLabel("Label1", QStringLiteral("LB= K (Y2 - Y1);     K=")));
    factor->addWidget(box("Text1", &VerticalDropParameters::lengthFactorRectangular));
    factor->addSpacing(6);
    factor->addWidget(namedLabel("Label2", QStringLiteral("Tanque Rectangular Sin Obstáculos")));
    factor->addStretch();

    // blocksFrame creates the checkbox and hands it back through this pointer. linkCheck must
    // therefore come after that call, or it would receive null.
    QCheckBox* check1 = nullptr;
    QWidget* basinTab = tabPage({frame1, blocksFrame(box("Text11", &VerticalDropParameters::minBlockHeight), &check1)});
    linkCheck(check1, [this]() -> bool& { return session().verticalDropParameters.minBlockHeightLimited; });

    // Tab "Ventilación"
    QGroupBox* frame5 = namedFrame("Frame5", QStringLiteral("Aireación de la caída vertical:"));
    option3_ = new QRadioButton(QStringLiteral("Contracción Lateral:"));
    option3_->setObjectName(QStringLiteral("Option3"));
    option4_ = new QRadioButton(QStringLiteral("Agujeros de Ventilación:"));
    option4_->setObjectName(QStringLiteral("Option4"));
    QLineEdit* text2 = box("Text2", &VerticalDropParameters::lateralContraction);
    QLabel* label4 = unitLabel("Label4", QStringLiteral("m"));
    QComboBox* combo1 = listBox("Combo1", kVentPipeMaterials, 18);
    linkText(combo1, [this]() -> std::string& { return session().verticalDropParameters.ventPipeMaterial; });
    QLabel* label27 = namedLabel("Label27", QStringLiteral("Long. Tubería: "));
    QLineEdit* text10 = box("Text10", &VerticalDropParameters::ventPipeLength);
    QLabel* label50 = unitLabel("Label50", QStringLiteral("m"));
    QLabel* label52 = namedLabel("Label52", QStringLiteral("Diámetro de Tubería:"));
    QComboBox* combo2 = listBox("Combo2", kVentPipeDiameters, 8);
    linkText(combo2, [this]() -> std::string& { return session().verticalDropParameters.ventPipeDiameter; });
    QLabel* label53 = unitLabel("Label53", QStringLiteral("Pulg."));
    // These groups are switched on and off as a whole by refreshOwn, following the model's flags.
    contractionControls_ = {label4, text2};
    pipeControls_ = {combo1, combo2, label27, label50, label52, label53, text10};

    // The width the radio indicator and its spacing take beyond the text. As the minimum width of
    // column 0, it makes the labels in column 1 start where the option's text starts.
    const int indent = option4_->sizeHint().width() - option4_->fontMetrics().horizontalAdvance(option4_->text());
    auto* aeration = new QGridLayout(frame5);
    aeration->setColumnMinimumWidth(0, indent);
    aeration->addWidget(option3_, 0, 0, 1, 2);
    aeration->addWidget(text2, 0, 2);
    aeration->addWidget(label4, 0, 3);
    aeration->addWidget(option4_, 1, 0, 1, 2);
    aeration->addWidget(combo1, 1, 2, 1, 3);
    aeration->addWidget(label27, 2, 1);
    aeration->addWidget(text10, 2, 2);
    aeration->addWidget(label50, 2, 3);
    aeration->addWidget(label52, 3, 1);
    aeration->addWidget(combo2, 3, 2);
    aeration->addWidget(label53, 3, 3);
    aeration->setColumnStretch(4, 1);
    aeration->setVerticalSpacing(8);

    // A click runs the handler even on the option already selected; toggled covers
    // the option being checked by code.
    connect(option3_, &QRadioButton::clicked, this, &VerticalParametersWindow::Option3_Click);
    connect(option4_, &QRadioButton::clicked, this, &VerticalParametersWindow::Option4_Click);
    // Only the button turning on runs the handler; the other button's toggled(false) is ignored.
    // During refreshing(), refreshOwn's setChecked does not re-enter the model change and refresh.
    connect(option3_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !refreshing())
            Option3_Click();
    });
    connect(option4_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && !refreshing())
            Option4_Click();
    });

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(freeboardTab, QStringLiteral("Bordo Libre y Transición"));
    tabs->addTab(basinTab, QStringLiteral("Poza"));
    tabs->addTab(tabPage({frame5}), QStringLiteral("Ventilación"));
    finishLayout(tabs);
}

void VerticalParametersWindow::Option3_Click()
{
    // The model's choice is changed before refresh(), so the enable flags shown afterwards belong
    // to the new option.
    session().verticalDropParameters.selectContraction();
    refresh();
}

void VerticalParametersWindow::Option4_Click()
{
    session().verticalDropParameters.selectPipes();
    refresh();
}

void VerticalParametersWindow::refreshOwn()
{
    const VerticalDropParameters& p = session().verticalDropParameters;
    // The option of the model's aeration; the buttons' exclusivity clears the other.
    switch (p.aeration) {
    case Aeration::LateralContraction:
        option3_->setChecked(true);
        break;
    case Aeration::VentilationPipes:
        option4_->setChecked(true);
        break;
    }
    // The enable state comes from the model's flags, not from which button is checked here.
    enableAll(contractionControls_, p.contractionControlsEnabled);
    enableAll(pipeControls_, p.pipeControlsEnabled);
}

std::optional<std::string> VerticalParametersWindow::wrongValue()
{
    // Returns the message for the first wrong value, or none when the parameters pass.
    return checkVerticalDropParameters(session().verticalDropParameters);
}

} // namespace torlena
