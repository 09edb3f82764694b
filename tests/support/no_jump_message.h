#pragma once
// Reads back what a no-jump stop names: each box with the value that makes the jump form.
#include "app/numtext.h"
#include "design/frame/basin_jump_solver.h"

#include <map>
#include <optional>
#include <string>

namespace torlena::testing {

// The value a no-jump `message` names for the box whose caption follows `verb` ("bajar la
// Elev. Salida(m)"), as typed; none when the message does not name it with a value.
inline std::optional<std::string> namedValue(const std::string& message, const std::string& change)
{
    if (message.rfind(kNoJumpPrefix, 0) != 0)
        return std::nullopt;
    const std::string lead = change + " a ";
    const size_t at = message.find(lead);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t start = at + lead.size();
    const size_t end = message.find(" o ", start);
    return message.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

inline const char* const kLowerOutletChange = "bajar la Elev. Salida(m)";
inline const char* const kRaiseDropStartChange = "subir la Elev. Inicio de Caída(m)";
inline const char* const kRaiseSubmergenceChange = "subir k (% de ahogamiento)";
inline const char* const kWidenDownstreamChange = "aumentar el Ancho de base(b) aguas abajo";

} // namespace torlena::testing
