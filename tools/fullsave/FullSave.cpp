/*
 * Builds a late-game save in an empty folder by walking the whole level pack once. It first
 * refuses a folder that already holds a save, then finds the one verse to leave undone. The walk
 * stores a wheel order for every level and gathers progress entries by chapter, by book and for
 * the whole Bible. The progress files are written next, then the counters and classic unlocks go
 * into the preference store, which is saved last. Each failure returns early with an error text,
 * so ok is true only when every step has succeeded.
 */
#include "tools/fullsave/FullSave.h"

#include <numeric>
#include <system_error>
#include <vector>

#include "content/Utils.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "play/PluginExtension.h"
#include "progress/Prefs.h"
#include "progress/ProgressIndex.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/ServicesSetup.h"
#include "services/DayAction.h"

using RPC = RandomProgressController;

namespace {

// The longest hidden word of a level: the wheel's size when that word was on it.
int32_t LongestWord(int32_t w, int32_t s, int32_t l) {
    auto record = Zenivo::Utils::Load(w, s, l);
    if (!record) return 0;
    int32_t longest = 0, run = 0;
    // The added "|" closes the last word, which would otherwise not be compared: "at|tea" is read
    // as "at|tea|" and gives 2, then 3.
    for (char c : record->regularWordsString + "|") {
        if (c == '|') {
            longest = std::max(longest, run);
            run = 0;
        } else {
            ++run;
        }
    }
    return longest;
}

}  // namespace

