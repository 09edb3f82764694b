#include "app/parameters.h"

#include "app/design_state.h"
#include "app/input_check.h"

namespace torlena {

void Form2Parameters::restoreDefaultFactors()
{
    lengthFactorRectangular = numText(5.0);
    lengthFactorUsbrI = numText(6.1);
    lengthFactorUsbrII = numText(2.8);
    lengthFactorUsbrIII = numText(4.4);
    lengthFactorTrapezoidal = numText(6.0);
    minBlockHeight = numText(0.2);
}

void Form25Parameters::selectContraction()
{
    aerationByContraction = true;
    aerationByPipes = false;
    contractionControlsEnabled = true;
    pipeControlsEnabled = false;
}

void Form25Parameters::selectPipes()
{
    aerationByContraction = false;
    aerationByPipes = true;
    contractionControlsEnabled = false;
    pipeControlsEnabled = true;
}

void Form25Parameters::disablePipeControls()
{
    pipeControlsEnabled = false;
}

bool sameCalculationInputs(const Form2Parameters& a, const Form2Parameters& b)
{
    return a.lengthFactorRectangular == b.lengthFactorRectangular && a.lengthFactorUsbrI == b.lengthFactorUsbrI &&
           a.lengthFactorUsbrII == b.lengthFactorUsbrII && a.lengthFactorUsbrIII == b.lengthFactorUsbrIII &&
           a.lengthFactorTrapezoidal == b.lengthFactorTrapezoidal && a.freeboardUpstream == b.freeboardUpstream &&
           a.freeboardSlopingChannel == b.freeboardSlopingChannel && a.freeboardBasin == b.freeboardBasin &&
           a.freeboardDownstream == b.freeboardDownstream && a.transitionAngle == b.transitionAngle;
}

bool sameCalculationInputs(const Form25Parameters& a, const Form25Parameters& b)
{
    return a.freeboardUpstream == b.freeboardUpstream && a.freeboardDownstream == b.freeboardDownstream &&
           a.transitionAngle == b.transitionAngle && a.lengthFactorRectangular == b.lengthFactorRectangular &&
           a.aerationByContraction == b.aerationByContraction && a.aerationByPipes == b.aerationByPipes && a.lateralContraction == b.lateralContraction &&
           a.ventPipeMaterial == b.ventPipeMaterial && a.ventPipeLength == b.ventPipeLength && a.ventPipeDiameter == b.ventPipeDiameter;
}

std::optional<std::string> checkForm2(const Form2Parameters& f)
{
    using R = BoxRule;
    // The sloping channel's caption follows the window that wrote it ("En canal rápida:").
    std::string channel = f.slopingChannelFreeboardCaption.substr(0, f.slopingChannelFreeboardCaption.find(':'));
    if (!channel.empty() && channel[0] >= 'A' && channel[0] <= 'Z')
        channel[0] = static_cast<char>(channel[0] - 'A' + 'a');
    return checkBoxes({
        {f.freeboardUpstream, "Bordo libre en canal aguas arriba", R::ZeroOrMore},
        {f.freeboardSlopingChannel, "Bordo libre " + channel, R::ZeroOrMore},
        {f.freeboardBasin, "Bordo libre en poza de disipación", R::ZeroOrMore},
        {f.freeboardDownstream, "Bordo libre en canal aguas abajo", R::ZeroOrMore},
        {f.transitionAngle, "Ángulo de la transición (Ø)", R::Angle},
        {f.lengthFactorRectangular, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero},
        {f.lengthFactorUsbrI, "K del Tanque USBR - 1", R::AboveZero},
        {f.lengthFactorUsbrII, "K del Tanque USBR - 2", R::AboveZero},
        {f.lengthFactorUsbrIII, "K del Tanque USBR - 3", R::AboveZero},
        {f.lengthFactorTrapezoidal, "K del Tanque Trapezoidal Sin Obstáculos", R::AboveZero},
        {f.minBlockHeight, "Limitar altura mínima de Bloques", R::ZeroOrMore},
    }, kLargestTypedValue);
}

std::optional<std::string> checkForm25(const Form25Parameters& f)
{
    using R = BoxRule;
    // The pipe count divides by the chosen pipe's area, so with pipes chosen a diameter
    // must read above 0; otherwise the greyed list is read as typed, as it always was.
    const R diameter = f.aerationByPipes ? R::AboveZero : R::AsTyped;
    return checkBoxes({
        {f.freeboardUpstream, "Bordo libre en canal aguas arriba", R::ZeroOrMore},
        {f.freeboardDownstream, "Bordo libre en canal aguas abajo", R::ZeroOrMore},
        {f.transitionAngle, "Ángulo de la transición (Ø)", R::Angle},
        {f.lengthFactorRectangular, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero},
        {f.minBlockHeight, "Limitar altura mínima de Bloques", R::ZeroOrMore},
        {f.lateralContraction, "Contracción Lateral", R::AsTyped},
        {f.ventPipeLength, "Long. Tubería", R::AsTyped},
        {f.ventPipeDiameter, "Diámetro de Tubería", diameter},
    }, kLargestTypedValue);
}

} // namespace torlena
