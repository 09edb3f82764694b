#pragma once
// Plain geometry in world metres (x along the structure, y the elevation, up), the
// values that a structure's geometry hands to its drawing layers and to the CAD export.
#include "app/checked.h"

#include <optional>
#include <vector>

namespace torlena {

struct WorldPoint {
    double x = 0;
    double y = 0;
};

struct WorldSegment {
    WorldPoint from;
    WorldPoint to;
};

using WorldPolyline = std::vector<WorldPoint>;

// The elements of a layer up to the first failure of its arithmetic. A layer paints
// the elements and then passes the failure on; the export fails as a whole.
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
