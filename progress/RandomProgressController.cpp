/*
 * Keeps the per-mode record of finished levels and the counters of finished chapters, books and
 * verses in step with each other. Questions and saves go through Index, which takes over a pending
 * read-ahead, empties the indices when the data folder or pack has changed, loads the mode's file
 * on first need and lets Reconcile correct the stored counter. SaveDoneVerse then appends to the
 * index and raises the counter when the new level calls for it. A change whose write failed stays
 * in its index, and WritePending tries it again before preference saves, before the next recorded
 * level, on Reload and at the end.
 */
#include "progress/RandomProgressController.h"

#include <algorithm>
#include <utility>

#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resets.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"
#include "progress/SecurePrefs.h"

using engine::DataFolder;
using engine::Log;

namespace {

// Shared by the overloads that take no mode. It lives outside the controller, so it keeps its
// value when a controller is destroyed and another one made.
ModeType currentMode = ModeType::CLASSIC;
const engine::Resets::Entry modeReset{[] { currentMode = ModeType::CLASSIC; }};

// Position of a mode in indices and recorded. Anything that is neither CHAPTER nor BOOK gives 2,
// CLASSIC included, so a caller must turn CLASSIC away first, as Index and SaveDoneVerse do;
// otherwise it would reach the Bible's slot.
size_t Slot(ModeType mode) {
    return mode == ModeType::CHAPTER ? 0 : mode == ModeType::BOOK ? 1 : 2;
}

// The files of the three modes, in the order of the indices.
constexpr std::array<ProgressWarmUp::File, 3> FILES = {
    ProgressWarmUp::File{RandomProgressController::CHAPTER_FILE,
                         RandomProgressController::CHAPTER_LINES},
    ProgressWarmUp::File{RandomProgressController::BOOK_FILE, RandomProgressController::BOOK_LINES},
    ProgressWarmUp::File{RandomProgressController::BIBLE_FILE, 0}};

// Must stay in the order of Slot and FILES: AdoptWarmUp pairs position i of the indices read with
// MODES[i], and a swap would reconcile one mode's counter against another mode's file.
constexpr ModeType MODES[] = {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE};

}  // namespace

void RandomProgressController::Awake() {
    // The files are read when a screen or the verse draw first asks about a mode (or by the
    // warm-up after the first frame), not before the first frame.
    MakeCurrent(this);
    // Each preference save first writes what a failed write left behind.
    SecurePrefs::SetBeforeSave([] {
        // The controller is looked up at each save instead of being captured, because this
        // callback is not removed in OnDestroy; with no live controller it does nothing.
        if (auto* live = RandomProgressController::instance()) live->WritePending();
    });
    // Polling before the update lets a finished read be taken over at the start of a turn, on the
    // thread that owns the indices and preferences.
    pollHook = engine::Engine::AddHook(engine::Engine::Hook::BeforeUpdate, [this] { PollWarmUp(); });
}

void RandomProgressController::OnDestroy() {
    // The hook captures this, so it has to go before the object does. Drop then waits for the
    // reading thread, and what that thread read is not used.
    engine::Engine::RemoveHook(pollHook);
    warmUp.Drop();
    // The last chance this run has to write what failed before.
    if (!WritePending()) {
        Log::Error("random progress: the progress files could not be written before the end; "
                   "the verses played since the last good write are not on disk");
    }
    ForgetCurrent(this);
}

void RandomProgressController::WarmUp() {
    if (warmUp.Pending()) return;
    const std::string root = DataFolder::Root().string();
    // With no data folder there is nothing to read ahead; Index still loads on demand later.
    if (root.empty()) return;
    // Nothing to read when every mode is read for this folder and pack.
    if (root == readRoot && engine::Resources::Generation() == readGeneration &&
        std::all_of(indices.begin(), indices.end(),
                    [](const ProgressIndex& index) { return index.Loaded(); })) {
        return;
    }
    // Remembers which folder and pack this read is for. AdoptWarmUp compares them when the read
    // ends, since either may have changed in between.
    warmRoot = root;
    warmGeneration = engine::Resources::Generation();
    // A Reload during an earlier read left this set; without clearing it the new result would be
    // thrown away as well.
    warmDropped = false;
    warmUp.Start(DataFolder::Root(), ProgressIndex::CurrentCatalogue(), FILES);
}

