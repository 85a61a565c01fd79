#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The four ways to play: the classic progression and the three random modes.
enum class ModeType : int32_t { CLASSIC = 0, CHAPTER = 1, BOOK = 2, BIBLE = 3 };

// The mode's name on the command line and in the bots' lines: classic, chapter, book or bible.
inline const char* ModeName(ModeType mode) {
    switch (mode) {
        case ModeType::CLASSIC:
            return "classic";
        case ModeType::CHAPTER:
            return "chapter";
        case ModeType::BOOK:
            return "book";
        case ModeType::BIBLE:
            return "bible";
    }
    return "classic";
}

// The mode of a name given by ModeName ("" reads as classic); nothing for any other text.
inline std::optional<ModeType> ModeFromName(std::string_view name) {
    if (name.empty()) return ModeType::CLASSIC;
    for (ModeType m : {ModeType::CLASSIC, ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        if (name == ModeName(m)) return m;
    }
    return std::nullopt;
}
