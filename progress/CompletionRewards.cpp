/*
 * Remembers which chapters, books and Bibles were paid in each mode, so that each earns its coins
 * once. Chapters and books are numbers in stored lists, and Add is their gate: it looks for the
 * number, appends it if new and tells the Claim method whether to pay. The Bible needs only a
 * flag. The Paid methods read the same keys without changing them.
 */
#include "progress/CompletionRewards.h"

#include <algorithm>
#include <vector>

#include "progress/CUtils.h"
#include "progress/SecurePrefs.h"

namespace {

// The mode's number is part of each stored key, so renumbering ModeType would detach the payments
// already recorded.
std::string ModeText(ModeType mode) {
    return std::to_string(static_cast<int32_t>(mode));
}

// Each world has its own list: mode 1 and world 12 give "reward_chapters_1_12".
std::string ChaptersKey(ModeType mode, int32_t world) {
    return "reward_chapters_" + ModeText(mode) + "_" + std::to_string(world);
}

std::string BooksKey(ModeType mode) {
    return "reward_books_" + ModeText(mode);
}

std::string BibleKey(ModeType mode) {
    return "reward_bible_" + ModeText(mode);
}

// An absent key reads as the empty text, hence an empty list and false.
bool Holds(const std::string& key, int32_t value) {
    const auto list = CUtils::BuildListFromString<int32_t>(SecurePrefs::GetString(key, ""));
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Adds the value to the list under the key; false when it was there.
bool Add(const std::string& key, int32_t value) {
    auto list = CUtils::BuildListFromString<int32_t>(SecurePrefs::GetString(key, ""));
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    // With "3|7" stored, adding 9 stores "3|7|9", while adding 7 returns above and writes nothing.
    list.push_back(value);
    SecurePrefs::SetString(key, CUtils::BuildStringFromCollection(list));
    return true;
}

}  // namespace

int32_t CompletionRewards::BookAmount(int32_t chapters) {
    if (chapters <= 4) return 20;
    if (chapters <= 19) return 40;
    if (chapters <= 49) return 60;
    return 100;
}

int32_t CompletionRewards::ClaimChapter(ModeType mode, int32_t world, int32_t subWorld) {
    // The mark is stored before the coins are returned, so a caller that drops the result cannot
    // claim them again.
    return Add(ChaptersKey(mode, world), subWorld) ? CHAPTER : 0;
}

int32_t CompletionRewards::ClaimBook(ModeType mode, int32_t world, int32_t chapters) {
    return Add(BooksKey(mode), world) ? BookAmount(chapters) : 0;
}

int32_t CompletionRewards::ClaimBible(ModeType mode) {
    if (SecurePrefs::GetBool(BibleKey(mode), false)) return 0;
    SecurePrefs::SetBool(BibleKey(mode), true);
    return BIBLE;
}

bool CompletionRewards::ChapterPaid(ModeType mode, int32_t world, int32_t subWorld) {
    return Holds(ChaptersKey(mode, world), subWorld);
}

bool CompletionRewards::BookPaid(ModeType mode, int32_t world) {
    return Holds(BooksKey(mode), world);
}

bool CompletionRewards::BiblePaid(ModeType mode) {
    return SecurePrefs::GetBool(BibleKey(mode), false);
}