// Runs every turn, so it must not block: it takes a result only when Ready says the thread has
// ended.
void RandomProgressController::PollWarmUp() {
    if (warmUp.Ready()) AdoptWarmUp(false);
}

// Takes over the read-ahead result. With wait set it blocks until the thread has ended; without
// it, an unfinished read is left alone. It is const because Index is, and so are the questions
// that lead here.
void RandomProgressController::AdoptWarmUp(bool wait) const {
    if (!warmUp.Pending() || (!wait && !warmUp.Ready())) return;
    // Take ends the pending state even when the result is discarded below. A later question then
    // finds nothing pending and loads the file itself.
    std::optional<ProgressWarmUp::Indices> read = warmUp.Take();
    const std::string root = DataFolder::Root().string();
    if (!read || warmDropped || root != warmRoot ||
        engine::Resources::Generation() != warmGeneration) {
        return;
    }
    // The result fits the current folder and pack, but the indices may still belong to earlier
    // ones. They are emptied first, so that no mode keeps entries from another folder beside the
    // new ones.
    if (root != readRoot || engine::Resources::Generation() != readGeneration) {
        for (ProgressIndex& index : indices) index = ProgressIndex{};
        readRoot = root;
        readGeneration = engine::Resources::Generation();
    }
    // A mode read (and perhaps saved) since the warm-up started keeps what it has.
    int taken = 0;
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i].Loaded()) continue;
        // The index is moved into its slot before Reconcile runs, because counting the Bible's
        // verses asks Index for that slot again and must find it loaded. Report and Reconcile wait
        // until now because they log and write preferences, which the reading thread must not do.
        indices[i] = std::move((*read)[i]);
        indices[i].Report();
        Reconcile(MODES[i], indices[i]);
        ++taken;
    }
    Log::Info("random progress: " + std::to_string(taken) + " of the modes' files read ahead" +
              (wait ? " (a question waited for them)" : ""));
}

void RandomProgressController::SetCurrentMode(ModeType mode) {
    currentMode = mode;
}

ModeType RandomProgressController::CurrentMode() {
    return currentMode;
}

// For example, world 1, subworld 2, level 3 gives "1.2.3|". The opening bar of the line is not
// part of an entry.
std::string RandomProgressController::Entry(int32_t world, int32_t subworld, int32_t level) {
    return std::to_string(world) + "." + std::to_string(subworld) + "." + std::to_string(level) +
           "|";
}

// A line opens with one bar and each entry closes with another, so "|1.0.0|1.0.1|" has three bars
// and two entries. A bare "|" gives 0, and an empty line would give -1 but is held at 0.
int32_t RandomProgressController::CountEntries(std::string_view line) {
    auto bars = static_cast<int32_t>(std::count(line.begin(), line.end(), '|'));
    return std::max(bars - 1, 0);
}

std::optional<int32_t> RandomProgressController::ChapterLine(int32_t world, int32_t subworld) {
    if (world < 0 || world >= Zenivo::Utils::GetNumWorlds() || subworld < 0 ||
        subworld >= Zenivo::Utils::GetNumSubworlds(world)) {
        Log::Error("random progress: no chapter " + std::to_string(world) + "/" +
                   std::to_string(subworld) + " in the catalogue");
        return std::nullopt;
    }
    int32_t line = subworld;
    for (int32_t w = 0; w < world; ++w) line += Zenivo::Utils::GetNumSubworlds(w);
    if (line >= CHAPTER_LINES) {
        Log::Error("random progress: chapter " + std::to_string(world) + "/" +
                   std::to_string(subworld) + " is past the lines of " + CHAPTER_FILE);
        return std::nullopt;
    }
    return line;
}

// Only levels of the catalogue are recorded: an entry holds non-negative indices, and one that
// does not would make the whole file unreadable, losing every level done in that mode.
bool RandomProgressController::IsInCatalogue(int32_t world, int32_t subworld, int32_t level) {
    if (level >= 0 && level < Zenivo::Utils::GetNumLevels(world, subworld)) return true;
    Log::Error("random progress: level " + std::to_string(world) + "/" + std::to_string(subworld) +
               "/" + std::to_string(level) + " is not in the catalogue; not recorded");
    return false;
}

