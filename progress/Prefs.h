#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "progress/PrefKeys.h"
#include "progress/SecurePrefs.h"

// Every preference of the game with its key text, stored form and default in one place. Simple
// preferences are properties: Prefs::extraTarget reads as an int (or through Get()) and
// Prefs::extraTarget = 7 stores; keys built from numbers or names have methods. Values go through
// SecurePrefs (encrypted) unless the key is kept in the clear, as noted on each accessor.
class Prefs {
  public:
    // One encrypted preference of type T (int32_t, bool or std::string) with its default.
    template <typename T>
    class Property {
      public:
        // A preference under the key with the default used when it is absent.
        Property(const char* name, T fallback) : key(name), defaultValue(std::move(fallback)) {
            KnownKeys().emplace_back(name);
        }
        Property(const Property&) = delete;
        Property& operator=(const Property&) = delete;

        // The stored value, or the default.
        T Get() const {
            if constexpr (std::is_same_v<T, bool>) {
                return SecurePrefs::GetBool(key, defaultValue);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                return SecurePrefs::GetInt(key, defaultValue);
            } else {
                return SecurePrefs::GetString(key, defaultValue);
            }
        }
        // Stores the value.
        void Set(const T& value) const {
            if constexpr (std::is_same_v<T, bool>) {
                SecurePrefs::SetBool(key, value);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                SecurePrefs::SetInt(key, value);
            } else {
                SecurePrefs::SetString(key, value);
            }
        }
        // Reads the value.
        operator T() const { return Get(); }
        // Stores the value.
        const Property& operator=(const T& value) const {
            Set(value);
            return *this;
        }
        // The key text.
        const char* Key() const { return key; }
        // The default.
        const T& Default() const { return defaultValue; }

      private:
        const char* key;
        T defaultValue;
    };

    // One part of the classic unlock position: an encrypted integer cached in a GameState field
    // (-1 there means not read yet). Reads load the field once; writes set key and field together.
    class UnlockProperty {
      public:
        // The preference under the key, cached in the field.
        UnlockProperty(const char* name, int32_t* field) : key(name), cache(field) {
            KnownKeys().emplace_back(name);
        }
        UnlockProperty(const UnlockProperty&) = delete;
        UnlockProperty& operator=(const UnlockProperty&) = delete;

        // The cached value, read from the store (default 0) on first use.
        int32_t Get() const {
            if (*cache == -1) *cache = Stored();
            return *cache;
        }
        // The stored value (default 0), kept inside the catalogue, bypassing the cache.
        int32_t Stored() const { return ClampUnlock(key, SecurePrefs::GetInt(key, 0)); }
        // Stores the value and caches it.
        void Set(int32_t value) const {
            SecurePrefs::SetInt(key, value);
            *cache = value;
        }
        // Reads the value.
        operator int32_t() const { return Get(); }
        // Stores the value.
        const UnlockProperty& operator=(int32_t value) const {
            Set(value);
            return *this;
        }
        // The key text.
        const char* Key() const { return key; }

      private:
        const char* key;
        int32_t* cache;
    };

    // How a key's value is kept in the store.
    enum class Form {
        Encrypted,    // a text (numbers and bools as their text) encrypted by SecurePrefs
        Array,        // a string array packed by SecurePrefsX, then encrypted
        PlainText,    // the store's own text, in the clear
        PlainInt,     // the store's own integer, in the clear
        PlainDouble,  // a double's round-trip text, in the clear
    };
    // The form of a key of the game's key table (Encrypted for keys it does not know).
    static Form FormOf(std::string_view key);
    // Nothing when the text is a valid value of the key's type (an integer key takes a 32-bit
    // decimal integer, a count or amount (coins, progress counters, hints used) one that is not
    // negative, a bool key 0 or 1, "unlockedinfo_world_" keys two integers joined with
    // "|", the classic worlds a "|"-joined list of integers, the action times a finite number);
    // otherwise what the key takes, for a message. Keys the game does not know take any text.
    static std::optional<std::string> CheckValue(std::string_view key, std::string_view value);
    // Keeps aside every stored encrypted value the current salts cannot decrypt and brings back
    // those that decrypt again (SecurePrefs::CheckStoredValues); the number not readable.
    static int CheckStoredValues();
    // The keys of every property (filled as the properties are made, before main).
    static std::vector<std::string>& KnownKeys();

