#include "puzzle/GameLevel.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

namespace {

// Text after the first space, or the whole text when it has none.
std::string_view AfterFirstSpace(std::string_view text) {
    const size_t space = text.find(' ');
    return space == std::string_view::npos ? text : text.substr(space + 1);
}

// Drops the two leading reference tokens (book, chapter:verse).
std::string_view DropReference(std::string_view text) {
    return AfterFirstSpace(AfterFirstSpace(text));
}

// Calls fn(token) for every piece of text between single separators, in order: n separators
// give n + 1 tokens, empty ones included. The tokens are views into text.
template <class Fn>
void ForEachToken(std::string_view text, char separator, Fn&& fn) {
    size_t start = 0;
    for (;;) {
        // A plain scan: tokens are a few characters long, too short for a library search to pay.
        size_t end = start;
        while (end < text.size() && text[end] != separator) ++end;
        fn(text.substr(start, end - start));
        if (end == text.size()) return;
        start = end + 1;
    }
}

std::string Join(const std::vector<std::string_view>& items, char separator) {
    size_t size = items.size();
    for (std::string_view item : items) size += item.size();
    std::string joined;
    joined.reserve(size);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += items[i];
    }
    return joined;
}

bool IsPunctuation(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_P_MASK) != 0;
}

// IsPunctuation of each ASCII character, looked up once: the verses are nearly all ASCII, and
// this spares a call into ICU per character.
const std::array<bool, 128> ASCII_PUNCTUATION = [] {
    std::array<bool, 128> table{};
    for (UChar32 c = 0; c < 128; ++c) table[static_cast<size_t>(c)] = IsPunctuation(c);
    return table;
}();

// Appends text to out with every punctuation character (general categories Pc Pd Ps Pe Pi Pf
// Po) replaced by replacement, and also '<' and '>' when alsoAngles is set. Malformed UTF-8
// becomes U+FFFD.
void AppendReplacingPunctuation(std::string_view text, std::string_view replacement,
                                bool alsoAngles, std::string& out) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    auto replacedAscii = [&](uint8_t c) {
        return ASCII_PUNCTUATION[c] || (alsoAngles && (c == '<' || c == '>'));
    };
    int32_t i = 0;
    while (i < length) {
        // A run of ASCII characters that stay is copied at once.
        int32_t end = i;
        while (end < length && bytes[end] < 0x80 && !replacedAscii(bytes[end])) ++end;
        out.append(text.substr(static_cast<size_t>(i), static_cast<size_t>(end - i)));
        i = end;
        if (i == length) break;
        if (bytes[i] < 0x80) {
            out += replacement;
            ++i;
            continue;
        }
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out += "\xEF\xBF\xBD";
        } else if (IsPunctuation(c)) {
            out += replacement;
        } else {
            out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
        }
    }
}

bool IsAscii(std::string_view text) {
    // No byte has the high bit set (one pass without early exit, which compilers can widen).
    unsigned char bits = 0;
    for (const char c : text) bits |= static_cast<unsigned char>(c);
    return bits < 0x80;
}

// Lower-cases text from start on with the root locale; plain ASCII takes a fast path with the
// same result.
void LowerFrom(std::string& text, size_t start) {
    const std::string_view tail = std::string_view(text).substr(start);
    if (IsAscii(tail)) {
        for (size_t i = start; i < text.size(); ++i) {
            if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
        }
        return;
    }
    std::string lowered;
    icu::UnicodeString::fromUTF8(tail).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    text.replace(start, std::string::npos, lowered);
}