void RandomProgressController::SaveDoneVerse(int32_t world, int32_t subworld, int32_t level) {
    SaveDoneVerse(CurrentMode(), world, subworld, level);
}

// True means no index is ahead of its file. False means the folder has changed since the read, or
// at least one write failed; the changes then stay in their indices for a later try.
bool RandomProgressController::WritePending() {
    // Only into the folder the files were read from.
    if (!HasUnwritten()) return true;
    if (DataFolder::Root().string() != readRoot) return false;
    bool current = true;
    // A failed file does not end the loop, so the other modes still get their write.
    for (ProgressIndex& index : indices) {
        if (index.Loaded() && !index.Flush()) current = false;
    }
    return current;
}

bool RandomProgressController::HasUnwritten() const {
    return std::any_of(indices.begin(), indices.end(),
                       [](const ProgressIndex& index) { return index.Unwritten(); });
}

// Empties the indices so that the next question reads the files again. Pending changes are written
// first because they exist nowhere else, and a failure is logged but does not stop the reload. The
// recorded floors stay, so Reconcile does not take a counter below what this run has counted.
void RandomProgressController::Reload() {
    if (!WritePending()) {
        Log::Error("random progress: reading the files again drops progress that could not be "
                   "written");
    }
    for (ProgressIndex& index : indices) index = ProgressIndex{};
    // A read under way may predate what changed: it is left to end and then dropped.
    warmDropped = true;
}

ProgressIndex* RandomProgressController::Index(ModeType mode) {
    // The const version does the work and returns a slot that it changes itself, so taking the
    // const away here gives no access to a truly constant object.
    return const_cast<ProgressIndex*>(std::as_const(*this).Index(mode));
}

// The one way to a mode's index; null comes back for CLASSIC and for no other mode, which is why
// callers with a fixed mode dereference it directly. Ask again instead of keeping the pointer: a
// change of folder or pack, or a Reload, empties the slot behind it.
const ProgressIndex* RandomProgressController::Index(ModeType mode) const {
    if (mode == ModeType::CLASSIC) return nullptr;
    // A read ahead of need still under way: its result, never half of it, once it has ended.
    if (warmUp.Pending()) AdoptWarmUp(true);
    // Another data folder or another pack: what was read no longer applies.
    const std::string root = DataFolder::Root().string();
    if (root != readRoot || engine::Resources::Generation() != readGeneration) {
        if (HasUnwritten()) {
            Log::Error("random progress: the data folder or pack changed with progress not "
                       "written to " + readRoot + "; it is dropped");
        }
        for (ProgressIndex& index : indices) index = ProgressIndex{};
        // The floors describe counts made with one folder's files. They go when the folder
        // changes, but a new pack over the same folder keeps them.
        if (root != readRoot) recorded = {0, 0, 0};
        readRoot = root;
        readGeneration = engine::Resources::Generation();
    }
    ProgressIndex& index = indices[Slot(mode)];
    if (!index.Loaded()) {
        switch (mode) {
            case ModeType::CHAPTER:
                index.Load(CHAPTER_FILE, CHAPTER_LINES);
                break;
            case ModeType::BOOK:
                index.Load(BOOK_FILE, BOOK_LINES);
                break;
            default:
                index.Load(BIBLE_FILE, 0);
                break;
        }
        // Runs once per load, and only after it: for the Bible, Reconcile can come back into
        // Index, which must then find the index loaded or it would load again.
        Reconcile(mode, index);
    }
    return &index;
}

int32_t RandomProgressController::Completed(ModeType mode) const {
    // The call matters for more than CLASSIC: it loads and reconciles the mode if needed, so the
    // counter returned below has already been matched with the file.
    if (!Index(mode)) return 0;
    switch (mode) {
        case ModeType::CHAPTER:
            return Prefs::randomChapterProgress;
        case ModeType::BOOK:
            return Prefs::randomBookProgress;
        default:
            return Prefs::randomBibleProgress;
    }
}

