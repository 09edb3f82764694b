#pragma once
// The design parameters of the two parameter windows. The windows are only ever
// hidden, never unloaded, so their texts live for the whole run; these models hold
// them, the windows edit them, and every reader takes the number with Val at the
// moment of use (no computation reaches into a widget).
#include "app/numtext.h"

#include <string>

namespace torlena {

// Parameters of the chute and the inclined drop (window Form2).
struct Form2Parameters {
    // Basin-length factors K
    std::string Text1 = "5";    // rectangular basin without obstacles
    std::string Text2 = "6.1";  // USBR I
    std::string Text3 = "2.8";  // USBR II
    std::string Text4 = "4.4";  // USBR III
    std::string Text10 = "6";   // trapezoidal basin without obstacles
    // Freeboards (m)
    std::string Text5 = "0.20"; // upstream canal
    std::string Text6 = "0.30"; // sloping channel (chute channel or inclined ramp)
    std::string Text7 = "0.30"; // stilling basin
    std::string Text8 = "0.20"; // downstream canal
    std::string Text9 = "12.5"; // transition flare angle (degrees)
    // Minimum block height
    bool Check1 = false;
    std::string Text11 = "0.20";
    // Names the sloping channel of the design window that loaded last.
    std::string Label30 = "En canal rápida:";

    double BasinLengthFactorRectangular() const { return Val(Text1); }
    double BasinLengthFactorUsbrI() const { return Val(Text2); }
    double BasinLengthFactorUsbrII() const { return Val(Text3); }
    double BasinLengthFactorUsbrIII() const { return Val(Text4); }
    double BasinLengthFactorTrapezoidal() const { return Val(Text10); }
    double FreeboardUpstream() const { return Val(Text5); }
    double FreeboardChute() const { return Val(Text6); }
    double FreeboardBasin() const { return Val(Text7); }
    double FreeboardDownstream() const { return Val(Text8); }
    double TransitionAngle() const { return Val(Text9); }
    bool LimitMinBlockHeight() const { return Check1; }
    double MinBlockHeight() const { return Val(Text11); }

    // "Valores predeterminados": factors and minimum height only.
    void restoreDefaultFactors();
};

// Parameters of the vertical drop (window Form25).
struct Form25Parameters {
    std::string Text5 = "0.20"; // freeboard upstream canal
    std::string Text8 = "0.20"; // freeboard downstream canal
    std::string Text9 = "12.5"; // transition flare angle (degrees)
    std::string Text1 = "5";    // jump-length factor K of the basin without obstacles
    bool Check1 = false;        // limit the minimum block height
    std::string Text11 = "0.20";
    // Aeration: Option3 lateral contraction, Option4 aeration pipes.
    bool Option3 = true;
    bool Option4 = false;
    std::string Text2 = "0.20";            // lateral contraction on each side (m)
    std::string Combo1 = "Tubería de PVC"; // pipe material
    std::string Text10 = "2";              // pipe length (m)
    std::string Combo2 = "2";              // nominal pipe diameter (inches)
    // Whether the contraction controls (Label4, Text2) and the pipe controls
    // (Combo1, Combo2, Label27, Label50, Label52, Label53, Text10) are enabled.
    bool contractionControlsEnabled = true;
    bool pipeControlsEnabled = true;

    double FreeboardUpstream() const { return Val(Text5); }
    double FreeboardDownstream() const { return Val(Text8); }
    double TransitionAngle() const { return Val(Text9); }
    double BasinLengthFactorRectangular() const { return Val(Text1); }
    bool LimitMinBlockHeight() const { return Check1; }
    double MinBlockHeight() const { return Val(Text11); }
    double LateralContractionValue() const { return Val(Text2); }
    double VentPipeLengthValue() const { return Val(Text10); }
    double VentPipeDiameterInches() const { return Val(Combo2); }
};

} // namespace torlena
