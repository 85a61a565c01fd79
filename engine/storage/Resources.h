#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/ResourcePack.h"

namespace engine {

// The built-in resources of the running program: the one pack file the app names (its --pack
// option; by default the app's own pack beside the executable), opened on first use and shared by
// all game code, which loads records from it by path. Main thread only (a check of the records
// against their digest may run on a helper thread, on a connection of its own).
class Resources {
  public:
    // Names the pack file to read from now on; the next load opens it. With checkAside (and
    // helper threads to run it) the records are checked against their digest on a helper thread
    // while the program goes on: the pack reads as sound until TakeCheck tells otherwise, so
    // the program asks TakeCheck before it shows or keeps anything read from the pack.
    static void SetPackFile(std::string file, bool checkAside = false);
    // A check of the pack's content that the application adds to the one started aside (it runs
    // on the helper thread, on the helper's own open of the pack): what makes the pack unusable,
    // or nothing. TakeCheck reports its problem as it reports damage.
    using ContentCheck = std::function<std::optional<std::string>(const ResourcePack&)>;
    static void SetContentCheck(ContentCheck check);
    // True when the pack named is checked aside with a content check (the application then
    // leaves that check to TakeCheck's verdict).
    static bool ContentCheckedAside();
    // Waits for the check started aside, if any: what is wrong with the pack (which is closed
    // then, and reads as one that cannot be opened), or nothing when it is sound or no check ran.
    static std::optional<std::string> TakeCheck();
    // The pack file in use: the one the application set (empty until then).
    static std::string PackFile();
    // The data text of the record at path, or nothing (and a log line) when the pack has no
    // such path, the record is of another type than expected, or the pack cannot be opened.
    static std::optional<std::string> Load(std::string_view path, std::string_view type);
    // The record at path with its type, or nothing (and a log line) when the pack has no such
    // path or cannot be opened (for a reader that takes more than one type).
    static std::optional<ResourcePack::Record> Find(std::string_view path);
    // The open pack, opening it when needed; nullptr when it cannot be opened.
    static const ResourcePack* Pack();
    // A number that changes whenever the pack file is set, so callers know to drop what they
    // cached from the previous pack.
    static uint64_t Generation();
};

}  // namespace engine
