#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/WordMeaning.h"

// The word meanings of the pack ("Meanings/" + word), looked up when a card opens. A pack built
// without a dictionary holds none, and every lookup finds nothing (quietly: a missing meaning is
// normal, most names have none). Main thread only.
class Meanings {
  public:
    // The meaning of a word (any case; spaces and punctuation around it are ignored), or
    // nothing when the pack has none for it or the record is unreadable (with a log line).
    static std::optional<WordMeaning> Find(std::string_view word);
    // The word as it is looked up: letters only, lower case ("LORD's" gives "lord").
    static std::string Key(std::string_view word);
};
