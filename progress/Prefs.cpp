#include "progress/Prefs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "progress/CUtils.h"
#include "progress/SecurePrefsX.h"

std::string Prefs::LevelKey(std::string_view prefix, int32_t world, int32_t subWorld,
                            int32_t level) {
    return std::string(prefix) + std::to_string(world) + "_" + std::to_string(subWorld) + "_" +
           std::to_string(level);
}

Prefs::Form Prefs::FormOf(std::string_view key) {
    auto startsWith = [&](std::string_view prefix) {
        return key.substr(0, prefix.size()) == prefix;
    };
    if (startsWith(PAN_WORD_INDEXES) || key == GAME_CONFIG) return Form::PlainText;
    if (startsWith(NUM_HINT_USED)) return Form::PlainInt;
    if (startsWith(EXTRA_WORDS) || key == ANSWERED_EXTRAS) return Form::Array;
    if (key.size() > 5 && key.substr(key.size() - 5) == "_time") return Form::PlainDouble;
    return Form::Encrypted;
}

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
    GameState::unlockedSubWorld = result.first;
    GameState::unlockedLevel = result.second;
    return result;
}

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
    if (std::find(worlds.begin(), worlds.end(), id) != worlds.end()) return;
    worlds.push_back(id);
    SecurePrefs::SetString(CLASSIC_WORLDS_COMPLETED, CUtils::BuildStringFromList(worlds));
}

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

void Prefs::AddToNumHint(int32_t world, int32_t subWorld, int32_t level) {
    engine::PrefStore::Instance().SetInt(LevelKey(NUM_HINT_USED, world, subWorld, level),
                                         GetNumHint(world, subWorld, level) + 1);
}

int32_t Prefs::GetDayAction(std::string_view action) {
    return SecurePrefs::GetInt(std::string(DAY_ACTION) + std::string(action), -1);
}

void Prefs::SetDayAction(std::string_view action, int32_t day) {
    SecurePrefs::SetInt(std::string(DAY_ACTION) + std::string(action), day);
}

int32_t Prefs::GetNumOfEnterScene(std::string_view sceneName) {
    return SecurePrefs::GetInt(std::string(NUM_OF_ENTER_SCENE) + std::string(sceneName), 0);
}

int32_t Prefs::AddToNumOfEnterScene(std::string_view sceneName) {
    int32_t count = GetNumOfEnterScene(sceneName) + 1;
    SecurePrefs::SetInt(std::string(NUM_OF_ENTER_SCENE) + std::string(sceneName), count);
    return count;
}

std::string Prefs::GetVerseState(int32_t world, int32_t subWorld, int32_t level) {
    return SecurePrefs::GetString(LevelKey(VERSE_STATE, world, subWorld, level));
}

void Prefs::SetVerseState(int32_t world, int32_t subWorld, int32_t level, std::string_view state) {
    SecurePrefs::SetString(LevelKey(VERSE_STATE, world, subWorld, level), state);
}

void Prefs::DeleteVerseState(int32_t world, int32_t subWorld, int32_t level) {
    SecurePrefs::DeleteKey(LevelKey(VERSE_STATE, world, subWorld, level));
}
