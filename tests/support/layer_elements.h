#pragma once
// The elements of one kind in a drawing layer, in order.
#include "drawing/frame/shapes.h"

#include <variant>
#include <vector>

namespace torlena::testing {

template <class T>
std::vector<T> elementsOf(const LayerElements& layer)
{
    std::vector<T> out;
    for (const DrawingElement& e : layer.elements())
        if (const auto* item = std::get_if<T>(&e))
            out.push_back(*item);
    return out;
}

} // namespace torlena::testing
