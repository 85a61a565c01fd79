#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/LevelCounter.h"
#include "content/WordCollection.h"
#include "puzzle/GameLevel.h"

namespace engine {
class ResourcePack;
}

namespace Zenivo {

// The level catalogue and the loaders of the built-in level data. The catalogue ("levels") and
// the word lists are read from the resource pack once and kept in memory (a word set per length)
// until the pack file changes; level records are read from the pack on every Load. Indices are
// 0-based; an index outside the catalogue gives 0 and a log line. Main thread only.
class Utils {
  public:
    // Number of worlds of the catalogue.
    static int32_t GetNumWorlds();
    // Number of subworlds of a world.
    static int32_t GetNumSubworlds(int32_t world);
    // Number of levels of a subworld.
    static int32_t GetNumLevels(int32_t world, int32_t subWorld);
    // Sum of the level counts of a world's subworlds.
    static int32_t GetNumLevelsInWorld(int32_t world);
    // Sum of the level counts of every subworld of every world.
    static int32_t GetTotalNumLevels();
    // The level record at LevelPath, or nothing (and a log line) when it is missing, unreadable
    // or holds a hidden word the wheel cannot hold.
    static std::optional<GameLevel> Load(int32_t world, int32_t subWorld, int32_t level);
    // The extra-word list of a length ("Database/bible/" + length), or nothing when missing.
    // Each call copies the list; lookups should use InWordCollection.
    static std::optional<WordCollection> GetWordCollection(int32_t wordLength);
    // The dictionary of a length ("Database/dict/" + length), or nothing when missing. Each call
    // copies the list; lookups should use InDictionaryCollection.
    static std::optional<WordCollection> GetDictionaryCollection(int32_t wordLength);
    // True when the word, lower-cased, is in the extra-word list of its length.
    static bool InWordCollection(std::string_view word);
    // True when the word, lower-cased, is in the dictionary of its length.
    static bool InDictionaryCollection(std::string_view word);

    // "Custom/World_" + world + "/SubWorld_" + subWorld + "/Level_" + level.
    static std::string LevelPath(int32_t world, int32_t subWorld, int32_t level);
    // "Database/bible/" + wordLength.
    static std::string WordCollectionPath(int32_t wordLength);
    // "Database/dict/" + wordLength.
    static std::string DictionaryCollectionPath(int32_t wordLength);
    // The catalogue as loaded (no worlds when the pack has none or it was refused).
    static const LevelCounter& GetLevelCounter();
    // Why the pack in use cannot be played, in words for the player: it cannot be opened, has no
    // catalogue, or its catalogue breaks a rule the game relies on (at most MAX_WORLDS worlds and
    // MAX_SUBWORLDS subworlds in all, every level count non-negative and equal to the level
    // records of its subworld). Nothing when the pack is fine. A refused catalogue reads as
    // empty, so nothing loops over counts it cannot trust.
    static std::optional<std::string> PackProblem();
    // The catalogue rules of PackProblem checked on a pack opened apart (any thread may call it,
    // on its own pack): for Resources::SetContentCheck, so a window run checks them aside.
    static std::optional<std::string> CatalogueCheck(const engine::ResourcePack& pack);

    // Most worlds and subworlds a catalogue may hold (the random-mode progress files have one
    // line per world and per subworld).
    static constexpr int32_t MAX_WORLDS = 67;
    static constexpr int32_t MAX_SUBWORLDS = 1191;
    // Shortest and longest hidden word the letter wheel holds; a level with another is refused.
    static constexpr int32_t MIN_WORD_LETTERS = 2;
    static constexpr int32_t MAX_WORD_LETTERS = 7;
};

}  // namespace Zenivo
