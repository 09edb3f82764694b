#pragma once
// The items of a layer (texts, dimension lines) up to the first failure of its
// arithmetic. A layer paints the items and then passes the failure on; the export fails
// as a whole.
#include "app/checked.h"

#include <optional>
#include <vector>

namespace torlena {

template <class T>
struct PartialList {
    std::vector<T> items;
    std::optional<Fault> failure;

    void throwIfFailed() const
    {
        if (failure)
            throw CalcError(*failure);
    }
    // Runs `build`, which appends to `items`; a CalcError ends the list there.
    template <class Build>
    static PartialList collect(Build build)
    {
        PartialList list;
        try {
            build(list.items);
        } catch (const CalcError& error) {
            list.failure = error.fault();
        }
        return list;
    }
};

} // namespace torlena