    // Prefixes and names of keys read by other classes.
    static constexpr const char* UNLOCKED_INFO_WORLD = "unlockedinfo_world_";
    static constexpr const char* CLASSIC_WORLDS_COMPLETED = "classic_worlds_completed";
    static constexpr const char* PAN_WORD_INDEXES = "pan_word_indexes_v2_";
    static constexpr const char* NUM_HINT_USED = "numhint_used_";
    static constexpr const char* EXTRA_WORDS = "extra_words_";
    static constexpr const char* ANSWERED_EXTRAS = "answered_extras";
    static constexpr const char* DAY_ACTION = "day_action_";
    static constexpr const char* NUM_OF_ENTER_SCENE = "numof_enter_scene_";
    static constexpr const char* GAME_CONFIG = "game_config";
    static constexpr const char* REWARDED_VIDEO_ACTION = "rewarded_video";
    // Per level: the verse in progress (encrypted JSON text, see play/VerseInProgress).
    static constexpr const char* VERSE_STATE = "verse_state_";
    // Per random mode: the level whose verse is in progress ("w_s_l", encrypted).
    static constexpr const char* VERSE_IN_PROGRESS = "verse_in_progress_";

    // Scene name to resume at.
    static inline const Property<std::string> lastSceneVisited{"lastSceneVisited",
                                                               SceneNames::HOME};
    // ModeType value of the last mode used.
    static inline const Property<int32_t> lastModeUsed{"lastModeUsed", 0};
    // Last world visited, -1 for none.
    static inline const Property<int32_t> lastWorldVisited{"lastWorldVisited", -1};
    // Last subworld visited, -1 for none.
    static inline const Property<int32_t> lastSubworldVisited{"lastSubworldVisited", -1};
    // Last division selected on the division screen.
    static inline const Property<int32_t> lastDivisionSelected{"lastDivisionSelected", 0};
    // Chapters completed in the chapter mode.
    static inline const Property<int32_t> randomChapterProgress{"randomChapterProgress", 0};
    // Books completed in the book mode.
    static inline const Property<int32_t> randomBookProgress{"randomBookProgress", 0};
    // Verses done in the Bible mode.
    static inline const Property<int32_t> randomBibleProgress{"randomBibleProgress", 0};
    // Entries of the Bible file that randomBibleProgress accounts for (absent in older saves).
    static inline const Property<int32_t> randomBibleEntries{"randomBibleEntries", 0};
    // Whether the introduction help was shown.
    static inline const Property<bool> introHelpShown{"introHelpShown", false};
    // Extra words toward the next bonus.
    static inline const Property<int32_t> extraProgress{"extra_progress", 0};
    // Extra words needed for the bonus.
    static inline const Property<int32_t> extraTarget{"extra_target", 5};
    // Extra words ever counted.
    static inline const Property<int32_t> totalExtraAdded{"total_extra_added", 0};
    // Statistics kept since they were introduced (Statistics): hidden words found by spelling,
    // hints bought, coins credited and debited, days on which a word was found, the last such
    // day (days since 1970-01-01 on the local clock, -1 for none), the current run of
    // consecutive days and the longest run.
    static inline const Property<int32_t> statsWordsFound{"stats_words_found", 0};
    static inline const Property<int32_t> statsHintsUsed{"stats_hints_used", 0};
    static inline const Property<int32_t> statsCoinsEarned{"stats_coins_earned", 0};
    static inline const Property<int32_t> statsCoinsSpent{"stats_coins_spent", 0};
    static inline const Property<int32_t> statsDaysPlayed{"stats_days_played", 0};
    static inline const Property<int32_t> statsLastDay{"stats_last_day", -1};
    static inline const Property<int32_t> statsDayRun{"stats_day_run", 0};
    static inline const Property<int32_t> statsLongestRun{"stats_longest_run", 0};
    // The last missed day the run was kept over (one a week, DayRun), -1 for none.
    static inline const Property<int32_t> statsDayForgiven{"stats_day_forgiven", -1};
    // Verses of the day finished.
    static inline const Property<int32_t> statsDailyVerses{"stats_daily_verses", 0};
    // The coin balance.
    static inline const Property<int32_t> coins{PrefKeys::CURRENCY, 18};
    // Whether music plays.
    static inline const Property<bool> musicEnabled{"music_enabled", true};
    // Whether sound effects play.
    static inline const Property<bool> soundEnabled{"sound_enabled", true};
    // Music volume in percent (0 to 100).
    static inline const Property<int32_t> musicVolume{"music_volume", 100};
    // Sound-effect volume in percent (0 to 100).
    static inline const Property<int32_t> soundVolume{"sound_volume", 100};
    // Size of the verse text on the play screen and the preview: 0 normal, 1 large, 2 larger.
    static inline const Property<int32_t> textSize{"text_size", 0};
    // Whether the player asked for the daily reminder, and its hour on the desktop (0 to 23).
    static inline const Property<bool> reminderOn{"reminder_on", false};
    static inline const Property<int32_t> reminderHour{"reminder_hour", 19};
    // Verses finished in any mode (the house adverts stay away from a player's first verses).
    static inline const Property<int32_t> versesFinished{"verses_finished", 0};
    // Where the game's window was last: whether a place is stored, its windowed position and
    // size in screen points, and whether it was fullscreen.
    static inline const Property<bool> windowPlaced{"window_placed", false};
    static inline const Property<int32_t> windowX{"window_x", 0};
    static inline const Property<int32_t> windowY{"window_y", 0};
    static inline const Property<int32_t> windowWidth{"window_width", 450};
    static inline const Property<int32_t> windowHeight{"window_height", 800};
    static inline const Property<bool> windowFullscreen{"window_fullscreen", false};
    // Whether the player went to rate the game.
    static inline const Property<bool> rateGame{"rate_game", false};

