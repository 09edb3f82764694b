#pragma once
// The texts of the vertical-drop window's boxes (Form16), as typed, and the basin
// option shown. The window fills this from its widgets; the calculation, the live
// preview and the design file work on it, never on widgets.
#include <string>

namespace torlena {

struct VerticalDropBoxes {
    std::string Text2;          // elevation at the start of the drop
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
    std::string Text22 = "0";   // exit ramp slope Z2
    std::string Text23;         // pool width
    std::string Text25;         // start station
    // Basin option shown: true = Option1 (without obstacles), false = Option2
    // (floor blocks and end sill).
    bool Option1 = true;
};

} // namespace torlena
