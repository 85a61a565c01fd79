/*
 * Answers how many worlds, subworlds and levels the pack holds, loads single levels and looks
 * words up in the pack's word lists. The catalogue and the lists are read on first use and kept in
 * one cache, dropped when the resource generation changes; levels are read anew on each call. The
 * counts go through GetLevelCounter, which puts an empty catalogue in place of one it cannot read
 * or refuses, so that they read 0 and PackProblem tells why.
 */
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
    // Empty when the record is missing or unreadable; the set is then empty too, and lookups find
    // nothing.
    std::optional<WordCollection> collection;
    std::unordered_set<std::string> set;
};

// What has been read from the pack of one generation.
struct Cache {
    uint64_t generation = 0;
    std::optional<LevelCounter> catalogue;
    std::optional<std::string> problem;
    std::map<std::string, LoadedList> lists;
};

Cache& Current() {
    static Cache cache;
    // The cache is replaced whole, so its parts belong to one generation. References into it must
    // not be kept across such a change, and nothing here locks it.
    if (cache.generation != engine::Resources::Generation()) {
        cache = Cache{};
        cache.generation = engine::Resources::Generation();
    }
    return cache;
}

template <class Record>
std::optional<Record> Parse(const std::string& path, const std::string& data) {
    // Broken syntax and a field of the wrong type both throw from this exception family, so either
    // ends as a log line and no record.
    try {
        return nlohmann::json::parse(data).get<Record>();
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Utils: the record at '" + path + "' is unreadable: " + e.what());
        return std::nullopt;
    }
}

template <class Record>
std::optional<Record> Read(const std::string& path) {
    std::optional<std::string> data = engine::Resources::Load(path, Record::TYPE);
    if (!data) return std::nullopt;
    return Parse<Record>(path, *data);
}

const LoadedList& List(const std::string& path) {
    Cache& cache = Current();
    auto found = cache.lists.find(path);
    if (found != cache.lists.end()) return found->second;
    // The entry is made before the read, so a missing list is remembered and not sought again.
    // Adding other lists to the map does not move it, so the reference stays good within the
    // generation.
    LoadedList& list = cache.lists[path];
    list.collection = Read<WordCollection>(path);
    if (list.collection)
        list.set.insert(list.collection->words.begin(), list.collection->words.end());
    return list;
}

bool InList(std::string_view word, std::string (*pathOf)(int32_t)) {
    std::string lower;
    // The root locale keeps the result independent of the user's language; Turkish rules would
    // turn "I" into a dotless i.
    icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    // Counted after lowering, which can change the length: "İ" becomes an i and a combining dot,
    // two code points. The length picks the list to search.
    const icu::UnicodeString decoded = icu::UnicodeString::fromUTF8(lower);
    const int32_t length = decoded.countChar32();
    return List(pathOf(length)).set.count(lower) > 0;
}

// Number of code points of a UTF-8 text.
int32_t Letters(std::string_view word) {
    int32_t n = 0;
    // Bytes of the form 10xxxxxx continue a code point and are not counted: "môsheh" has 7 bytes
    // and gives 6.
    for (unsigned char c : word) n += (c & 0xC0) != 0x80;
    return n;
}

// What makes the catalogue unusable, or nothing. Each count is checked against the records
// itself: the record of its last level exists and the one after it does not.
std::optional<std::string> CatalogueProblem(const LevelCounter& catalogue,
                                            const engine::ResourcePack& pack) {
    const auto worlds = static_cast<int64_t>(catalogue.worlds.size());
    if (worlds > Utils::MAX_WORLDS) {
        return "its catalogue has " + std::to_string(worlds) + " worlds, more than " +
               std::to_string(Utils::MAX_WORLDS);
    }
    int64_t subworlds = 0;
    for (const SubworldVerseCounts& world : catalogue.worlds) subworlds += world.verseCounts.size();
    if (subworlds > Utils::MAX_SUBWORLDS) {
        return "its catalogue has " + std::to_string(subworlds) + " subworlds, more than " +
               std::to_string(Utils::MAX_SUBWORLDS);
    }
    for (int32_t w = 0; w < worlds; ++w) {
        const auto& counts = catalogue.worlds[static_cast<size_t>(w)].verseCounts;
        for (int32_t s = 0; s < static_cast<int32_t>(counts.size()); ++s) {
            const int32_t n = counts[static_cast<size_t>(s)];
            const std::string where =
                "world " + std::to_string(w) + ", subworld " + std::to_string(s);
            // Must come before the probes, which work from n - 1 and n.
            if (n < 0) return "its catalogue counts " + std::to_string(n) + " levels in " + where;
            // A count of 3 needs Level_2 present and Level_3 absent. A count of 0 has no last
            // level, so only Level_0 is probed, and it must be absent.
            const bool lastThere = n == 0 || pack.Has(Utils::LevelPath(w, s, n - 1));
            const bool nextThere = pack.Has(Utils::LevelPath(w, s, n));
            if (!lastThere || nextThere) {
                return "its catalogue counts " + std::to_string(n) + " levels in " + where +
                       ", but the pack holds another number of level records there";
            }
        }
    }
    for (const auto& [w, s, l] : catalogue.twoVerseLevels) {
        // The order matters: world and subworld are proved in range before they index the counts
        // for the level's own test.
        if (w < 0 || w >= worlds || s < 0 ||
            s >=
                static_cast<int32_t>(catalogue.worlds[static_cast<size_t>(w)].verseCounts.size()) ||
            l < 0 ||
            l >= catalogue.worlds[static_cast<size_t>(w)].verseCounts[static_cast<size_t>(s)]) {
            return "its catalogue names a two-verse level " + std::to_string(w) + ":" +
                   std::to_string(s) + ":" + std::to_string(l) + " that it does not count";
        }
    }
    return std::nullopt;
}

