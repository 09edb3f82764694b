#include "app/parameters.h"

#include "app/design_state.h"
#include "app/input_check.h"

namespace torlena {

void Form2Parameters::restoreDefaultFactors()
{
    Text1 = numText(5.0);
    Text2 = numText(6.1);
    Text3 = numText(2.8);
    Text4 = numText(4.4);
    Text10 = numText(6.0);
    Text11 = numText(0.2);
}

void Form25Parameters::selectContraction()
{
    Option3 = true;
    Option4 = false;
    contractionControlsEnabled = true;
    pipeControlsEnabled = false;
}

void Form25Parameters::selectPipes()
{
    Option3 = false;
    Option4 = true;
    contractionControlsEnabled = false;
    pipeControlsEnabled = true;
}

void Form25Parameters::disablePipeControls()
{
    pipeControlsEnabled = false;
}

bool sameCalculationInputs(const Form2Parameters& a, const Form2Parameters& b)
{
    return a.Text1 == b.Text1 && a.Text2 == b.Text2 && a.Text3 == b.Text3 && a.Text4 == b.Text4 &&
           a.Text10 == b.Text10 && a.Text5 == b.Text5 && a.Text6 == b.Text6 && a.Text7 == b.Text7 &&
           a.Text8 == b.Text8 && a.Text9 == b.Text9;
}

bool sameCalculationInputs(const Form25Parameters& a, const Form25Parameters& b)
{
    return a.Text5 == b.Text5 && a.Text8 == b.Text8 && a.Text9 == b.Text9 && a.Text1 == b.Text1 &&
           a.Option3 == b.Option3 && a.Option4 == b.Option4 && a.Text2 == b.Text2 && a.Combo1 == b.Combo1 &&
           a.Text10 == b.Text10 && a.Combo2 == b.Combo2;
}

std::optional<std::string> checkForm2(const Form2Parameters& f)
{
    using R = BoxRule;
    // The sloping channel's caption follows the window that wrote it ("En canal rápida:").
    std::string channel = f.Label30.substr(0, f.Label30.find(':'));
    if (!channel.empty() && channel[0] >= 'A' && channel[0] <= 'Z')
        channel[0] = static_cast<char>(channel[0] - 'A' + 'a');
    return checkBoxes({
        {f.Text5, "Bordo libre en canal aguas arriba", R::ZeroOrMore},
        {f.Text6, "Bordo libre " + channel, R::ZeroOrMore},
        {f.Text7, "Bordo libre en poza de disipación", R::ZeroOrMore},
        {f.Text8, "Bordo libre en canal aguas abajo", R::ZeroOrMore},
        {f.Text9, "Ángulo de la transición (Ø)", R::Angle},
        {f.Text1, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero},
        {f.Text2, "K del Tanque USBR - 1", R::AboveZero},
        {f.Text3, "K del Tanque USBR - 2", R::AboveZero},
        {f.Text4, "K del Tanque USBR - 3", R::AboveZero},
        {f.Text10, "K del Tanque Trapezoidal Sin Obstáculos", R::AboveZero},
        {f.Text11, "Limitar altura mínima de Bloques", R::ZeroOrMore},
    }, kLargestTypedValue);
}

std::optional<std::string> checkForm25(const Form25Parameters& f)
{
    using R = BoxRule;
    return checkBoxes({
        {f.Text5, "Bordo libre en canal aguas arriba", R::ZeroOrMore},
        {f.Text8, "Bordo libre en canal aguas abajo", R::ZeroOrMore},
        {f.Text9, "Ángulo de la transición (Ø)", R::Angle},
        {f.Text1, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero},
        {f.Text11, "Limitar altura mínima de Bloques", R::ZeroOrMore},
        {f.Text2, "Contracción Lateral", R::AsTyped},
        {f.Text10, "Long. Tubería", R::AsTyped},
        {f.Combo2, "Diámetro de Tubería", R::AsTyped},
    }, kLargestTypedValue);
}

} // namespace torlena
