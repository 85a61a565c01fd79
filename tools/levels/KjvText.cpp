/*
 * Turns a verse-per-line stream into an ordered list of verses, and derives from such a list the
 * words that act as names. Read takes each line through trimming, a UTF-8 check, splitting, book
 * lookup and an order check before appending it to the shared list. The first bad line goes
 * through Fail, which stores the message and ends the read; verses accepted before it stay in the
 * list. Read does not clear that list, so a second call must continue after the last verse held.
 */
#include "tools/levels/KjvText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <unordered_set>
#include <charconv>

#include "content/BookAbbrv.h"

namespace {

// The bible program's book names, Genesis to Revelation.
constexpr std::array<std::string_view, 66> BOOK_NAMES = {
    "Ge",    "Exo",  "Lev",  "Num",  "Deu",  "Josh", "Jdgs", "Ruth", "1Sm",  "2Sm",   "1Ki",
    "2Ki",   "1Chr", "2Chr", "Ezra", "Neh",  "Est",  "Job",  "Psa",  "Prv",  "Eccl",  "SSol",
    "Isa",   "Jer",  "Lam",  "Eze",  "Dan",  "Hos",  "Joel", "Amos", "Obad", "Jonah", "Mic",
    "Nahum", "Hab",  "Zep",  "Hag",  "Zec",  "Mal",  "Mat",  "Mark", "Luke", "John",  "Acts",
    "Rom",   "1Cor", "2Cor", "Gal",  "Eph",  "Phi",  "Col",  "1Th",  "2Th",  "1Tim",  "2Tim",
    "Titus", "Phmn", "Heb",  "Jas",  "1Pet", "2Pet", "1Jn",  "2Jn",  "3Jn",  "Jude",  "Rev",
};

// A positive decimal number of digits only, or -1.
int32_t Number(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    // from_chars leaves value untouched on overflow and reports it in ec, so a number too big for
    // int32_t gives -1, as "0" does through the value > 0 test.
    int32_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : -1;
}

bool IsUtf8(std::string_view text) {
    // Plain ASCII (no byte with the high bit set), nearly every line of the text, is valid.
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    if (bits < 0x80) return true;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // No increment here: U8_NEXT moves i past each sequence itself and sets c negative on a
    // malformed one.
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string Shown(std::string_view line) {
    constexpr size_t SHOWN = 60;
    return std::string(line.substr(0, SHOWN)) + (line.size() > SHOWN ? "..." : "");
}

}  // namespace

int32_t KjvText::WorldOf(std::string_view bookName) {
    for (size_t i = 0; i < BOOK_NAMES.size(); ++i) {
        // The match is exact, case included; index 1 ("Exo") gives world 2.
        if (BOOK_NAMES[i] == bookName) return static_cast<int32_t>(i) + 1;
    }
    return -1;
}

std::string_view KjvText::BookNameOf(int32_t world) {
    return world >= 1 && world <= 66 ? BOOK_NAMES[world - 1] : std::string_view();
}

std::string KjvText::VerseLine(const Verse& verse) {
    const std::string_view book = BookAbbreviation(verse.world);
    std::string line;
    // The 16 spare bytes cover two spaces, the colon and the digits; a longer reference would
    // merely reallocate.
    line.reserve(book.size() + verse.text.size() + 16);
    line += book;
    line += ' ';
    line += std::to_string(verse.chapter);
    line += ':';
    line += std::to_string(verse.verse);
    line += ' ';
    line += verse.text;
    return line;
}

bool KjvText::Fail(const std::string& name, size_t line, const std::string& why) {
    error = name + ":" + std::to_string(line) + ": " + why;
    return false;
}

bool KjvText::Read(std::istream& in, const std::string& name) {
    std::string raw;
    std::string lastBook;
    int32_t lastWorld = -1;
    size_t lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string_view line(raw);
        // getline removes only '\n', so a CRLF file would otherwise leave '\r' at the end of every
        // verse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!IsUtf8(line)) return Fail(name, lineNumber, "not UTF-8 text");

        // "<book><chapter>:<verse> <text>": the chapter is the run of digits before the ':'.
        const size_t colon = line.find(':');
        const size_t space = line.find(' ');
        // The first space must follow the colon: "Ge 1:1 In" is refused, with its space at 2 and
        // its colon at 4.
        if (colon == std::string_view::npos || space == std::string_view::npos || space < colon) {
            return Fail(name, lineNumber, "not a verse line: '" + Shown(line) + "'");
        }
        size_t chapterStart = colon;
        // Stopping at 1 keeps at least one character for the book. In "1Sm3:4" the colon is at 4,
        // the scan stops at 3, and the leading 1 stays in the book "1Sm".
        while (chapterStart > 1 && line[chapterStart - 1] >= '0' && line[chapterStart - 1] <= '9') {
            --chapterStart;
        }
        const std::string_view book = line.substr(0, chapterStart);
        Verse verse;
        verse.chapter = Number(line.substr(chapterStart, colon - chapterStart));
        verse.verse = Number(line.substr(colon + 1, space - colon - 1));
        verse.text = std::string(line.substr(space + 1));
        if (verse.chapter < 0 || verse.verse < 0 || verse.text.empty()) {
            return Fail(name, lineNumber, "not a verse line: '" + Shown(line) + "'");
        }
        // Verses come book by book, so the last line's book is nearly always this one's.
        if (book != lastBook) {
            // lastBook starts empty, and an empty book has already failed above for want of a
            // chapter, so the first verse is always looked up.
            lastBook = book;
            lastWorld = WorldOf(book);
        }
        verse.world = lastWorld;
        if (verse.world < 0) {
            return Fail(name, lineNumber, "book '" + std::string(book) + "' maps to no world");
        }
        if (!verses.empty()) {
            const Verse& last = verses.back();
            // Compares world, then chapter, then verse, strictly: after 1:3, 1:5 passes but a
            // second 1:3 fails. LevelPackBuilder relies on this order for its chapter runs and
            // binary searches.
            const bool ascending = verse.world > last.world ||
                                   (verse.world == last.world &&
                                    (verse.chapter > last.chapter ||
                                     (verse.chapter == last.chapter && verse.verse > last.verse)));
            if (!ascending) {
                return Fail(name, lineNumber,
                            "verse " + std::string(book) + std::to_string(verse.chapter) + ":" +
                                std::to_string(verse.verse) + " is out of order");
            }
        }
        verses.push_back(std::move(verse));
    }
    // The loop ends alike at end of file and on a failed read; only bad() tells them apart. A
    // stream without verses still succeeds.
    if (in.bad()) return Fail(name, lineNumber, "read error");
    return true;
}

