#pragma once
// The texts of the chute window's boxes (Form10), as typed. The window fills this
// from its widgets; the calculation and the design file work on it, never on widgets.
#include <string>

namespace torlena {

struct ChuteBoxes {
    std::string Text1;          // start elevation of the chute
    std::string Text2;          // start elevation of the trajectory
    std::string Text3;          // start elevation of reach 2
    std::string Text4;          // outlet elevation
    std::string Text5;          // discharge
    std::string Text6;          // upstream canal: bottom width
    std::string Text7;          //   side slope
    std::string Text8;          //   Manning's n
    std::string Text9;          //   bed slope
    std::string Text10;         // chute channel: bottom width
    std::string Text11;         //   side slope
    std::string Text12;         //   Manning's n
    std::string Text13;         //   slope of reach 1
    std::string Text14;         //   slope of reach 3
    std::string Text15;         //   slope of reach 2
    std::string Text16;         // downstream canal: bottom width
    std::string Text17 = "1";   //   number of reaches
    std::string Text18;         //   side slope
    std::string Text19;         //   Manning's n
    std::string Text20;         //   bed slope
    std::string Text21 = "2";   // entry ramp slope Z1
    std::string Text22 = "1.5"; // exit ramp slope Z2
    std::string Text23;         // basin width
    std::string Text24;         // basin side slope
    std::string Text25;         // start station
    std::string Text26 = "10";  // submergence k (%)
    std::string Text27;         // start elevation of reach 3
};

} // namespace torlena
