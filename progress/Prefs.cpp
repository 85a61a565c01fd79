/*
 * Decides for each preference key how its value is stored and what it may hold, and reads and
 * writes the values whose keys are put together from a prefix and a level, world or action.
 * Encrypted values go through SecurePrefs, string arrays through SecurePrefsX and the plain
 * per-level ones straight to engine::PrefStore. FormOf must name the same form that the getters
 * and setters use, since CheckStoredValues chooses what to check by it. Unlock positions are
 * clamped to the catalogue when read, and pass through GameState on their way in and out.
 */
#include "progress/Prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "progress/CUtils.h"
#include "progress/Saturating.h"
#include "progress/SecurePrefsX.h"

// World 2, subworld 0, level 5 give the prefix followed by "2_0_5". The underscores keep 1, 11
// apart from 11, 1.
std::string Prefs::LevelKey(std::string_view prefix, int32_t world, int32_t subWorld,
                            int32_t level) {
    return std::string(prefix) + std::to_string(world) + "_" + std::to_string(subWorld) + "_" +
           std::to_string(level);
}

// The tests run in order and the first match wins, so a key that starts with one of the prefixes
// is not judged by its ending. Whatever matches nothing is taken as encrypted.
Prefs::Form Prefs::FormOf(std::string_view key) {
    auto startsWith = [&](std::string_view prefix) {
        // A key shorter than the prefix yields a shorter piece, which simply compares unequal.
        return key.substr(0, prefix.size()) == prefix;
    };
    if (startsWith(PAN_WORD_INDEXES) || key == GAME_CONFIG) return Form::PlainText;
    if (startsWith(NUM_HINT_USED)) return Form::PlainInt;
    if (startsWith(EXTRA_WORDS) || key == ANSWERED_EXTRAS) return Form::Array;
    // The length test comes first because size() - 5 would wrap round for a shorter key. It also
    // refuses a key that is nothing but "_time".
    if (key.size() > 5 && key.substr(key.size() - 5) == "_time") return Form::PlainDouble;
    return Form::Encrypted;
}

namespace {

// Clamps the value into [low, high] with a log line naming the key when it was outside.
int32_t Clamp(std::string_view key, int32_t value, int32_t low, int32_t high) {
    // std::clamp is undefined when high is below low, which happens when a caller passes levels -
    // 1 with no levels. Raising high to low leaves low as the one allowed value.
    int32_t kept = std::clamp(value, low, std::max(low, high));
    if (kept != value) {
        engine::Log::Warning("preferences: the stored value " + std::to_string(value) +
                             " of key \"" + std::string(key) + "\" is outside the catalogue; " +
                             "using " + std::to_string(kept));
    }
    return kept;
}

// A world's unlock position (subworld, level) inside the catalogue: the subworld may be one past
// the last (the world is finished), the level a level of that subworld. Unchanged for a world
// the catalogue does not hold.
std::pair<int32_t, int32_t> ClampPosition(std::string_view key, int32_t world,
                                          std::pair<int32_t, int32_t> position) {
    if (world < 0 || world >= Zenivo::Utils::GetNumWorlds()) return position;
    const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(world);
    const int32_t sub = Clamp(key, position.first, 0, subworlds);
    // A finished world has no level to stand on, so the count is 0 and the level ends at 0. In a
    // world of 3 subworlds, a stored 5|7 becomes 3|0. The subworld must be clamped first, since it
    // is used here to ask for the number of levels.
    const int32_t levels = sub < subworlds ? Zenivo::Utils::GetNumLevels(world, sub) : 0;
    return {sub, Clamp(key, position.second, 0, levels - 1)};
}

}  // namespace