std::vector<std::string> KjvText::NamesOf(const std::vector<Verse>& verses) {
    // Title case ("Moses") is a name's mark; a word in capitals only ("KING OF KINGS", "LORD")
    // tells nothing either way.
    std::unordered_set<std::string> capitalised, lower;
    std::string word;
    bool capital = false, shouting = true;
    auto end = [&] {
        // "Moses" goes to capitalised, "moses" to lower, "MOSES" to neither. One-letter words are
        // dropped, such as "I" or the "s" split off "Aaron's" by its apostrophe.
        if (word.size() >= 2 && !(capital && shouting)) (capital ? capitalised : lower).insert(word);
        word.clear();
    };
    for (const Verse& verse : verses) {
        for (const char c : verse.text) {
            const bool upper = c >= 'A' && c <= 'Z';
            if (upper || (c >= 'a' && c <= 'z')) {
                if (word.empty()) {
                    capital = upper;
                    shouting = true;
                } else if (!upper) {
                    shouting = false;
                }
                word += static_cast<char>(upper ? c - 'A' + 'a' : c);
            } else {
                end();
            }
        }
        // Without this, a verse ending in a letter would run its last word into the next verse's
        // first.
        end();
    }
    std::vector<std::string> names;
    for (const std::string& candidate : capitalised) {
        if (!lower.count(candidate)) names.push_back(candidate);
    }
    // The set yields no fixed order, and MakeMeanings searches the result with binary_search.
    std::sort(names.begin(), names.end());
    return names;
}
