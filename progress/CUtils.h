#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Vec2.h"

// Small pure helpers the game's classes share: lists kept as one text joined with a separator
// character, and the side-shifted middle point of a flight path. Helpers with state live in
// their own classes (ActionTime, SceneEntries, SceneLoader, GameLinks).
class CUtils {
  public:
    // --- Lists in text form ---

    // The list in a text: the text split at the separator, empty pieces skipped, each piece
    // converted to T (int32_t or std::string). An empty text gives an empty list; so does a text
    // with a piece that is not a T (with a log line).
    template <typename T>
    static std::vector<T> BuildListFromString(std::string_view values, char split = '|');
    // As BuildListFromString, but nothing when a piece is not a T, so the caller can report it.
    template <typename T>
    static std::optional<std::vector<T>> TryBuildListFromString(std::string_view values,
                                                                char split = '|');
    // The words joined with the separator; the empty text for no words.
    static std::string BuildStringFromList(const std::vector<std::string>& words,
                                           char separator = '|');
    // The values' decimal or plain texts joined with the separator; the empty text for none.
    template <typename T>
    static std::string BuildStringFromCollection(const std::vector<T>& values, char split = '|');

    // --- Flight paths ---

    // A point beside the middle of begin and end: delta world units to the left of the
    // direction of travel (to the right for negative delta); the plain middle when the two points
    // (nearly) coincide.
    static engine::Vec2 GetMiddlePoint(engine::Vec2 begin, engine::Vec2 end, float delta);

  private:
    static void ReportBadList(std::string_view values);
};

template <typename T>
std::optional<std::vector<T>> CUtils::TryBuildListFromString(std::string_view values, char split) {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, std::string>);
    std::vector<T> list;
    size_t start = 0;
    while (start <= values.size()) {
        size_t end = values.find(split, start);
        if (end == std::string_view::npos) end = values.size();
        std::string_view piece = values.substr(start, end - start);
        if (!piece.empty()) {
            if constexpr (std::is_same_v<T, std::string>) {
                list.emplace_back(piece);
            } else {
                T value{};
                auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
                if (ec != std::errc() || ptr != piece.data() + piece.size()) return std::nullopt;
                list.push_back(value);
            }
        }
        start = end + 1;
    }
    return list;
}

template <typename T>
std::vector<T> CUtils::BuildListFromString(std::string_view values, char split) {
    auto list = TryBuildListFromString<T>(values, split);
    if (list) return std::move(*list);
    ReportBadList(values);
    return {};
}

template <typename T>
std::string CUtils::BuildStringFromCollection(const std::vector<T>& values, char split) {
    std::string text;
    for (const auto& value : values) {
        if constexpr (std::is_arithmetic_v<T>) {
            text += std::to_string(value);
        } else {
            text += value;
        }
        text += split;
    }
    if (!text.empty()) text.pop_back();
    return text;
}
