#pragma once
// A box's range checked at its limits: the value at a limit taken, the next one past it
// refused by the box's caption.
#include <functional>
#include <optional>
#include <string>

namespace torlena::testing {

// What a window's check says of one box typed as `text`, every other box valid.
using BoxCheckOf = std::function<std::optional<std::string>(const std::string&)>;

struct RangeCase {
    std::string name;
    BoxCheckOf check;
    std::string text;
    std::optional<std::string> message; // none: the value passes
};

inline const std::string kAtLeast = "Ingrese un valor mayor o igual a ";
inline const std::string kAtMost = "Ingrese un valor menor o igual a ";

} // namespace torlena::testing
