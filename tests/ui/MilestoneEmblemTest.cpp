// The marks milestones carry on their emblems.
#include <gtest/gtest.h>

#include "progress/Milestones.h"
#include "ui/MilestoneEmblem.h"

namespace {

// Each pair is a milestone's id and the mark expected on it. Divisions are written in Roman
// numerals (4 gives "IV"), and whole thousands are shortened (10000 gives "10K") while 100 stays
// as it is.
TEST(MilestoneEmblem, EachFamilyCarriesItsOwnMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"book_1", "Gen"},      {"book_66", "Rev"},   {"division_4", "IV"}, {"division_9", "IX"},
        {"bible_0", "Cl"},      {"bible_3", "Bi"},    {"run_7", "7"},       {"run_365", "365"},
        {"words_100", "100"},   {"words_10000", "10K"}, {"extras_1000", "1K"},
        {"month_full", "31"},
    };
    for (const auto& [id, mark] : cases) {
        const Milestones::Milestone* m = Milestones::Find(id);
        ASSERT_NE(m, nullptr) << id;
        EXPECT_EQ(MilestoneEmblem::MarkOf(*m), mark) << id;
    }
}

}  // namespace
