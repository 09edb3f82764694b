#include "basins/basin_type.h"

#include <gtest/gtest.h>

#include <optional>

namespace torlena {
namespace {

using T = AppurtenanceType;

TEST(BasinTypeCode, EachStructureReadsItsOwnCodesExactly)
{
    struct Case {
        Structure structure;
        float code;
        std::optional<T> appurtenances;
        bool floorBlocks;
    };
    const Case cases[] = {
        {Structure::Chute, 0, std::nullopt, false},
        {Structure::Chute, 1, std::nullopt, false},
        {Structure::Chute, 2, T::UsbrI, false},
        {Structure::Chute, 3, T::UsbrII, false},
        {Structure::InclinedDrop, 4, T::UsbrIII, false},
        {Structure::InclinedDrop, 5, T::Saf, false},
        {Structure::InclinedDrop, 6, std::nullopt, false},
        {Structure::Chute, 2.5f, std::nullopt, false}, // no type between two rows
        {Structure::VerticalDrop, 0, std::nullopt, true},
        {Structure::VerticalDrop, 1, std::nullopt, false},
        {Structure::VerticalDrop, 2, std::nullopt, false}, // a chute's code means nothing here
    };
    for (const Case& c : cases) {
        const BasinBlocks blocks = basinBlocksOf(c.structure, c.code);
        EXPECT_EQ(blocks.appurtenances, c.appurtenances) << int(c.structure) << " code " << c.code;
        EXPECT_EQ(blocks.floorBlocks, c.floorBlocks) << int(c.structure) << " code " << c.code;
    }
}

} // namespace
} // namespace torlena
