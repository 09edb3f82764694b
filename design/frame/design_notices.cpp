/*
 * Builds the note for a suggested basin width that exceeds the calculation's limit, naming both
 * values.
 */
#include "design/frame/design_notices.h"

#include "app/numtext.h"

namespace torlena {

std::string basinWidthBeyondLimitNote(const std::string& width, double limit)
{
    // The width text goes in unchanged, while the limit is rounded to three decimals before
    // numText writes it.
    return "Ancho de poza sugerido " + width + " m: el cálculo pide un ancho menor de " + numText(Round(limit, 3)) +
           " m, el que abre el chorro en la rampa de ingreso; pese ambos valores";
}

} // namespace torlena