    // World of the furthest unlocked classic level.
    static inline const UnlockProperty unlockedWorld{"unlocked_world", &GameState::unlockedWorld};
    // Its subworld.
    static inline const UnlockProperty unlockedSubWorld{"unlocked_sub_world",
                                                        &GameState::unlockedSubWorld};
    // Its level.
    static inline const UnlockProperty unlockedLevel{"unlocked_level", &GameState::unlockedLevel};

    // A stored part of the global unlock position kept inside the catalogue (a log line names the
    // key when it was outside); unchanged when no catalogue is loaded.
    static int32_t ClampUnlock(std::string_view key, int32_t value);

    // The furthest unlocked subworld and level of a world ((0, 0) when absent or unreadable),
    // kept inside the catalogue (a log line names the key when it was outside);
    // also replaces GameState's cached unlock subworld and level with them.
    static std::pair<int32_t, int32_t> GetUnlockedSubworldAndLevel(int32_t worldID);
    // Stores GameState's cached unlock subworld and level, as they stand, for the world.
    static void SetUnlockedSubworldAndLevel(int32_t worldID);

    // World numbers completed in the classic mode, in the order completed.
    static std::vector<std::string> GetClassicWorldsCompleted();
    // Adds the world to the completed classic worlds unless it is there already.
    static void SetClassicWorldsCompleted(int32_t worldID);

    // The letter wheel's saved order for a level (clear text); empty when absent or unreadable.
    static std::vector<int32_t> GetPanWordIndexes(int32_t world, int32_t subWorld, int32_t level);
    // Saves the letter wheel's order for a level (clear text).
    static void SetPanWordIndexes(int32_t world, int32_t subWorld, int32_t level,
                                  const std::vector<int32_t>& indexes);
    // Extra words found in a level.
    static std::vector<std::string> GetExtraWords(int32_t world, int32_t subWorld, int32_t level);
    // Saves the extra words found in a level; false when they cannot be stored.
    static bool SetExtraWords(int32_t world, int32_t subWorld, int32_t level,
                              const std::vector<std::string>& extraWords);
    // Every extra word ever answered.
    static std::vector<std::string> GetAnsweredExtras();
    // Saves every extra word ever answered; false when they cannot be stored.
    static bool SetAnsweredExtras(const std::vector<std::string>& extraWords);
    // Hints used in a level (clear integer), 0 when absent.
    static int32_t GetNumHint(int32_t world, int32_t subWorld, int32_t level);
    // Adds one to the hints used in a level.
    static void AddToNumHint(int32_t world, int32_t subWorld, int32_t level);
    // Day number on which the once-a-day action last fired; -1 when never.
    static int32_t GetDayAction(std::string_view action);
    // Stores the day number on which the once-a-day action fired.
    static void SetDayAction(std::string_view action, int32_t day);
    // Times the scene was entered.
    static int32_t GetNumOfEnterScene(std::string_view sceneName);
    // Adds one to the times the scene was entered and returns the new count.
    static int32_t AddToNumOfEnterScene(std::string_view sceneName);

    // The stored state of a level's verse in progress; empty when none.
    static std::string GetVerseState(int32_t world, int32_t subWorld, int32_t level);
    // Stores the state of a level's verse in progress.
    static void SetVerseState(int32_t world, int32_t subWorld, int32_t level,
                              std::string_view state);
    // Forgets a level's verse in progress.
    static void DeleteVerseState(int32_t world, int32_t subWorld, int32_t level);

    // Key of a per-level preference: prefix + world + "_" + subworld + "_" + level.
    static std::string LevelKey(std::string_view prefix, int32_t world, int32_t subWorld,
                                int32_t level);
};