// Limits one of the three unlock values by the ones above it: the subworld by the stored world,
// the level by the stored world and subworld. When several change together, the world has to be
// stored before the subworld and the subworld before the level, or the limits come from the old
// position. A key that is neither the world's nor the subworld's is treated as the level's.
int32_t Prefs::ClampUnlock(std::string_view key, int32_t value) {
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // With an empty catalogue there is nothing to measure against, so the value passes unchanged;
    // clamping to worlds - 1 would squash it to 0.
    if (worlds <= 0) return value;
    if (key == unlockedWorld.Key()) return Clamp(key, value, 0, worlds - 1);
    // The stored world is clamped again, without a log line, because it indexes the catalogue
    // below and may itself be out of range.
    const int32_t world = std::clamp(SecurePrefs::GetInt(unlockedWorld.Key(), 0), 0, worlds - 1);
    if (key == unlockedSubWorld.Key()) {
        return Clamp(key, value, 0, Zenivo::Utils::GetNumSubworlds(world));
    }
    const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(world);
    const int32_t sub = std::clamp(SecurePrefs::GetInt(unlockedSubWorld.Key(), 0), 0, subworlds);
    const int32_t levels = sub < subworlds ? Zenivo::Utils::GetNumLevels(world, sub) : 0;
    return Clamp(key, value, 0, levels - 1);
}

// Returns nothing when the text suits the key, otherwise a short description of what would suit
// it. The groups are tried from the most specific to the most general.
std::optional<std::string> Prefs::CheckValue(std::string_view key, std::string_view value) {
    auto startsWith = [&](std::string_view prefix) {
        return key.substr(0, prefix.size()) == prefix;
    };
    auto isInt = [](std::string_view text) {
        int32_t n = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // All of the text must be used up, so "12a" and "1 2" fail, as do empty text and numbers
        // beyond 32 bits.
        return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
    };
    static const std::string_view BOOLS[] = {introHelpShown.Key(), musicEnabled.Key(),
                                             soundEnabled.Key(), rateGame.Key(),
                                             reminderOn.Key()};
    static const std::string_view INTS[] = {lastModeUsed.Key(),        lastWorldVisited.Key(),
                                            lastSubworldVisited.Key(), lastDivisionSelected.Key(),
                                            unlockedWorld.Key(),       unlockedSubWorld.Key(),
                                            unlockedLevel.Key()};
    // Counts and amounts: never below 0.
    static const std::string_view COUNTERS[] = {randomChapterProgress.Key(),
                                                randomBookProgress.Key(),
                                                randomBibleProgress.Key(),
                                                randomBibleEntries.Key(),
                                                extraProgress.Key(),
                                                extraTarget.Key(),
                                                totalExtraAdded.Key(),
                                                coins.Key()};
    for (std::string_view k : BOOLS) {
        if (key == k) {
            if (value == "0" || value == "1") return std::nullopt;
            return "0 or 1";
        }
    }
    bool counter = startsWith(NUM_HINT_USED) || startsWith(NUM_OF_ENTER_SCENE);
    for (std::string_view k : COUNTERS) counter = counter || key == k;
    if (counter) {
        // value[0] is read only after isInt has shown that the text is not empty. Testing the sign
        // character also refuses "-0", which would parse as 0.
        return isInt(value) && value[0] != '-' ? std::nullopt
                                               : std::optional<std::string>("a whole number, 0 or more");
    }
    bool intKey = startsWith(DAY_ACTION);
    for (std::string_view k : INTS) intKey = intKey || key == k;
    if (intKey) return isInt(value) ? std::nullopt : std::optional<std::string>("an integer");
    if (startsWith(UNLOCKED_INFO_WORLD)) {
        // Splits at the first bar, so "2|5" passes, while "2|5|1" fails because "5|1" is not a
        // whole integer.
        size_t bar = value.find('|');
        if (bar != std::string_view::npos && isInt(value.substr(0, bar)) &&
            isInt(value.substr(bar + 1))) {
            return std::nullopt;
        }
        return "a subworld and a level joined with |, such as 2|5";
    }
    if (key == CLASSIC_WORLDS_COMPLETED || startsWith(PAN_WORD_INDEXES)) {
        if (CUtils::TryBuildListFromString<int32_t>(value)) return std::nullopt;
        return "integers joined with |";
    }
    if (FormOf(key) == Form::PlainDouble) {
        double d = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
        // from_chars also reads "inf" and "nan", so a successful parse alone does not prove the
        // number finite.
        if (!value.empty() && ec == std::errc() && ptr == value.data() + value.size() &&
            std::isfinite(d)) {
            return std::nullopt;
        }
        return "a finite number";
    }
    // A key that fits no group accepts any text.
    return std::nullopt;
}

