#pragma once
// The design parameters of the two parameter windows. The windows are only ever
// hidden, never unloaded, so their texts live for the whole run; these models hold
// them, the windows edit them as the user types, and every reader takes the number
// with Val at the moment of use (no computation reaches into a widget).
#include "app/aeration.h"
#include "app/numtext.h"

#include <array>
#include <optional>
#include <string>

namespace torlena {

// Captions of the freeboard label of the sloping channel in the basin design
// parameters' window, written by the
// design window that loads: the chute channel or the inclined ramp.
inline constexpr const char* kChuteChannelFreeboardLabel = "En canal rápida:";
inline constexpr const char* kRampChannelFreeboardLabel = "En canal de rampa:";

// The basin design parameters of the chute and the inclined drop (their own window).
struct BasinDesignParameters {
    // Basin-length factors K
    std::string lengthFactorRectangular = "5"; // rectangular basin without obstacles
    std::string lengthFactorUsbrI = "6.1";     // USBR I
    std::string lengthFactorUsbrII = "2.8";    // USBR II
    std::string lengthFactorUsbrIII = "4.4";   // USBR III
    std::string lengthFactorTrapezoidal = "6"; // trapezoidal basin without obstacles
    // Freeboards (m)
    std::string freeboardUpstream = "0.20";       // upstream canal
    std::string freeboardSlopingChannel = "0.30"; // sloping channel (chute channel or inclined ramp)
    std::string freeboardBasin = "0.30";          // stilling basin
    std::string freeboardDownstream = "0.20";     // downstream canal
    std::string transitionAngle = "12.5";         // transition flare angle (degrees)
    // Minimum block height: whether it limits the blocks, and its box
    bool minBlockHeightLimited = false;
    std::string minBlockHeight = "0.20";
    // Names the sloping channel of the design window that loaded last.
    std::string slopingChannelFreeboardCaption = kChuteChannelFreeboardLabel;

    double BasinLengthFactorRectangular() const { return Val(lengthFactorRectangular); }
    double BasinLengthFactorUsbrI() const { return Val(lengthFactorUsbrI); }
    double BasinLengthFactorUsbrII() const { return Val(lengthFactorUsbrII); }
    double BasinLengthFactorUsbrIII() const { return Val(lengthFactorUsbrIII); }
    double BasinLengthFactorTrapezoidal() const { return Val(lengthFactorTrapezoidal); }
    double FreeboardUpstream() const { return Val(freeboardUpstream); }
    double FreeboardChute() const { return Val(freeboardSlopingChannel); }
    double FreeboardBasin() const { return Val(freeboardBasin); }
    double FreeboardDownstream() const { return Val(freeboardDownstream); }
    double TransitionAngle() const { return Val(transitionAngle); }
    bool LimitMinBlockHeight() const { return minBlockHeightLimited; }
    double MinBlockHeight() const { return Val(minBlockHeight); }

    // "Valores predeterminados": factors and minimum height only; the freeboards,
    // the angle and the check box keep what the user set.
    void restoreDefaultFactors();
};

// Whether two sets of basin design parameters hold the same texts in every box that the chute
// and inclined-drop calculations read (the freeboards, the angle and the length
// factors; not the minimum block height, which the sheets and drawings read directly).
bool sameCalculationInputs(const BasinDesignParameters& a, const BasinDesignParameters& b);

// The message naming the first basin design parameter box whose value cannot be used (a length factor
// not above 0, a freeboard or minimum block height below 0, an angle outside 0 to 90
// degrees); none when all can.
std::optional<std::string> checkBasinDesignParameters(const BasinDesignParameters& basinDesignParameters);

// The lists of the vertical drop parameters' two editable pipe boxes; a typed text outside them is
// accepted as it is.
inline const std::array<std::string, 2> kVentPipeMaterials = {"Tubería de PVC", "Tubería de Fierro"};
inline const std::array<std::string, 5> kVentPipeDiameters = {"2", "2.5", "3", "4", "6"};

// A freeboard or a least block height of more than 100 m, or a basin longer than 100
// times its jump, belongs to no canal structure.
inline constexpr double kLargestFreeboard = 100;
inline constexpr double kLargestLengthFactor = 100;

// The vertical drop parameters (their own window).
struct VerticalDropParameters {
    std::string freeboardUpstream = "0.20";    // freeboard upstream canal
    std::string freeboardDownstream = "0.20";  // freeboard downstream canal
    std::string transitionAngle = "12.5";      // transition flare angle (degrees)
    std::string lengthFactorRectangular = "5"; // jump-length factor K of the basin without obstacles
    bool minBlockHeightLimited = false;        // limit the minimum block height
    std::string minBlockHeight = "0.20";
    Aeration aeration = Aeration::LateralContraction; // by the option selected
    std::string lateralContraction = "0.20";              // lateral contraction on each side (m)
    std::string ventPipeMaterial = kVentPipeMaterials[0]; // pipe material
    std::string ventPipeLength = "2";                     // pipe length (m)
    std::string ventPipeDiameter = kVentPipeDiameters[0]; // nominal pipe diameter in inches
    // Whether the contraction controls (lateralContraction and its caption) and the pipe
    // controls (material, length, diameter and their captions) are enabled.
    bool contractionControlsEnabled = true;
    bool pipeControlsEnabled = true;

    double FreeboardUpstream() const { return Val(freeboardUpstream); }
    double FreeboardDownstream() const { return Val(freeboardDownstream); }
    double TransitionAngle() const { return Val(transitionAngle); }
    double BasinLengthFactorRectangular() const { return Val(lengthFactorRectangular); }
    bool LimitMinBlockHeight() const { return minBlockHeightLimited; }
    double MinBlockHeight() const { return Val(minBlockHeight); }
    double LateralContractionValue() const { return Val(lateralContraction); }
    double VentPipeLengthValue() const { return Val(ventPipeLength); }
    double VentPipeDiameterInches() const { return Val(ventPipeDiameter); }

    // "Contracción Lateral:" selected, by the user or by a design file:
    // the contraction box becomes editable, the pipe controls grey. The design's
    // verticalDrop.AerationMode changes only with the next calculation.
    void selectContraction();
    // "Agujeros de Ventilación:" selected: the reverse.
    void selectPipes();
    // The vertical-drop window's load greys the pipe controls; the options stay.
    void disablePipeControls();
};

// As for the basin design parameters: the freeboards, the angle, the length factor and the aeration (option,
// contraction and pipe data) that the vertical-drop calculation reads.
bool sameCalculationInputs(const VerticalDropParameters& a, const VerticalDropParameters& b);

// As checkBasinDesignParameters, for the vertical drop parameters; with aeration pipes
// chosen, a pipe diameter that does not read above 0 too.
std::optional<std::string> checkVerticalDropParameters(const VerticalDropParameters& verticalDropParameters);

} // namespace torlena
