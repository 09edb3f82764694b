#pragma once
// What makes a hydraulic jump form in a design that has none: each box of the window
// whose change helps, with the value at or past which a jump forms, found by running
// the design's own calculation on the changed boxes.
#include "app/numtext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torlena {

// A box a no-jump stop may name, and which way its value has to move.
struct JumpRemedyBox {
    const char* verb;      // "bajar" or "subir" / "aumentar"
    const char* caption;   // "la Elev. Salida(m)", "k (% de ahogamiento)"
    bool down;             // the value must fall (an outlet) rather than rise
    double step;           // the value is named in whole steps of this size
    double reach;          // how far from the typed value the search goes
};

extern const JumpRemedyBox kLowerOutlet;          // "bajar la Elev. Salida(m)", 0.01 m
extern const JumpRemedyBox kRaiseDropStart;       // "subir la Elev. Inicio de Caída(m)", 0.01 m
extern const JumpRemedyBox kRaiseSubmergence;     // "subir k (% de ahogamiento)", 0.1 %
extern const JumpRemedyBox kWidenDownstreamCanal; // "aumentar el Ancho de base(b) aguas abajo", 0.01 m

// The multiple of box.step nearest to `typed` on the side box.down asks for (`typed`
// itself excluded) at which `completes` holds, assuming it holds from there on; none
// when it holds nowhere within box.reach. One step back towards `typed` does not
// complete, up to what bisection can tell of `completes`.
std::optional<double> remedyValue(const JumpRemedyBox& box, double typed, const std::function<bool(double)>& completes);

// A remedy found: the box and the value to type.
struct JumpRemedy {
    const JumpRemedyBox* box;
    double value;
};

// "bajar la Elev. Salida(m) a 98.57 o menos": the change and its value as a user types it.
std::string remedyText(const JumpRemedy& remedy);

// "bajar la Elev. Salida(m) a 98.57 o menos, o subir ... a ... o más": the remedies, each
// with its value, the last joined with ", o".
std::string remedyList(const std::vector<JumpRemedy>& remedies);

// "No se forma el resalto hidráulico en la poza con estos datos: bajar la Elev.
// Salida(m) a 98.57 o menos o subir ... a ... o más". With no remedy found, the boxes of
// `tried` are named without a value.
std::string noJumpMessage(const std::vector<JumpRemedy>& remedies, const std::vector<const JumpRemedyBox*>& tried);

// A box of a window's texts `Boxes` that a no-jump stop may name.
template <class Boxes>
struct RemedyField {
    const JumpRemedyBox* box;
    std::string Boxes::*text;
};

// The remedies of a design typed as `typed` that has no jump: each field's value, found
// with `completes` (whether the design so changed gets what is asked of it), where one does.
template <class Boxes, class Completes>
std::vector<JumpRemedy> jumpRemediesFor(const Boxes& typed, const std::vector<RemedyField<Boxes>>& fields,
                                        const Completes& completes)
{
    std::vector<JumpRemedy> remedies;
    for (const RemedyField<Boxes>& field : fields) {
        const auto changed = [&](double value) {
            Boxes boxes = typed;
            boxes.*field.text = numText(Round(value, 3));
            return completes(boxes);
        };
        if (const std::optional<double> value = remedyValue(*field.box, Val(typed.*field.text), changed))
            remedies.push_back({field.box, *value});
    }
    return remedies;
}

// The no-jump stop of a design typed as `typed`: each field's remedy, found with
// `completes` (whether a jump forms in the design so changed) when `search` is true, and
// the message that names them.
template <class Boxes, class Completes>
std::string noJumpMessageFor(const Boxes& typed, const std::vector<RemedyField<Boxes>>& fields, bool search,
                             const Completes& completes)
{
    std::vector<const JumpRemedyBox*> tried;
    for (const RemedyField<Boxes>& field : fields)
        tried.push_back(field.box);
    return noJumpMessage(search ? jumpRemediesFor(typed, fields, completes) : std::vector<JumpRemedy>{}, tried);
}

} // namespace torlena