// The list is built on the first call, so code that runs during static initialisation can already
// add to it.
std::vector<std::string>& Prefs::KnownKeys() {
    static std::vector<std::string> keys;
    return keys;
}

int Prefs::CheckStoredValues() {
    // The properties and the encrypted key families; the per-level plain keys (a wheel order and
    // a hint count for each level played) are the bulk of a late save and never encrypted, and
    // keys the game does not know are left alone (each is checked if the game ever overwrites it).
    std::vector<std::string> known = KnownKeys();
    // These two keys are added to a copy, so the shared list does not grow with each check.
    known.insert(known.end(), {CLASSIC_WORLDS_COMPLETED, ANSWERED_EXTRAS});
    return SecurePrefs::CheckStoredValues(
        [](std::string_view key) {
            Form form = FormOf(key);
            return form == Form::Encrypted || form == Form::Array;
        },
        known,
        {UNLOCKED_INFO_WORLD, EXTRA_WORDS, DAY_ACTION, NUM_OF_ENTER_SCENE, REWARDED_VIDEO_ACTION,
         VERSE_STATE, VERSE_IN_PROGRESS});
}

// Reading has a side effect: the clamped position is also put into GameState, replacing the one
// held there. A missing key reads as 0|0, and numbers after the second are ignored.
std::pair<int32_t, int32_t> Prefs::GetUnlockedSubworldAndLevel(int32_t worldID) {
    std::string key = UNLOCKED_INFO_WORLD + std::to_string(worldID);
    auto parts = CUtils::TryBuildListFromString<int32_t>(SecurePrefs::GetString(key, "0|0"));
    std::pair<int32_t, int32_t> result{0, 0};
    if (parts && parts->size() >= 2) {
        result = {(*parts)[0], (*parts)[1]};
    } else {
        engine::Log::Warning("preferences: the stored value of key \"" + key +
                             "\" cannot be read; using the default");
    }
    result = ClampPosition(key, worldID, result);
    GameState::unlockedSubWorld = result.first;
    GameState::unlockedLevel = result.second;
    return result;
}

// Saves whatever position GameState holds under the given world. If GetUnlockedSubworldAndLevel
// was called for another world in between, that world's position would be written here, so load,
// change and save one world at a time.
void Prefs::SetUnlockedSubworldAndLevel(int32_t worldID) {
    SecurePrefs::SetString(UNLOCKED_INFO_WORLD + std::to_string(worldID),
                           std::to_string(GameState::unlockedSubWorld) + "|" +
                               std::to_string(GameState::unlockedLevel));
}

std::vector<std::string> Prefs::GetClassicWorldsCompleted() {
    return CUtils::BuildListFromString<std::string>(
        SecurePrefs::GetString(CLASSIC_WORLDS_COMPLETED));
}

void Prefs::SetClassicWorldsCompleted(int32_t worldID) {
    auto worlds = GetClassicWorldsCompleted();
    std::string id = std::to_string(worldID);
    // A world already listed is not written again, so finishing it twice leaves one entry.
    if (std::find(worlds.begin(), worlds.end(), id) != worlds.end()) return;
    worlds.push_back(id);
    SecurePrefs::SetString(CLASSIC_WORLDS_COMPLETED, CUtils::BuildStringFromList(worlds));
}

// A wheel order that cannot be parsed gives an empty list, just as a stored empty list may, so the
// log line is what tells the two apart.
std::vector<int32_t> Prefs::GetPanWordIndexes(int32_t world, int32_t subWorld, int32_t level) {
    std::string key = LevelKey(PAN_WORD_INDEXES, world, subWorld, level);
    std::string text = engine::PrefStore::Instance().GetString(key);
    auto list = CUtils::TryBuildListFromString<int32_t>(text);
    if (!list) {
        engine::Log::Warning("preferences: the stored value of key \"" + key +
                             "\" cannot be read; using the default");
        return {};
    }
    return *list;
}

