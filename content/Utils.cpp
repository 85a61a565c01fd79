#include "content/Utils.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace Zenivo {

namespace {

// One word list as loaded, with a set of its words for lookups; a missing list stays missing.
struct LoadedList {
    std::optional<WordCollection> collection;
    std::unordered_set<std::string> set;
};

// What has been read from the pack of one generation.
struct Cache {
    uint64_t generation = 0;
    std::optional<LevelCounter> catalogue;
    std::map<std::string, LoadedList> lists;
};

Cache& Current() {
    static Cache cache;
    if (cache.generation != engine::Resources::Generation()) {
        cache = Cache{};
        cache.generation = engine::Resources::Generation();
    }
    return cache;
}

template <class Record>
std::optional<Record> Read(const std::string& path) {
    std::optional<std::string> data = engine::Resources::Load(path, Record::TYPE);
    if (!data) return std::nullopt;
    try {
        return nlohmann::json::parse(*data).get<Record>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Utils: the record at '" + path + "' is unreadable: " + e.what());
        return std::nullopt;
    }
}

const LoadedList& List(const std::string& path) {
    Cache& cache = Current();
    auto found = cache.lists.find(path);
    if (found != cache.lists.end()) return found->second;
    LoadedList& list = cache.lists[path];
    list.collection = Read<WordCollection>(path);
    if (list.collection)
        list.set.insert(list.collection->words.begin(), list.collection->words.end());
    return list;
}

bool InList(std::string_view word, std::string (*pathOf)(int32_t)) {
    std::string lower;
    icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    const icu::UnicodeString decoded = icu::UnicodeString::fromUTF8(lower);
    const int32_t length = decoded.countChar32();
    return List(pathOf(length)).set.count(lower) > 0;
}

const SubworldVerseCounts* World(int32_t world) {
    const LevelCounter& catalogue = Utils::GetLevelCounter();
    if (world < 0 || world >= static_cast<int32_t>(catalogue.worlds.size())) {
        engine::Log::Warning("Utils: world " + std::to_string(world) + " is not in the catalogue");
        return nullptr;
    }
    return &catalogue.worlds[world];
}

}  // namespace

const LevelCounter& Utils::GetLevelCounter() {
    Cache& cache = Current();
    if (!cache.catalogue) {
        cache.catalogue = Read<LevelCounter>(std::string(LevelCounter::PATH));
        if (!cache.catalogue) cache.catalogue.emplace();
    }
    return *cache.catalogue;
}

int32_t Utils::GetNumWorlds() {
    return static_cast<int32_t>(GetLevelCounter().worlds.size());
}

int32_t Utils::GetNumSubworlds(int32_t world) {
    const SubworldVerseCounts* counts = World(world);
    return counts ? static_cast<int32_t>(counts->verseCounts.size()) : 0;
}

int32_t Utils::GetNumLevels(int32_t world, int32_t subWorld) {
    const SubworldVerseCounts* counts = World(world);
    if (!counts) return 0;
    if (subWorld < 0 || subWorld >= static_cast<int32_t>(counts->verseCounts.size())) {
        engine::Log::Warning("Utils: subworld " + std::to_string(subWorld) + " is not in world " +
                             std::to_string(world));
        return 0;
    }
    return counts->verseCounts[subWorld];
}

int32_t Utils::GetNumLevelsInWorld(int32_t world) {
    const SubworldVerseCounts* counts = World(world);
    if (!counts) return 0;
    int32_t sum = 0;
    for (int32_t count : counts->verseCounts) sum += count;
    return sum;
}

int32_t Utils::GetTotalNumLevels() {
    int32_t sum = 0;
    for (const SubworldVerseCounts& world : GetLevelCounter().worlds) {
        for (int32_t count : world.verseCounts) sum += count;
    }
    return sum;
}

std::optional<GameLevel> Utils::Load(int32_t world, int32_t subWorld, int32_t level) {
    return Read<GameLevel>(LevelPath(world, subWorld, level));
}

std::optional<WordCollection> Utils::GetWordCollection(int32_t wordLength) {
    return List(WordCollectionPath(wordLength)).collection;
}

std::optional<WordCollection> Utils::GetDictionaryCollection(int32_t wordLength) {
    return List(DictionaryCollectionPath(wordLength)).collection;
}

bool Utils::InWordCollection(std::string_view word) {
    return InList(word, &WordCollectionPath);
}

bool Utils::InDictionaryCollection(std::string_view word) {
    return InList(word, &DictionaryCollectionPath);
}

std::string Utils::LevelPath(int32_t world, int32_t subWorld, int32_t level) {
    return "Custom/World_" + std::to_string(world) + "/SubWorld_" + std::to_string(subWorld) +
           "/Level_" + std::to_string(level);
}

std::string Utils::WordCollectionPath(int32_t wordLength) {
    return "Database/bible/" + std::to_string(wordLength);
}

std::string Utils::DictionaryCollectionPath(int32_t wordLength) {
    return "Database/dict/" + std::to_string(wordLength);
}

}  // namespace Zenivo
