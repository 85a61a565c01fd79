/*
 * Stores up to three start marks when play begins and turns them into day counts later. Begin and
 * the query methods share the key builders, so changing a key's format loses sight of the marks
 * already stored. The first mark stays, whatever is played afterwards.
 */
#include "progress/UnitStarts.h"

#include <string>

#include "progress/SecurePrefs.h"

namespace {

std::string Prefix(ModeType mode) {
    return "unit_started_" + std::to_string(static_cast<int32_t>(mode)) + "_";
}

std::string ChapterKey(ModeType mode, int32_t world, int32_t subWorld) {
    return Prefix(mode) + std::to_string(world) + "_" + std::to_string(subWorld);
}

std::string BookKey(ModeType mode, int32_t world) {
    // With no trailing underscore, world 3 gives "3" after the prefix, while its subworld 2 gives
    // "3_2".
    return Prefix(mode) + std::to_string(world);
}

std::string BibleKey(ModeType mode) {
    return Prefix(mode) + "bible";
}

void Mark(const std::string& key, int32_t day) {
    if (!SecurePrefs::HasKey(key)) SecurePrefs::SetInt(key, day);
}

int32_t Days(const std::string& key, int32_t day) {
    if (!SecurePrefs::HasKey(key)) return -1;
    // An unreadable mark reads as the day itself and so gives 1; a start of 100 and a day of 102
    // give 3.
    const int32_t start = SecurePrefs::GetInt(key, day);
    // A start after the day (the clock set back) counts as the same day.
    return start > day ? 1 : day - start + 1;
}

}  // namespace

void UnitStarts::Begin(ModeType mode, int32_t world, int32_t subWorld, int32_t day) {
    // A world below 1 leaves even the Bible unmarked.
    if (world < 1) return;
    Mark(ChapterKey(mode, world, subWorld), day);
    Mark(BookKey(mode, world), day);
    Mark(BibleKey(mode), day);
}

int32_t UnitStarts::ChapterDays(ModeType mode, int32_t world, int32_t subWorld, int32_t day) {
    return Days(ChapterKey(mode, world, subWorld), day);
}

int32_t UnitStarts::BookDays(ModeType mode, int32_t world, int32_t day) {
    return Days(BookKey(mode, world), day);
}

int32_t UnitStarts::BibleDays(ModeType mode, int32_t day) {
    return Days(BibleKey(mode), day);
}
