#include "app/parameters.h"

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

} // namespace torlena