// Counts the verses of every entry in the Bible text, a repeated entry each time it stands there,
// just as SaveDoneVerse adds verses each time. The aim is to open as few level records as
// possible.
int32_t RandomProgressController::VersesInBibleFile() const {
    const ProgressIndex& index = *Index(ModeType::BIBLE);
    const std::vector<ProgressIndex::Level>& entries = index.LineLevels(0);
    // Books whose levels are their verses hold no two-verse level. Another book holds
    // verses - levels of them; once every level of it is done, each once, that many are done.
    // Only for the rest is each entry's record read.
    std::vector<int32_t> entriesOfWorld(static_cast<size_t>(Zenivo::Utils::GetNumWorlds()), 0);
    for (const auto& e : entries) ++entriesOfWorld[static_cast<size_t>(e.world)];
    std::vector<int8_t> exact(entriesOfWorld.size(), 0);  // 1 counted by rule, 0 read each
    int32_t verses = 0;
    // Starts at 1 because verseCounts has no place for world 0: world w is at w - 1. Entries of
    // world 0 keep exact at 0 and are read one by one.
    for (int32_t w = 1; w < static_cast<int32_t>(entriesOfWorld.size()); ++w) {
        const int32_t levels = Zenivo::Utils::GetNumLevelsInWorld(w);
        // A world past the table gets -1, which matches neither rule below, so its entries are
        // read one by one.
        const int32_t bookVerses = w <= static_cast<int32_t>(verseCounts.size())
                                       ? verseCounts[static_cast<size_t>(w - 1)]
                                       : -1;
        const int32_t done = entriesOfWorld[static_cast<size_t>(w)];
        if (levels == bookVerses) {
            verses += done;
            // A book with 30 levels and 30 verses has one verse per level, so 12 entries are 12
            // verses.
            exact[static_cast<size_t>(w)] = 1;
        } else if (levels < bookVerses && bookVerses <= 2 * levels && done == levels &&
                   index.DoneInWorld(w) == levels) {
            verses += bookVerses;
            exact[static_cast<size_t>(w)] = 1;
        }
    }
    for (const auto& e : entries) {
        if (exact[static_cast<size_t>(e.world)]) continue;
        verses += VersesOfLevel(e);
    }
    return verses;
}

int32_t RandomProgressController::VersesOfLevel(const ProgressIndex::Level& level) const {
    // Each level's record is read once, however often a (large) file lists it.
    const uint64_t key = (static_cast<uint64_t>(level.world) << 42) ^
                         (static_cast<uint64_t>(level.subworld) << 21) ^
                         static_cast<uint64_t>(level.level);
    // Another pack may divide its levels differently, so verse counts kept from the previous one
    // are dropped.
    if (versesGeneration != engine::Resources::Generation()) {
        versesOfLevel.clear();
        versesGeneration = engine::Resources::Generation();
    }
    // The insert doubles as the test: added is true only for a level not seen before, and only
    // then is its record loaded. A record that cannot be loaded counts as one verse.
    auto [at, added] = versesOfLevel.try_emplace(key, 1);
    if (added) {
        auto record = Zenivo::Utils::Load(level.world, level.subworld, level.level);
        at->second = record && !record->secondVerse.empty() ? 2 : 1;
    }
    return at->second;
}

int32_t RandomProgressController::DistinctDoneInBibleMode() const {
    const ProgressIndex& index = *Index(ModeType::BIBLE);
    int32_t done = 0;
    for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds(); ++w) done += index.DoneInWorld(w);
    return done;
}

