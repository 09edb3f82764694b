#include "design/frame/design_notices.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;

namespace {

using Set = std::vector<std::string>;

struct NoticeStep {
    Set notices;     // what a calculation passes
    bool forget;     // New before it
    bool boxShown;   // whether a box reaches the window's messages
};

struct NoticeCase {
    const char* name;
    std::vector<NoticeStep> steps;
};

class NoticeBoxes : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeBoxes, ShownOnlyWhenTheSetChanges)
{
    FakeMessages shown;
    NoticeFilter filter(shown);
    size_t boxes = 0;
    for (const NoticeStep& step : GetParam().steps) {
        if (step.forget)
            filter.forget();
        filter.notices(step.notices);
        EXPECT_EQ(shown.noticeBoxes.size(), boxes + (step.boxShown ? 1 : 0));
        boxes = shown.noticeBoxes.size();
        if (step.boxShown) {
            EXPECT_EQ(shown.noticeBoxes.back(), step.notices);
        }
    }
}

const Set kA = {"El agua sobrepasa el muro A.", "El agua sobrepasa el muro B."};
const Set kB = {"El agua sobrepasa el muro A."};

INSTANTIATE_TEST_SUITE_P(
    Sequences, NoticeBoxes,
    ::testing::Values(
        NoticeCase{"SameSetTwice", {{kA, false, true}, {kA, false, false}}},
        NoticeCase{"AnotherSet", {{kA, false, true}, {kB, false, true}, {kA, false, true}}},
        NoticeCase{"SameParagraphsInAnotherOrder", {{kA, false, true}, {{kA[1], kA[0]}, false, true}}},
        NoticeCase{"NoneThenSome", {{{}, false, false}, {kB, false, true}, {{}, false, false}, {kB, false, true}}},
        NoticeCase{"NewHearsThemAgain", {{kA, false, true}, {kA, true, true}}}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(NoticeBoxes, EveryOtherMessagePassesAsItIs)
{
    FakeMessages shown;
    shown.answers = {true};
    NoticeFilter filter(shown);
    filter.inform("uno");
    filter.inform("uno");
    filter.warn("dos");
    EXPECT_TRUE(filter.askYesNo("tres"));
    EXPECT_EQ(shown.texts(), (Set{"uno", "uno", "dos", "tres"}));
}

TEST(NoticeBoxes, OneBoxEachNoticeItsParagraph)
{
    EXPECT_EQ(Messages::paragraphText(kA), "El agua sobrepasa el muro A.\n\nEl agua sobrepasa el muro B.");
    EXPECT_EQ(Messages::paragraphText(kB), kB[0]);
}

} // namespace
