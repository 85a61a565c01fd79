/*
 * Cuts a verse line at its first space, at the next colon and at the space after that, then
 * converts the three pieces: the book by a search through the abbreviation table, the two numbers
 * by ParseNumber. Each failed step leaves through Invalid, which logs the reason and hands back a
 * default reference, so a rejected line never gives partly filled numbers.
 */
#include "content/BibleParser.h"

#include <charconv>
#include <string>

#include "content/BookAbbrv.h"
#include "engine/core/Log.h"

namespace {

// Folds only ASCII A to Z, independent of the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// A decimal number made of digits only; -1 when the text is not one or does not fit.
int32_t ParseNumber(std::string_view text) {
    int32_t value = -1;
    // from_chars accepts a leading minus, which the digit test rules out. "2147483648" passes this
    // test and is caught below by the range error.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

BibleParser::Reference Invalid(std::string_view line, std::string_view why) {
    constexpr size_t SHOWN = 60;
    std::string shown(line.substr(0, SHOWN));
    if (line.size() > SHOWN) shown += "...";
    engine::Log::Warning("BibleParser: " + std::string(why) + " in verse line '" + shown + "'");
    return {};
}

}  // namespace

BibleParser::Reference BibleParser::GetBookChapterVerse(std::string_view line) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return Invalid(line, "no space after the book");
    const size_t colon = line.find(':', space + 1);
    if (colon == std::string_view::npos) return Invalid(line, "no ':' after the chapter");
    // In "Gen 1:1 In" the three positions are 3, 5 and 7, which cut out "Gen", "1" and "1". A line
    // that stops right after the verse number has no closing space and is rejected.
    const size_t end = line.find(' ', colon + 1);
    if (end == std::string_view::npos) return Invalid(line, "no space after the verse number");

    Reference reference;
    reference.book = GetBookID(line.substr(0, space));
    reference.chapter = ParseNumber(line.substr(space + 1, colon - space - 1));
    reference.verse = ParseNumber(line.substr(colon + 1, end - colon - 1));
    if (reference.book < 0) return Invalid(line, "unknown book");
    if (reference.chapter < 0) return Invalid(line, "chapter is not a number");
    if (reference.verse < 0) return Invalid(line, "verse is not a number");
    reference.valid = true;
    return reference;
}

int32_t BibleParser::GetBookID(std::string_view name) {
    for (int32_t world = 0; world < BOOK_COUNT; ++world) {
        if (EqualsIgnoringCase(BookAbbreviation(world), name)) return world;
    }
    return -1;
}
