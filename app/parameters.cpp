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

} // namespace torlena