// Length in characters (code points) of valid UTF-8 text.
size_t Length(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Appends the two-verse preparation of one verse line to out: the reference dropped, the
// tokens holding a '-' left out, the others joined with single spaces, punctuation and angle
// brackets replaced by two spaces, and the result lower-cased.
void AppendPreparedForTwo(std::string_view line, std::string& out) {
    const size_t start = out.size();
    const std::string_view text = DropReference(line);
    if (text.find('-') == std::string_view::npos) {
        // Every token is kept, and joined again they are the text itself.
        AppendReplacingPunctuation(text, "  ", true, out);
    } else {
        bool first = true;
        ForEachToken(text, ' ', [&](std::string_view token) {
            if (token.find('-') != std::string_view::npos) return;
            if (!first) out += ' ';
            first = false;
            AppendReplacingPunctuation(token, "  ", true, out);
        });
    }
    LowerFrom(out, start);
}

// Where each ASCII character sits in a table of letter counts (-1: not there), so merging a
// word into the table needs no search for them.
using AsciiSlots = std::array<int, 128>;

AsciiSlots SlotsOf(const GameLevel::CharCountPairs& counts) {
    AsciiSlots slots;
    slots.fill(-1);
    for (size_t i = counts.size(); i-- > 0;) {
        if (counts[i].first < 128) slots[counts[i].first] = static_cast<int>(i);
    }
    return slots;
}

// Raises the character's count in the table to count, or appends it when it is new.
void Merge(GameLevel::CharCountPairs& counts, AsciiSlots& slots, char32_t character, int count) {
    auto found = counts.end();
    if (character < 128) {
        if (slots[character] >= 0) found = counts.begin() + slots[character];
    } else {
        found = std::find_if(counts.begin(), counts.end(),
                             [&](const auto& pair) { return pair.first == character; });
    }
    if (found == counts.end()) {
        if (character < 128) slots[character] = static_cast<int>(counts.size());
        counts.emplace_back(character, count);
    } else if (found->second < count) {
        found->second = count;
    }
}

// GameLevel::ProcessWord, with the table's slots at hand.
void MergeWord(GameLevel::CharCountPairs& counts, AsciiSlots& slots, std::string_view word) {
    if (IsAscii(word)) {
        // Each character at its first appearance, with the number of its appearances.
        for (auto at = word.begin(); at != word.end(); ++at) {
            if (std::find(word.begin(), at, *at) != at) continue;
            Merge(counts, slots, static_cast<char32_t>(*at),
                  static_cast<int>(std::count(at, word.end(), *at)));
        }
        return;
    }
    GameLevel::CharCountPairs wordCounts;
    const auto* bytes = reinterpret_cast<const uint8_t*>(word.data());
    const auto length = static_cast<int32_t>(word.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        const char32_t character = c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
        auto found = std::find_if(wordCounts.begin(), wordCounts.end(),
                                  [&](const auto& pair) { return pair.first == character; });
        if (found == wordCounts.end()) {
            wordCounts.emplace_back(character, 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& [character, count] : wordCounts) Merge(counts, slots, character, count);
}

// An insertion-ordered list that holds each item once (a verse has a few dozen tokens, so a
// linear search beats hashing). The items are views into the text being classified.
struct UniqueList {
    std::vector<std::string_view> items;

    bool Add(std::string_view item) {
        // Most items differ from the new one in length or first character, compared first.
        auto same = [&](std::string_view other) {
            return other.size() == item.size() && (item.empty() || other[0] == item[0]) &&
                   other == item;
        };
        if (std::find_if(items.begin(), items.end(), same) != items.end()) return false;
        items.push_back(item);
        return true;
    }
};

// Appends text as a JSON string, exactly as nlohmann's dump writes it (characters beyond ASCII
// as they are, malformed UTF-8 replaced). Printable ASCII without a quote or backslash, which is
// every verse of the King James text, needs no escape and is copied as it is.
void AppendJsonString(std::string_view text, std::string& out) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    });
    if (!plain) {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

}  // namespace

void GameLevel::SetVerse(std::string text) {
    verse = std::move(text);
    ProcessVerse();
}

void GameLevel::SetFirstVerse(int32_t id, std::string text) {
    firstVerseID = id;
    firstVerse = std::move(text);
    regularWordsString = ProcessVerseByTwo();
}

void GameLevel::SetSecondVerse(int32_t id, std::string text) {
    secondVerseID = id;
    secondVerse = std::move(text);
    regularWordsString = ProcessVerseByTwo();
}

void GameLevel::ProcessVerse() {
    std::string text;
    text.reserve(verse.size());
    AppendReplacingPunctuation(DropReference(verse), "", false, text);
    LowerFrom(text, 0);
    verse = ClassifyWords(text);
    regularWordsString = verse;
}

std::string GameLevel::ProcessVerseByTwo() {
    // Punctuation doubles in width, so leave a little room beyond the verses' own length.
    std::string text;
    text.reserve(firstVerse.size() + secondVerse.size() + 32);
    AppendPreparedForTwo(firstVerse, text);
    if (!secondVerse.empty()) {
        text += ' ';
        AppendPreparedForTwo(secondVerse, text);
    }
    return ClassifyWords(text);
}

std::string GameLevel::ClassifyWords(std::string_view text) {
    words.clear();
    words.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
    // Room for every token in each list and for a pool of any few dozen letters, so the lists
    // are not regrown while they fill.
    UniqueList regular, longWords, shortWords;
    for (UniqueList* list : {&regular, &longWords, &shortWords})
        list->items.reserve(words.capacity());
    CharCountPairs counts;
    counts.reserve(64);
    AsciiSlots slots = SlotsOf(counts);
    ForEachToken(text, ' ', [&](std::string_view token) {
        words.emplace_back(token);
        const size_t length = Length(token);
        if (length <= 1) {
            shortWords.Add(token);
        } else if (length >= 8) {
            longWords.Add(token);
        } else if (regular.Add(token)) {
            MergeWord(counts, slots, token);
        }
    });
    allLettersString = GetLetterPool(counts);
    longWordsString = Join(longWords.items, '|');
    shortWordsString = Join(shortWords.items, '|');
    return Join(regular.items, '|');
}

void GameLevel::ProcessWord(CharCountPairs& charCountPairs, std::string_view word) {
    AsciiSlots slots = SlotsOf(charCountPairs);
    MergeWord(charCountPairs, slots, word);
}

std::string GameLevel::GetLetterPool(const CharCountPairs& charCountPairs) {
    std::string pool;
    size_t letters = 0;
    for (const auto& pair : charCountPairs) letters += static_cast<size_t>(pair.second);
    pool.reserve(letters);
    for (const auto& [character, count] : charCountPairs) {
        // The characters come from decoded UTF-8 (malformed bytes as U+FFFD), so all are valid.
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t size = 0;
        U8_APPEND_UNSAFE(bytes, size, static_cast<UChar32>(character));
        for (int i = 0; i < count; ++i) pool.append(reinterpret_cast<const char*>(bytes), size);
    }
    return pool;
}

std::string GameLevel::ToVerses() const {
    std::string form;
    form.reserve(firstVerse.size() + secondVerse.size() + 32);
    form += '[';
    form += std::to_string(firstVerseID);
    form += ',';
    AppendJsonString(firstVerse, form);
    if (IsTwoVerse()) {
        form += ',';
        form += std::to_string(secondVerseID);
        form += ',';
        AppendJsonString(secondVerse, form);
    }
    form += ']';
    return form;
}

std::optional<GameLevel> GameLevel::FromVerses(std::string_view data) {
    const nlohmann::json form = nlohmann::json::parse(data, nullptr, false);
    if (!form.is_array() || (form.size() != 2 && form.size() != 4)) return std::nullopt;
    for (size_t i = 0; i < form.size(); i += 2) {
        if (!form[i].is_number_integer() || !form[i + 1].is_string()) return std::nullopt;
    }
    GameLevel level;
    level.SetFirstVerse(form[0].get<int32_t>(), form[1].get<std::string>());
    if (form.size() == 4) {
        std::string second = form[3].get<std::string>();
        if (second.empty()) return std::nullopt;
        level.SetSecondVerse(form[2].get<int32_t>(), std::move(second));
    }
    return level;
}

std::vector<std::string> GameLevel::RegularWords() const {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= regularWordsString.size()) {
        size_t bar = regularWordsString.find('|', start);
        if (bar == std::string::npos) bar = regularWordsString.size();
        if (bar > start) out.push_back(regularWordsString.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}
