/*
 * Checks that Messages::paragraphText joins notices into one text, a blank line between each, and
 * returns a single notice as it is.
 */
#include "app/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;

namespace {

using Set = std::vector<std::string>;

const Set kA = {"El agua sobrepasa el muro A.", "El agua sobrepasa el muro B."};
const Set kB = {"El agua sobrepasa el muro A."};

TEST(NoticeBoxes, OneBoxEachNoticeItsParagraph)
{
    // Two notices joined by "\n\n", with no trailing break.
    EXPECT_EQ(Messages::paragraphText(kA), "El agua sobrepasa el muro A.\n\nEl agua sobrepasa el muro B.");
    EXPECT_EQ(Messages::paragraphText(kB), kB[0]);
}

} // namespace