void Prefs::SetPanWordIndexes(int32_t world, int32_t subWorld, int32_t level,
                              const std::vector<int32_t>& indexes) {
    engine::PrefStore::Instance().SetString(LevelKey(PAN_WORD_INDEXES, world, subWorld, level),
                                            CUtils::BuildStringFromCollection(indexes));
}

std::vector<std::string> Prefs::GetExtraWords(int32_t world, int32_t subWorld, int32_t level) {
    return SecurePrefsX::GetStringArray(LevelKey(EXTRA_WORDS, world, subWorld, level));
}

// Passes on the result of SetStringArray and logs nothing itself, so it is for the caller to act
// on it.
bool Prefs::SetExtraWords(int32_t world, int32_t subWorld, int32_t level,
                          const std::vector<std::string>& extraWords) {
    return SecurePrefsX::SetStringArray(LevelKey(EXTRA_WORDS, world, subWorld, level), extraWords);
}

std::vector<std::string> Prefs::GetAnsweredExtras() {
    return SecurePrefsX::GetStringArray(ANSWERED_EXTRAS);
}

bool Prefs::SetAnsweredExtras(const std::vector<std::string>& extraWords) {
    return SecurePrefsX::SetStringArray(ANSWERED_EXTRAS, extraWords);
}

int32_t Prefs::GetNumHint(int32_t world, int32_t subWorld, int32_t level) {
    return engine::PrefStore::Instance().GetInt(LevelKey(NUM_HINT_USED, world, subWorld, level), 0);
}

// Reads the count and writes it back raised by one, so the first hint on a level stores 1.
// NUM_HINT_USED is passed to the addition without the level's numbers.
void Prefs::AddToNumHint(int32_t world, int32_t subWorld, int32_t level) {
    engine::PrefStore::Instance().SetInt(
        LevelKey(NUM_HINT_USED, world, subWorld, level),
        Saturating::Add(GetNumHint(world, subWorld, level), 1, NUM_HINT_USED));
}

// The default of -1 keeps an action that was never stored apart from one stored on day 0.
// CheckValue therefore treats these keys as plain integers, not as counters, which may not be
// negative.
int32_t Prefs::GetDayAction(std::string_view action) {
    return SecurePrefs::GetInt(std::string(DAY_ACTION) + std::string(action), -1);
}

void Prefs::SetDayAction(std::string_view action, int32_t day) {
    SecurePrefs::SetInt(std::string(DAY_ACTION) + std::string(action), day);
}

int32_t Prefs::GetNumOfEnterScene(std::string_view sceneName) {
    return SecurePrefs::GetInt(std::string(NUM_OF_ENTER_SCENE) + std::string(sceneName), 0);
}

// Returns the count with this entry included, so a scene with nothing stored yet gives 1.
int32_t Prefs::AddToNumOfEnterScene(std::string_view sceneName) {
    int32_t count = Saturating::Add(GetNumOfEnterScene(sceneName), 1, NUM_OF_ENTER_SCENE);
    SecurePrefs::SetInt(std::string(NUM_OF_ENTER_SCENE) + std::string(sceneName), count);
    return count;
}

std::string Prefs::GetVerseState(int32_t world, int32_t subWorld, int32_t level) {
    return SecurePrefs::GetString(LevelKey(VERSE_STATE, world, subWorld, level));
}

void Prefs::SetVerseState(int32_t world, int32_t subWorld, int32_t level, std::string_view state) {
    SecurePrefs::SetString(LevelKey(VERSE_STATE, world, subWorld, level), state);
}

// Removes the key itself instead of storing empty text, so levels that are done with leave no
// entry behind.
void Prefs::DeleteVerseState(int32_t world, int32_t subWorld, int32_t level) {
    SecurePrefs::DeleteKey(LevelKey(VERSE_STATE, world, subWorld, level));
}
