#include "app/parameters.h"

#include "app/design_state.h"
#include "app/input_check.h"

namespace torlena {

void BasinDesignParameters::restoreDefaultFactors()
{
    lengthFactorRectangular = numText(5.0);
    lengthFactorUsbrI = numText(6.1);
    lengthFactorUsbrII = numText(2.8);
    lengthFactorUsbrIII = numText(4.4);
    lengthFactorTrapezoidal = numText(6.0);
    minBlockHeight = numText(0.2);
}

void VerticalDropParameters::selectContraction()
{
    aeration = Aeration::LateralContraction;
    contractionControlsEnabled = true;
    pipeControlsEnabled = false;
}

void VerticalDropParameters::selectPipes()
{
    aeration = Aeration::VentilationPipes;
    contractionControlsEnabled = false;
    pipeControlsEnabled = true;
}

void VerticalDropParameters::disablePipeControls()
{
    pipeControlsEnabled = false;
}

bool sameCalculationInputs(const BasinDesignParameters& a, const BasinDesignParameters& b)
{
    return a.lengthFactorRectangular == b.lengthFactorRectangular && a.lengthFactorUsbrI == b.lengthFactorUsbrI &&
           a.lengthFactorUsbrII == b.lengthFactorUsbrII && a.lengthFactorUsbrIII == b.lengthFactorUsbrIII &&
           a.lengthFactorTrapezoidal == b.lengthFactorTrapezoidal && a.freeboardUpstream == b.freeboardUpstream &&
           a.freeboardSlopingChannel == b.freeboardSlopingChannel && a.freeboardBasin == b.freeboardBasin &&
           a.freeboardDownstream == b.freeboardDownstream && a.transitionAngle == b.transitionAngle;
}

bool sameCalculationInputs(const VerticalDropParameters& a, const VerticalDropParameters& b)
{
    return a.freeboardUpstream == b.freeboardUpstream && a.freeboardDownstream == b.freeboardDownstream &&
           a.transitionAngle == b.transitionAngle && a.lengthFactorRectangular == b.lengthFactorRectangular &&
           a.aeration == b.aeration && a.lateralContraction == b.lateralContraction &&
           a.ventPipeMaterial == b.ventPipeMaterial && a.ventPipeLength == b.ventPipeLength && a.ventPipeDiameter == b.ventPipeDiameter;
}

namespace {

// A transition flaring at less than a tenth of a degree is kilometres long.
constexpr double kLeastTransitionAngle = 0.1;
// The aeration pipes' diameter in inches: under an inch the pipes count by the
// thousand, and no vent is wider than 100 in (2.54 m).
constexpr double kLeastPipeDiameter = 1;
constexpr double kLargestPipeDiameter = 100;

BoxCheck transitionAngle(const std::string& text)
{
    return {text, "Ángulo de la transición (Ø)", BoxRule::Angle, 0, kLeastTransitionAngle};
}

} // namespace

std::optional<std::string> checkBasinDesignParameters(const BasinDesignParameters& f)
{
    using R = BoxRule;
    // The sloping channel's caption follows the window that wrote it ("En canal rápida:").
    std::string channel = f.slopingChannelFreeboardCaption.substr(0, f.slopingChannelFreeboardCaption.find(':'));
    if (!channel.empty() && channel[0] >= 'A' && channel[0] <= 'Z')
        channel[0] = static_cast<char>(channel[0] - 'A' + 'a');
    return checkBoxes({
        {f.freeboardUpstream, "Bordo libre en canal aguas arriba", R::ZeroOrMore, kLargestFreeboard},
        {f.freeboardSlopingChannel, "Bordo libre " + channel, R::ZeroOrMore, kLargestFreeboard},
        {f.freeboardBasin, "Bordo libre en poza de disipación", R::ZeroOrMore, kLargestFreeboard},
        {f.freeboardDownstream, "Bordo libre en canal aguas abajo", R::ZeroOrMore, kLargestFreeboard},
        transitionAngle(f.transitionAngle),
        {f.lengthFactorRectangular, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero, kLargestLengthFactor},
        {f.lengthFactorUsbrI, "K del Tanque USBR - 1", R::AboveZero, kLargestLengthFactor},
        {f.lengthFactorUsbrII, "K del Tanque USBR - 2", R::AboveZero, kLargestLengthFactor},
        {f.lengthFactorUsbrIII, "K del Tanque USBR - 3", R::AboveZero, kLargestLengthFactor},
        {f.lengthFactorTrapezoidal, "K del Tanque Trapezoidal Sin Obstáculos", R::AboveZero, kLargestLengthFactor},
        {f.minBlockHeight, "Limitar altura mínima de Bloques", R::ZeroOrMore, kLargestFreeboard},
    }, kLargestTypedValue);
}

std::optional<std::string> checkVerticalDropParameters(const VerticalDropParameters& f)
{
    using R = BoxRule;
    // The pipe count divides by the chosen pipe's area, so with pipes chosen a diameter
    // must lie within a vent's range and the pipe have a length; the contraction chosen
    // widens the pool, never narrows it. The boxes of the option not chosen are greyed and
    // their values unused: not checked.
    std::vector<BoxCheck> checks = {
        {f.freeboardUpstream, "Bordo libre en canal aguas arriba", R::ZeroOrMore, kLargestFreeboard},
        {f.freeboardDownstream, "Bordo libre en canal aguas abajo", R::ZeroOrMore, kLargestFreeboard},
        transitionAngle(f.transitionAngle),
        {f.lengthFactorRectangular, "K del Tanque Rectangular Sin Obstáculos", R::AboveZero, kLargestLengthFactor},
        {f.minBlockHeight, "Limitar altura mínima de Bloques", R::ZeroOrMore, kLargestFreeboard},
    };
    switch (f.aeration) {
    case Aeration::LateralContraction:
        checks.push_back({f.lateralContraction, "Contracción Lateral", R::ZeroOrMore});
        break;
    case Aeration::VentilationPipes:
        checks.push_back({f.ventPipeLength, "Long. Tubería", R::ZeroOrMore});
        checks.push_back(
            {f.ventPipeDiameter, "Diámetro de Tubería", R::AboveZero, kLargestPipeDiameter, kLeastPipeDiameter});
        break;
    }
    return checkBoxes(checks, kLargestTypedValue);
}

} // namespace torlena
