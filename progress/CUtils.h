#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Vec2.h"

// Small helpers the game's classes share: lists kept as one text joined with a separator
// character, the times of actions that may run only once per period, and scene loading. Further
// groups of helpers join this class as the game grows.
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

    // --- Action times ---

    // Seconds from 1970-01-01 00:00 to the current local clock time.
    static double GetCurrentTime();
    // Replaces the clock GetCurrentTime reads (tests); nullptr restores the system clock.
    static void SetClock(double (*clock)());
    // Stores the current time as the action's time.
    static void SetActionTime(std::string_view action);
    // Stores the given time as the action's time.
    static void SetActionTime(std::string_view action, double time);
    // The action's stored time; 0 when absent or not a plausible time (not finite, negative, or
    // more than a day ahead of the clock).
    static double GetActionTime(std::string_view action);
    // The action's stored time; nothing when absent or not a plausible time (with a log line).
    static std::optional<double> StoredActionTime(std::string_view action);
    // Seconds since the action's stored time; 0 when no time is stored.
    static double GetActionDeltaTime(std::string_view action);
    // With a stored time: whether at least time whole seconds have passed since it. Without one:
    // availableFirstTime; when that is false the current time is stored for the action.
    static bool IsActionAvailable(std::string_view action, int time,
                                  bool availableFirstTime = false);
    // The preference key of an action's time.
    static std::string ActionTimeKey(std::string_view action);

    // --- Scene loading ---

    // Runs before every load of the play scene by name; the advert layer sets it to offer an
    // interstitial. Empty: no advert step.
    static inline std::function<void()> beforePlaySceneLoad;
    // Loads a scene by name through the screen fader; the fader sets it while it lives. Empty:
    // faded loads happen at once.
    static inline std::function<void(const std::string&)> fadedSceneLoad;

    // Loads a scene by name (at the end of the frame), through the fader when asked; a load of the
    // play scene first runs the advert step. An unknown name logs an error and stays.
    static void LoadScene(const std::string& sceneName, bool useScreenFader);
    // Loads a scene by build index, through the fader when asked; no advert step.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    // Loads the active scene again.
    static void ReloadScene(bool useScreenFader);

    // --- Rating and the social page ---

    // Opens the store's details page of this app (GameConfig.androidPackageID).
    static void OpenStore();
    // Opens the store page, then remembers that the player went to rate the game.
    static void RateGame();
    // Remembers that the player went to rate the game ("rate_game").
    static void SetRateGame();
    // True once the player went to rate the game.
    static bool IsGameRated();
    // Opens the game's social page. The configured GameConfig.socialPageID is the page opened,
    // whatever identifier is passed.
    static void LikeSocialPage(std::string_view pageId);

    // --- Scene entry counters ("numof_enter_scene_" + scene name, encrypted) ---

    // Times the scene has been entered.
    static int32_t GetNumofEnterScene(std::string_view sceneName);
    // Stores the times the scene has been entered.
    static void SetNumofEnterScene(std::string_view sceneName, int32_t value);
    // Counts one more entry into the scene and returns the new count.
    static int32_t IncreaseNumofEnterScene(std::string_view sceneName);

  private:
    static constexpr double SECONDS_PER_DAY = 86400.0;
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