FullSave::Report FullSave::Write(const std::filesystem::path& folder) {
    Report report;
    std::error_code ec;
    // A data folder is private to its player, as the game makes it.
    if (!engine::DataFolder::CreateFolder(folder)) {
        report.error = folder.string() + " cannot be created";
        return report;
    }
    // All four names are checked before anything is written, so a refused folder keeps its save
    // untouched.
    for (const char* name :
         {engine::PrefStore::FILE_NAME, RPC::CHAPTER_FILE, RPC::BOOK_FILE, RPC::BIBLE_FILE}) {
        if (std::filesystem::exists(folder / name, ec)) {
            report.error = (folder / name).string() + " exists: a save is never overwritten";
            return report;
        }
    }
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // World 0 is not counted as a book: the walks below start at 1, so a pack needs at least two
    // worlds.
    if (worlds < 2) {
        report.error = "the pack has no books";
        return report;
    }
    // The progress files are later written by bare name, so the root must point at this folder
    // first.
    engine::DataFolder::SetRoot(folder);
    engine::PrefStore& store = engine::PrefStore::Instance();
    if (!store.Open(folder)) {
        report.error = "cannot open the preference store in " + folder.string();
        return report;
    }

    // The one level left: the last verse of the last book (the last chapter holding one).
    int32_t lastWorld = -1, lastSub = -1, lastLevel = -1;
    // Searches backwards and skips chapters without levels. Setting lastWorld ends both loops, so
    // the first hit is the last verse.
    for (int32_t w = worlds - 1; w >= 1 && lastWorld < 0; --w) {
        for (int32_t s = Zenivo::Utils::GetNumSubworlds(w) - 1; s >= 0 && lastWorld < 0; --s) {
            if (Zenivo::Utils::GetNumLevels(w, s) > 0) {
                lastWorld = w;
                lastSub = s;
                lastLevel = Zenivo::Utils::GetNumLevels(w, s) - 1;
            }
        }
    }
    if (lastWorld < 0) {
        report.error = "the pack has no verses";
        store.Close();
        return report;
    }

    std::vector<std::string> chapterLines(RPC::CHAPTER_LINES, "|");
    std::vector<std::string> bookLines(RPC::BOOK_LINES, "|");
    std::string bible = "|";
    int32_t chapter = Zenivo::Utils::GetNumSubworlds(0);
    int32_t chaptersDone = 0, booksDone = 0;
    for (int32_t w = 1; w < worlds; ++w) {
        // A book without levels starts as not done, so it never adds to the count.
        bool bookDone = Zenivo::Utils::GetNumLevelsInWorld(w) > 0;
        const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(w);
        for (int32_t s = 0; s < subworlds; ++s, ++chapter) {
            bool chapterDone = true;
            const int32_t levels = Zenivo::Utils::GetNumLevels(w, s);
            for (int32_t l = 0; l < levels; ++l) {
                const int32_t wheel = LongestWord(w, s, l);
                std::vector<int32_t> order(static_cast<size_t>(wheel));
                std::iota(order.begin(), order.end(), 0);
                // The value passed in depends only on the level number, not on a clock, so it is
                // the same each time the save is built.
                PluginExtension::Shuffle(order, static_cast<uint64_t>(static_cast<uint32_t>(l)));
                Prefs::SetPanWordIndexes(w, s, l, order);
                // Tested after the order is stored, so the open verse gets a wheel order too, but
                // no entry and no count. It also keeps its chapter and book from counting as done.
                if (w == lastWorld && s == lastSub && l == lastLevel) {
                    chapterDone = bookDone = false;
                    continue;
                }
                const std::string entry = ProgressIndex::EntryText({w, s, l});
                // The chapter and book lists have a fixed number of lines; an entry beyond them
                // still goes into the Bible text and the level count.
                if (chapter < RPC::CHAPTER_LINES)
                    chapterLines[static_cast<size_t>(chapter)] += entry;
                if (w < RPC::BOOK_LINES) bookLines[static_cast<size_t>(w)] += entry;
                bible += entry;
                ++report.levels;
            }
            chaptersDone += chapterDone && levels > 0;
        }
        booksDone += bookDone && w < RPC::BOOK_LINES;
    }
    if (!engine::DataFolder::WriteAllLines(RPC::CHAPTER_FILE, chapterLines) ||
        !engine::DataFolder::WriteAllLines(RPC::BOOK_FILE, bookLines) ||
        !engine::DataFolder::WriteAllText(RPC::BIBLE_FILE, bible)) {
        report.error = "cannot write the progress files in " + folder.string();
        store.Close();
        return report;
    }
    RPC progress;
    // Counted from the Bible file, so this must come after the writes above.
    report.verses = progress.VersesInBibleFile();
    Prefs::randomChapterProgress = chaptersDone;
    Prefs::randomBookProgress = booksDone;
    Prefs::randomBibleProgress = report.verses;
    Prefs::randomBibleEntries = report.levels;

    // Classic: every book finished but the last, whose last verse is the one unlocked.
    for (int32_t w = 0; w < worlds; ++w) {
        if (w == lastWorld) continue;
        // The value is "chapter|level". A finished book stores its chapter count, one past its
        // last index: 4 chapters give "4|0".
        SecurePrefs::SetString(Prefs::UNLOCKED_INFO_WORLD + std::to_string(w),
                               std::to_string(Zenivo::Utils::GetNumSubworlds(w)) + "|0");
        if (w > 0) Prefs::SetClassicWorldsCompleted(w);
    }
    SecurePrefs::SetString(Prefs::UNLOCKED_INFO_WORLD + std::to_string(lastWorld),
                           std::to_string(lastSub) + "|" + std::to_string(lastLevel));
    Prefs::unlockedWorld = lastWorld;
    Prefs::unlockedSubWorld = lastSub;
    Prefs::unlockedLevel = lastLevel;
    // A player this far has seen How to play and took yesterday's reward: the next start greets
    // them as a returning player, not with the first launch's welcome.
    Prefs::introHelpShown = true;
    Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today() - 1);

    // The preferences set above must be saved before the store closes and success is reported.
    if (!store.Save()) {
        report.error = "cannot save the preference store in " + folder.string();
        store.Close();
        return report;
    }
    store.Close();
    report.ok = true;
    return report;
}