// Brings a mode's stored counter into line with its freshly read file. Without a file the counter
// is left as it is, not set to 0.
void RandomProgressController::Reconcile(ModeType mode, const ProgressIndex& index) const {
    if (!index.Exists()) return;
    auto raise = [this, mode](const Prefs::Property<int32_t>& counter, int32_t fromFile,
                              bool exact, const char* file) {
        const int32_t stored = counter.Get();
        // Never below what this run has recorded, whatever the file now holds.
        fromFile = std::max(fromFile, recorded[Slot(mode)]);
        // With stored at 7 and the file giving 5, an inexact counter stays at 7 and an exact one
        // becomes 5, unless this run has recorded more. With the file at 9 both become 9.
        if (stored == fromFile || (!exact && stored > fromFile)) return;
        engine::Log::Warning(std::string("random progress: ") + counter.Key() + " was " +
                             std::to_string(stored) + " but " + file + " records " +
                             std::to_string(fromFile) + "; set from the file");
        counter = fromFile;
    };
    switch (mode) {
        case ModeType::CHAPTER: {
            // A reset chapter done again counts again, so the counter may be above the file.
            int32_t complete = 0;
            const int32_t worlds = Zenivo::Utils::GetNumWorlds();
            for (int32_t w = 0; w < worlds; ++w) {
                const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(w);
                for (int32_t s = 0; s < subworlds; ++s) {
                    const int32_t line = index.ChapterNumber(w, s);
                    const int32_t levels = Zenivo::Utils::GetNumLevels(w, s);
                    // The check on levels keeps an empty chapter, where 0 of 0 are done, from
                    // counting as complete.
                    if (line < CHAPTER_LINES && levels > 0 && index.DoneInChapter(w, s) >= levels) {
                        ++complete;
                    }
                }
            }
            raise(Prefs::randomChapterProgress, complete, false, CHAPTER_FILE);
            break;
        }
        case ModeType::BOOK: {
            int32_t complete = 0;
            const int32_t worlds = std::min(Zenivo::Utils::GetNumWorlds(), BOOK_LINES);
            // World 0 is not counted as a book, which matches the condition in SaveDoneVerse.
            for (int32_t w = 1; w < worlds; ++w) {
                const int32_t levels = Zenivo::Utils::GetNumLevelsInWorld(w);
                if (levels > 0 && index.DoneInWorld(w) >= levels) ++complete;
            }
            raise(Prefs::randomBookProgress, complete, false, BOOK_FILE);
            break;
        }
        default: {
            // The Bible counter only rises with the file and is reset with it. The entries it
            // accounts for are stored beside it: a save cut short leaves both behind, and the
            // entries appended since are the file's last ones, so only those are counted again.
            const int32_t entries = index.LineEntries(0);
            const bool known = SecurePrefs::HasKey(Prefs::randomBibleEntries.Key());
            const int32_t counted = Prefs::randomBibleEntries.Get();
            // An equal number of entries means the counter already covers the whole file, so no
            // record is read.
            if (known && counted == entries) break;
            int32_t verses = 0;
            // If the counter stands at 40 for 38 entries and the file now has 40, only entries 38
            // and 39 are weighed; with one and two verses they bring it to 43. A missing key, or a
            // file with fewer entries than were counted, gives no such starting point and the
            // whole file is counted.
            if (known && counted >= 0 && counted < entries) {
                verses = Prefs::randomBibleProgress.Get();
                const auto& levels = index.LineLevels(0);
                for (size_t i = static_cast<size_t>(counted); i < levels.size(); ++i) {
                    verses += VersesOfLevel(levels[i]);
                }
            } else {
                verses = VersesInBibleFile();
            }
            raise(Prefs::randomBibleProgress, verses, true, BIBLE_FILE);
            Prefs::randomBibleEntries = entries;
            break;
        }
    }
}

