#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The verses the player keeps (the heart on the verse preview), in the preference store under
// "favourite_verses": an encrypted text of "world.subworld.level.verse" entries (0-based, the
// verse as the level record numbers it) joined with "|", oldest first, so they ride along with
// the store in backups. Entries that do not read are skipped with a log line. Main thread only.
class Favourites {
  public:
    // The key of the kept verses.
    static constexpr const char* KEY = "favourite_verses";
    // Most verses kept (the oldest goes when a new one would pass it).
    static constexpr size_t LIMIT = 500;

    // One kept verse.
    struct Verse {
        int32_t world = 0;
        int32_t subWorld = 0;
        int32_t level = 0;
        int32_t verse = 0;

        bool operator==(const Verse&) const = default;
    };

    // The kept verses, newest first.
    static std::vector<Verse> All();
    // True when the verse is kept.
    static bool Has(const Verse& verse);
    // Keeps a verse (as the newest); false when it was kept already.
    static bool Add(const Verse& verse);
    // Lets a verse go; false when it was not kept.
    static bool Remove(const Verse& verse);
    // Keeps the verse or lets it go; true when it is kept afterwards.
    static bool Toggle(const Verse& verse);

  private:
    // Oldest first, as stored.
    static std::vector<Verse> Stored();
    static void Store(const std::vector<Verse>& oldestFirst);
};
