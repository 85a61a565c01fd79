#include "puzzle/GameLevel.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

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

// Splits at every single space; n spaces give n + 1 tokens, empty ones included.
std::vector<std::string> SplitAtSpace(std::string_view text) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (;;) {
        const size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            tokens.emplace_back(text.substr(start));
            return tokens;
        }
        tokens.emplace_back(text.substr(start, space - start));
        start = space + 1;
    }
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += separator;
        joined += items[i];
    }
    return joined;
}

// Replaces every punctuation character (general categories Pc Pd Ps Pe Pi Pf Po) with
// replacement, and also '<' and '>' when alsoAngles is set. Malformed UTF-8 becomes U+FFFD.
std::string ReplacePunctuation(std::string_view text, std::string_view replacement,
                               bool alsoAngles) {
    std::string out;
    out.reserve(text.size() + 16);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out += "\xEF\xBF\xBD";
        } else if ((U_GET_GC_MASK(c) & U_GC_P_MASK) != 0 ||
                   (alsoAngles && (c == '<' || c == '>'))) {
            out += replacement;
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    return out;
}

// Lower-cases with the root locale; plain ASCII takes a fast path with the same result.
std::string Lower(std::string text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        for (char& c : text) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return text;
    }
    std::string out;
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

// Length in characters (code points) of valid UTF-8 text.
size_t Length(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The two-verse preparation of one verse text.
std::string PrepareForTwo(std::string_view text) {
    std::vector<std::string> kept;
    for (std::string& token : SplitAtSpace(DropReference(text))) {
        if (token.find('-') == std::string::npos) kept.push_back(std::move(token));
    }
    return Lower(ReplacePunctuation(Join(kept, " "), "  ", true));
}

// An insertion-ordered list that holds each item once (a verse has a few dozen tokens, so a
// linear search beats hashing).
struct UniqueList {
    std::vector<std::string> items;

    bool Add(const std::string& item) {
        if (std::find(items.begin(), items.end(), item) != items.end()) return false;
        items.push_back(item);
        return true;
    }
};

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
    const std::string text = Lower(ReplacePunctuation(DropReference(verse), "", false));
    verse = ClassifyWords(SplitAtSpace(text));
    regularWordsString = verse;
}

std::string GameLevel::ProcessVerseByTwo() {
    std::string text = PrepareForTwo(firstVerse);
    if (!secondVerse.empty()) {
        text += ' ';
        text += PrepareForTwo(secondVerse);
    }
    return ClassifyWords(SplitAtSpace(text));
}

std::string GameLevel::ClassifyWords(std::vector<std::string> tokens) {
    words = std::move(tokens);
    UniqueList regular, longWords, shortWords;
    CharCountPairs counts;
    for (const std::string& token : words) {
        const size_t length = Length(token);
        if (length <= 1) {
            shortWords.Add(token);
        } else if (length >= 8) {
            longWords.Add(token);
        } else if (regular.Add(token)) {
            ProcessWord(counts, token);
        }
    }
    allLettersString = GetLetterPool(counts);
    longWordsString = Join(longWords.items, "|");
    shortWordsString = Join(shortWords.items, "|");
    return Join(regular.items, "|");
}

void GameLevel::ProcessWord(CharCountPairs& charCountPairs, std::string_view word) {
    CharCountPairs wordCounts;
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
    if (charCountPairs.empty()) {
        charCountPairs = std::move(wordCounts);
        return;
    }
    for (const auto& [character, count] : wordCounts) {
        auto found = std::find_if(charCountPairs.begin(), charCountPairs.end(),
                                  [&, c = character](const auto& pair) { return pair.first == c; });
        if (found == charCountPairs.end()) {
            charCountPairs.emplace_back(character, count);
        } else if (found->second < count) {
            found->second = count;
        }
    }
}

std::string GameLevel::GetLetterPool(const CharCountPairs& charCountPairs) {
    std::string pool;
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
    nlohmann::json form = nlohmann::json::array({firstVerseID, firstVerse});
    if (IsTwoVerse()) {
        form.push_back(secondVerseID);
        form.push_back(secondVerse);
    }
    return form.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