// Records one finished level in the mode's file and then raises that mode's counter. Append
// refuses only a line outside the layout, so a level whose write failed still counts and is
// written later.
void RandomProgressController::SaveDoneVerse(ModeType mode, int32_t world, int32_t subworld,
                                             int32_t level) {
    if (mode == ModeType::CLASSIC) {
        Log::Warning("random progress: nothing is recorded in the classic mode");
        return;
    }
    if (!IsInCatalogue(world, subworld, level)) return;
    // Index comes before WritePending: it settles which folder the indices belong to, and
    // WritePending refuses to write into any other.
    ProgressIndex& index = *Index(mode);
    // Another mode's file left behind by a failed write goes first.
    WritePending();
    const ProgressIndex::Level entry{world, subworld, level};
    switch (mode) {
        case ModeType::BIBLE: {
            if (!index.Append(0, entry)) return;
            const int32_t verses = VersesOfLevel(entry);
            randomBibleProgress = Saturating::Add(Prefs::randomBibleProgress, verses,
                                                  Prefs::randomBibleProgress.Key());
            Prefs::randomBibleProgress = randomBibleProgress;
            // Kept together with the verse counter so that the next Reconcile can tell which
            // entries the counter already covers.
            Prefs::randomBibleEntries = index.LineEntries(0);
            recorded[Slot(mode)] = randomBibleProgress;
            return;
        }
        case ModeType::BOOK: {
            if (world < 0 || world >= BOOK_LINES) {
                Log::Error("random progress: world " + std::to_string(world) + " is past the " +
                           "lines of " + BOOK_FILE);
                return;
            }
            // Levels may hold two verses, so a book is complete when every one of its levels is
            // done (a level recorded twice counts once); it counts at the moment it becomes so.
            const int32_t levels = Zenivo::Utils::GetNumLevelsInWorld(world);
            // Has to be read before Append changes it. In a book of 28 levels, going from 27 to 28
            // counts the book, while playing a level again leaves 28 on both sides and counts
            // nothing.
            const int32_t before = index.DoneInWorld(world);
            if (!index.Append(world, entry)) return;
            if (world >= 1 && before < levels && index.DoneInWorld(world) >= levels) {
                randomBookProgress =
                    Saturating::Add(Prefs::randomBookProgress, 1, Prefs::randomBookProgress.Key());
                Prefs::randomBookProgress = randomBookProgress;
                recorded[Slot(mode)] = randomBookProgress;
            }
            return;
        }
        default: {
            auto line = ChapterLine(world, subworld);
            if (!line) return;
            const int32_t levels = Zenivo::Utils::GetNumLevels(world, subworld);
            // The same crossing test as for a book, taken before Append. After ResetChapter the
            // number done can fall below levels again, and completing the chapter then counts once
            // more.
            const int32_t before = index.DoneInChapter(world, subworld);
            if (!index.Append(*line, entry)) return;
            if (before < levels && index.DoneInChapter(world, subworld) >= levels) {
                randomChapterProgress = Saturating::Add(Prefs::randomChapterProgress, 1,
                                                        Prefs::randomChapterProgress.Key());
                Prefs::randomChapterProgress = randomChapterProgress;
                recorded[Slot(mode)] = randomChapterProgress;
            }
            return;
        }
    }
}

bool RandomProgressController::IsVerseDone(int32_t world, int32_t subworld, int32_t level) const {
    return IsVerseDone(CurrentMode(), world, subworld, level);
}

bool RandomProgressController::IsVerseDone(ModeType mode, int32_t world, int32_t subworld,
                                           int32_t level) const {
    // World 0 is treated as done in every mode, and the file is not asked. In CLASSIC there is no
    // index, so levels of other worlds come out as not done.
    if (world == 0) return true;
    const ProgressIndex* index = Index(mode);
    // The whole file counts, not only the level's own line.
    return index && index->IsDone(world, subworld, level);
}

// Uses distinct levels, so repeats do not lower the result: 10 levels with 4 different ones done
// leave 6, however often those 4 are listed. World 0 gives 0 to agree with IsVerseDone, and
// CLASSIC gives the full number of levels.
int32_t RandomProgressController::UndoneInChapter(ModeType mode, int32_t world,
                                                  int32_t subworld) const {
    if (world == 0) return 0;
    const int32_t levels = Zenivo::Utils::GetNumLevels(world, subworld);
    const ProgressIndex* index = Index(mode);
    return levels - (index ? index->DoneInChapter(world, subworld) : 0);
}

int32_t RandomProgressController::UndoneInWorld(ModeType mode, int32_t world) const {
    if (world == 0) return 0;
    const int32_t levels = Zenivo::Utils::GetNumLevelsInWorld(world);
    const ProgressIndex* index = Index(mode);
    return levels - (index ? index->DoneInWorld(world) : 0);
}

// Counts the entries on the chapter's own line, repeats included. DistinctDoneInChapterMode
// instead counts different levels wherever in the file they stand, so the two can differ.
int32_t RandomProgressController::GetDoneLevelsCountInChapterMode(int32_t world,
                                                                  int32_t subworld) const {
    const ProgressIndex& index = *Index(ModeType::CHAPTER);
    if (!index.Exists()) return 0;
    auto line = ChapterLine(world, subworld);
    return line ? index.LineEntries(*line) : 0;
}

int32_t RandomProgressController::GetDoneLevelsCountInBookMode(int32_t world) const {
    const ProgressIndex& index = *Index(ModeType::BOOK);
    if (!index.Exists() || world < 0 || world >= BOOK_LINES) return 0;
    return index.LineEntries(world);
}

int32_t RandomProgressController::DistinctDoneInChapterMode(int32_t world, int32_t subworld) const {
    const ProgressIndex& index = *Index(ModeType::CHAPTER);
    return index.Exists() ? index.DoneInChapter(world, subworld) : 0;
}

