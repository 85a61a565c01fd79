// List helpers.
#include <gtest/gtest.h>

#include "progress/CUtils.h"

namespace {

TEST(CUtilsLists, BuildListFromStringSkipsEmptyPieces) {
    using Strings = std::vector<std::string>;
    const std::pair<const char*, Strings> cases[] = {
        {"", {}}, {"|", {}}, {"a", {"a"}}, {"a|b", {"a", "b"}}, {"|a||b|", {"a", "b"}},
    };
    for (const auto& [text, list] : cases) {
        EXPECT_EQ(CUtils::BuildListFromString<std::string>(text), list) << text;
    }
    EXPECT_EQ(CUtils::BuildListFromString<int32_t>("3|7|12"), (std::vector<int32_t>{3, 7, 12}));
    EXPECT_EQ(CUtils::BuildListFromString<int32_t>("-1,2", ','), (std::vector<int32_t>{-1, 2}));
    // One bad piece empties the whole list; the valid 3 before it is not kept.
    EXPECT_TRUE(CUtils::BuildListFromString<int32_t>("3|seven").empty());
    // The number is above the int32_t maximum of 2147483647. The Try form gives no value, so a
    // caller can tell a failed parse from an empty list.
    EXPECT_FALSE(CUtils::TryBuildListFromString<int32_t>("3|99999999999").has_value());
}

TEST(CUtilsLists, BuildStringJoinsWithoutOuterSeparators) {
    EXPECT_EQ(CUtils::BuildStringFromList({}), "");
    EXPECT_EQ(CUtils::BuildStringFromList({"a"}), "a");
    // An empty item is written as nothing between two separators. Since reading skips empty
    // pieces, "a||b" comes back as two items, not three.
    EXPECT_EQ(CUtils::BuildStringFromList({"a", "", "b"}), "a||b");
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int32_t>{3, 7, 12}), "3|7|12");
    EXPECT_EQ(CUtils::BuildStringFromCollection(std::vector<int32_t>{}), "");
}

}  // namespace