// The pointer leads into the cached catalogue, so use it at once. It is null for an unknown world,
// and for any world after a failed read.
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
        const engine::ResourcePack* pack = engine::Resources::Pack();
        if (!pack) {
            cache.problem = "the level pack " + engine::Resources::PackFile() +
                            " cannot be opened (missing or damaged); reinstall the game, or name a "
                            "pack with --pack FILE";
        } else {
            cache.catalogue = Read<LevelCounter>(std::string(LevelCounter::PATH));
            if (!cache.catalogue) {
                cache.problem = "the level pack " + pack->File() + " has no readable catalogue";
            } else if (engine::Resources::ContentCheckedAside()) {
                // Checked on the helper thread with the digest (CatalogueCheck); its verdict
                // comes from Resources::TakeCheck.
            } else if (auto problem = CatalogueProblem(*cache.catalogue, *pack)) {
                cache.problem = "the level pack " + pack->File() + " is refused: " + *problem;
                // Dropped whole, since a wrong count would offer levels without a record or hide
                // some that have one.
                cache.catalogue.reset();
            }
        }
        if (cache.problem) engine::Log::Error("Utils: " + *cache.problem);
        if (!cache.catalogue) cache.catalogue.emplace();
    }
    return *cache.catalogue;
}

std::optional<std::string> Utils::CatalogueCheck(const engine::ResourcePack& pack) {
    // Works on the given pack alone and leaves the cache untouched, because Current has no lock
    // and this runs on the helper thread. The counts are tested here whatever ContentCheckedAside
    // says.
    const std::optional<engine::ResourcePack::Record> record =
        pack.Find(std::string(LevelCounter::PATH));
    const std::string path(LevelCounter::PATH);
    std::optional<LevelCounter> catalogue;
    if (record && record->type == LevelCounter::TYPE) catalogue = Parse<LevelCounter>(path, record->data);
    if (!catalogue) return "the level pack " + pack.File() + " has no readable catalogue";
    if (auto problem = CatalogueProblem(*catalogue, pack)) {
        return "the level pack " + pack.File() + " is refused: " + *problem;
    }
    return std::nullopt;
}

std::optional<std::string> Utils::PackProblem() {
    // The problem is known only once the catalogue has been read, so this call comes first. With
    // the content checked aside, a mismatch of counts is not reported here.
    GetLevelCounter();
    return Current().problem;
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
    // Tested before indexing; an unknown subworld reads as one without levels.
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
    // Sums levels, not verses: a level holding two verses adds one.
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
    const std::string path = LevelPath(world, subWorld, level);
    std::optional<GameLevel> record;
    std::optional<engine::ResourcePack::Record> stored = engine::Resources::Find(path);
    // The catalogue is not consulted, so an address outside it just finds no record and gives
    // nothing.
    if (!stored) return std::nullopt;
    // The stored type decides how the data is read; a type other than these two leaves the record
    // empty.
    if (stored->type == GameLevel::VERSES_TYPE) {
        // The compact form: the word lists are derived from the verses here.
        record = GameLevel::FromVerses(stored->data);
        if (!record) engine::Log::Error("Utils: the record at '" + path + "' is unreadable");
    } else if (stored->type == GameLevel::TYPE) {
        record = Parse<GameLevel>(path, stored->data);
    } else {
        engine::Log::Error("Utils: '" + path + "' is a " + stored->type + ", not a level record");
    }
    if (!record) return record;
    // The wheel and the rows hold 2 to 7 letters; a longer word would make the level unplayable
    // (and laying out thousands of letters takes the game down for seconds).
    std::string_view words = record->regularWordsString;
    // Walks the pieces between bars: "god|light" gives 3 and 5 letters and passes, while a single
    // word of 8 refuses the whole level. Empty pieces are skipped.
    while (!words.empty()) {
        const size_t bar = words.find('|');
        const std::string_view word = words.substr(0, bar);
        const int32_t letters = Letters(word);
        if (!word.empty() && (letters < MIN_WORD_LETTERS || letters > MAX_WORD_LETTERS)) {
            engine::Log::Error("Utils: the record at '" + path + "' holds a hidden word of " +
                               std::to_string(letters) + " letters; the wheel holds " +
                               std::to_string(MIN_WORD_LETTERS) + " to " +
                               std::to_string(MAX_WORD_LETTERS) + "; not played");
            return std::nullopt;
        }
        if (bar == std::string_view::npos) break;
        words.remove_prefix(bar + 1);
    }
    return record;
}

std::optional<WordCollection> Utils::GetWordCollection(int32_t wordLength) {
    // Returns a copy of the whole list, which outlives the cache; InWordCollection tests a word
    // without that cost.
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

// The address 0, 0, 2 gives "Custom/World_0/SubWorld_0/Level_2". Load and the catalogue check
// share this form, which must match the paths in the pack.
std::string Utils::LevelPath(int32_t world, int32_t subWorld, int32_t level) {
    std::string path;
    // The fixed parts take 30 characters and a 32-bit number at most 11 with its sign, so the
    // longest path has 63.
    path.reserve(64);  // room for any three numbers, so the path is made in one allocation
    path += "Custom/World_";
    path += std::to_string(world);
    path += "/SubWorld_";
    path += std::to_string(subWorld);
    path += "/Level_";
    path += std::to_string(level);
    return path;
}

std::string Utils::WordCollectionPath(int32_t wordLength) {
    // The length is in code points, as InList counts it, so words of five letters are in
    // "Database/bible/5".
    return "Database/bible/" + std::to_string(wordLength);
}

std::string Utils::DictionaryCollectionPath(int32_t wordLength) {
    return "Database/dict/" + std::to_string(wordLength);
}

}  // namespace Zenivo