int32_t RandomProgressController::DistinctDoneInBookMode(int32_t world) const {
    const ProgressIndex& index = *Index(ModeType::BOOK);
    return index.Exists() ? index.DoneInWorld(world) : 0;
}

int32_t RandomProgressController::GetDoneLevelsCountInBibleMode() const {
    return Index(ModeType::BIBLE)->LineEntries(0);
}

std::vector<int32_t> RandomProgressController::GetDoneChaptersPerWorldInChapterMode() const {
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    std::vector<int32_t> done(static_cast<size_t>(worlds), 0);
    const ProgressIndex& index = *Index(ModeType::CHAPTER);
    if (!index.Exists()) return done;
    for (int32_t w = 0; w < worlds; ++w) {
        const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(w);
        for (int32_t s = 0; s < subworlds; ++s) {
            const int32_t line = index.ChapterNumber(w, s);
            // Chapter numbers rise within a world, so once one is past the file's lines the rest
            // of that world is too.
            if (line >= CHAPTER_LINES) break;
            if (index.DoneInChapter(w, s) >= Zenivo::Utils::GetNumLevels(w, s)) {
                ++done[static_cast<size_t>(w)];
            }
        }
    }
    return done;
}

bool RandomProgressController::AllChaptersDone(const ProgressIndex& index, int32_t world) {
    // The index's own copy of the catalogue's shape: a lookup per chapter, whatever its book.
    const int32_t first = index.ChapterNumber(world, 0);
    // No number for chapter 0 means the world has no chapters or is not in the catalogue. A world
    // without chapters counts as done, since nothing in it is left to do.
    if (first < 0) return Zenivo::Utils::GetNumSubworlds(world) == 0;
    const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(world);
    if (first + subworlds > CHAPTER_LINES) return false;
    for (int32_t s = 0; s < subworlds; ++s) {
        if (index.DoneInChapter(world, s) < index.ChapterLevels(first + s)) return false;
    }
    return true;
}

bool RandomProgressController::AreAllChaptersDoneInWorldInChapterMode(int32_t world) const {
    const ProgressIndex& index = *Index(ModeType::CHAPTER);
    return index.Exists() && AllChaptersDone(index, world);
}

bool RandomProgressController::AreAllBooksDoneInChapterMode() const {
    const ProgressIndex& index = *Index(ModeType::CHAPTER);
    if (!index.Exists()) return false;
    int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // World 0 is left out, as it is when completed books are counted.
    for (int32_t w = 1; w < worlds; ++w) {
        if (!AllChaptersDone(index, w)) return false;
    }
    return true;
}

bool RandomProgressController::AreAllBooksDoneInBookMode() const {
    const ProgressIndex& index = *Index(ModeType::BOOK);
    if (!index.Exists()) return false;
    int32_t worlds = std::min(Zenivo::Utils::GetNumWorlds(), BOOK_LINES);
    for (int32_t w = 1; w < worlds; ++w) {
        if (index.DoneInWorld(w) < Zenivo::Utils::GetNumLevelsInWorld(w)) return false;
    }
    return true;
}

// Clears the chapter's line but leaves the counter of completed chapters alone. A level that is
// also listed on another line remains done, because the whole file counts.
void RandomProgressController::ResetChapter(int32_t world, int32_t subworld) {
    auto line = ChapterLine(world, subworld);
    if (!line) return;
    ProgressIndex& index = *Index(ModeType::CHAPTER);
    // Without a file there is nothing to clear, and ResetLine would write one.
    if (index.Exists()) index.ResetLine(*line);
}

void RandomProgressController::ResetBook(int32_t world) {
    if (world < 0 || world >= BOOK_LINES) return;
    ProgressIndex& index = *Index(ModeType::BOOK);
    if (index.Exists()) index.ResetLine(world);
}

void RandomProgressController::ResetBible() {
    if (!Index(ModeType::BIBLE)->ResetLine(0)) return;
    // The floor has to drop along with the counter; left standing, it would make a later Reconcile
    // lift the counter back to the old value. The entry count goes to 0 to match the emptied text.
    recorded[Slot(ModeType::BIBLE)] = 0;
    randomBibleProgress = 0;
    Prefs::randomBibleProgress = 0;
    Prefs::randomBibleEntries = 0;
}
