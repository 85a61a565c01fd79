#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "content/WordMeaning.h"

namespace engine {
class ResourcePack;
}

// The word meanings of the pack, looked up when a card opens: in blocks of words sharing their
// first letters (WordMeaningBlock), or, in older packs, one record per word ("Meanings/" + word).
// A pack built without a dictionary holds none, and every lookup finds nothing (quietly: a
// missing meaning is normal, most names have none). Main thread only.
class Meanings {
  public:
    // The meaning of a word (any case; spaces and punctuation around it are ignored), or
    // nothing when the pack has none for it or the record is unreadable (with a log line).
    static std::optional<WordMeaning> Find(std::string_view word);
    // The word as it is looked up: letters only, lower case ("LORD's" gives "lord").
    static std::string Key(std::string_view word);
    // The meaning stored for a key exactly as given (see Key) in a pack, in either form, or
    // nothing (with a log line when the record is unreadable).
    static std::optional<WordMeaning> FindKey(const engine::ResourcePack& pack,
                                              std::string_view key);
    // Every meaning a pack holds, in either form, in word order.
    static std::vector<WordMeaning> All(const engine::ResourcePack& pack);
};
