// String arrays: the packed form, its limits, and stored texts that lie about themselves.
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "progress/SecurePrefs.h"
#include "progress/SecurePrefsX.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using SecurePrefsXTest = PrefsFixture;

// Entries may contain the separator because reading goes by the stored lengths, not by a search
// for '|'. 255 is the longest entry accepted.
TEST_F(SecurePrefsXTest, ArraysRoundTripIncludingSeparatorsAndWideCharacters) {
    const std::vector<std::vector<std::string>> arrays = {
        {"love"},
        {"a|b", "|", "", "c||"},
        {std::string(255, 'x'), "y"},
        {"h\xc3\xa9", "\xf0\x9f\x98\x80", "z"},
    };
    for (const auto& array : arrays) {
        ASSERT_TRUE(SecurePrefsX::SetStringArray("answered_extras", array));
        EXPECT_EQ(SecurePrefsX::GetStringArray("answered_extras"), array);
    }
}

TEST_F(SecurePrefsXTest, ThePackedTextIsAHeaderThenTheEntries) {
    ASSERT_TRUE(SecurePrefsX::SetStringArray("k", {"ab", "c|d"}));
    std::string packed = SecurePrefs::GetString("k");
    // The leading 3 marks a string array and is no count, since there are two entries here. The
    // bytes 2 and 3 are the lengths of "ab" and "c|d". The entries follow the first '|' with
    // nothing between them, so "abc|d" is cut after two characters.
    EXPECT_EQ(packed, platform::Base64::Encode(std::string("\3\2\3", 3)) + "|abc|d");
}

TEST_F(SecurePrefsXTest, RefusedArraysLeaveTheOldValue) {
    ASSERT_TRUE(SecurePrefsX::SetStringArray("k", {"old"}));
    engine::Log::Clear();
    // One overlong entry refuses the whole array, so "ok" is not stored either.
    EXPECT_FALSE(SecurePrefsX::SetStringArray("k", {"ok", std::string(256, 'x')}));
    EXPECT_TRUE(
        engine::Log::Contains("Strings cannot be longer than 255 characters when setting k"));
    EXPECT_FALSE(SecurePrefsX::SetStringArray("k", {}));
    EXPECT_TRUE(engine::Log::Contains("The string array cannot have 0 entries when setting k"));
    EXPECT_EQ(SecurePrefsX::GetStringArray("k"), std::vector<std::string>{"old"});
}

TEST_F(SecurePrefsXTest, AbsentKeysGiveEmptyOrDefaultArrays) {
    EXPECT_TRUE(SecurePrefsX::GetStringArray("extra_words_1_0_0").empty());
    EXPECT_EQ(SecurePrefsX::GetStringArray("absent", "-", 3),
              (std::vector<std::string>{"-", "-", "-"}));
    ASSERT_TRUE(SecurePrefsX::SetStringArray("present", {"x"}));
    // A stored array comes back at its own length; the default count of 3 does not pad it.
    EXPECT_EQ(SecurePrefsX::GetStringArray("present", "-", 3), std::vector<std::string>{"x"});
}

TEST_F(SecurePrefsXTest, MalformedStoredTextsReadAsEmptyWithALogLine) {
    auto header = [](std::string bytes) { return platform::Base64::Encode(bytes); };
    // The first two headers claim 5 and 2 characters where 3 and 1 follow. The last has a matching
    // length and fails on its first byte alone, 1 in place of 3, hence the different message.
    const std::pair<std::string, const char*> cases[] = {
        {header(std::string("\3\5", 2)) + "|abc", "Corrupt preference file for k"},  // lies
        {header(std::string("\3\1\1", 3)) + "|a", "Corrupt preference file for k"},  // short
        {"no separator at all", "Corrupt preference file for k"},
        {"AA|abc", "Corrupt preference file for k"},    // too early
        {"!!!!|abc", "Corrupt preference file for k"},  // not Base64
        {header(std::string("\1\3", 2)) + "|abc", "k is not a string array"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        SecurePrefs::SetString("k", text);
        // Cleared for each text, so a message left by the previous case cannot satisfy the check
        // below.
        engine::Log::Clear();
        EXPECT_TRUE(SecurePrefsX::GetStringArray("k").empty());
        EXPECT_TRUE(engine::Log::Contains(message));
    }
}

}  // namespace
