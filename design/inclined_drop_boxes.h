#pragma once
// The texts of the inclined-drop window's boxes (Form1), as typed. The window fills
// this from its widgets; the calculation, the live preview and the design file work
// on it, never on widgets.
#include <string>

namespace torlena {

struct InclinedDropBoxes {
    std::string Text2;          // elevation at the start of the drop
    std::string Text3 = "10";   // submergence k (%)
    std::string Text4;          // outlet elevation
    std::string Text5;          // discharge
    std::string Text6;          // upstream canal: bottom width
    std::string Text7;          //   side slope
    std::string Text8;          //   Manning's n
    std::string Text9;          //   bed slope
    std::string Text16;         // downstream canal: bottom width
    std::string Text18;         //   side slope
    std::string Text19;         //   Manning's n
    std::string Text20;         //   bed slope
    std::string Text21 = "2";   // entry ramp slope Z1
    std::string Text22 = "1.5"; // exit ramp slope Z2
    std::string Text23;         // basin width
    std::string Text24;         // basin side slope
    std::string Text25;         // start station
};

} // namespace torlena
