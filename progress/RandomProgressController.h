#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "progress/ModeType.h"
#include "progress/ProgressIndex.h"
#include "progress/ProgressWarmUp.h"

// The record of the random modes. Each mode keeps a text file in the data folder listing the
// levels done in it: "randomChapter.txt" (1191 lines, one per subworld of the catalogue counted
// over all worlds), "randomBook.txt" (67 lines, one per world) and "randomBible.txt" (one text).
// A line starts with "|" and each done level (w, s, l) follows as "w.s.l|", so a line with n
// entries holds n + 1 "|". Beside the files, the preferences count the chapters, books and
// verses completed.
//
// Each file is read once, into a ProgressIndex (which levels are done, counts per line, chapter
// and world), when a mode is first asked about (a menu screen, the verse draw), never before the
// first frame; every save and
// reset updates the index and writes the file whole (atomically), so questions are lookups. A
// write that fails (a full disk, a folder that cannot be written) keeps the change in the index,
// and the counters count it; the next write that succeeds (the next verse, the next preference
// save, the controller's end at exit) writes every file that is behind, in order. No counter is
// lowered below what this run has recorded. The index is read again when the data folder or the
// pack changes. A file with unreadable parts
// counts its readable entries; the next write keeps the original as ".corrupt". When a file is
// first read, a counter that has fallen behind it (a save cut short between the file and the
// preference store) is set from the file, with a log line.
//
// A window run reads the files ahead of need once its first frame is on screen (WarmUp): a
// helper thread reads the modes not read yet and the index takes them at the start of a frame;
// a question asked before the read has ended waits for it, so nothing is ever answered from a
// half-read file. What was read since the warm-up started (a save, a reset, a reload) is never
// replaced by it. Headless runs and tests read on demand unless they call WarmUp.
class RandomProgressController : public engine::Component,
                                 public engine::Current<RandomProgressController> {
  public:
    // File of the chapter mode.
    static constexpr const char* CHAPTER_FILE = "randomChapter.txt";
    // File of the book mode.
    static constexpr const char* BOOK_FILE = "randomBook.txt";
    // File of the Bible mode.
    static constexpr const char* BIBLE_FILE = "randomBible.txt";
    // Lines of the chapter file: at least the subworlds of the catalogue.
    static constexpr int32_t CHAPTER_LINES = 1191;
    // Lines of the book file: one per world.
    static constexpr int32_t BOOK_LINES = 67;

    // Verses of each book of the King James Bible, Genesis first (book w is entry w - 1).
    static constexpr std::array<int32_t, 66> verseCounts = {
        1533, 1213, 859, 1288, 959, 658,  618,  85,   810,  695,  816, 719, 942, 822, 280, 406, 167,
        1070, 2461, 915, 222,  117, 1292, 1364, 154,  1273, 357,  197, 73,  146, 21,  48,  105, 47,
        56,   53,   38,  211,  55,  1071, 678,  1151, 879,  1007, 433, 437, 257, 149, 155, 104, 95,
        89,   47,   113, 83,   46,  25,   303,  108,  105,  61,   105, 13,  14,  25,  404};

    // Copy of "randomChapterProgress" after this instance last raised it.
    int32_t randomChapterProgress = 0;
    // Copy of "randomBookProgress" likewise.
    int32_t randomBookProgress = 0;
    // Copy of "randomBibleProgress" likewise.
    int32_t randomBibleProgress = 0;

    // Sets the current mode: the one place it is kept, below every screen that reads it (the
    // persistent ModeController writes it; a fresh start sets CLASSIC).
    static void SetCurrentMode(ModeType mode);
    // The current mode (CLASSIC until one is set).
    static ModeType CurrentMode();

    // Records a finished level in the current mode's file and updates that mode's counter.
    void SaveDoneVerse(int32_t world, int32_t subworld, int32_t level);
    // Records a finished level in the given mode's file and updates that mode's counter.
    void SaveDoneVerse(ModeType mode, int32_t world, int32_t subworld, int32_t level);
    // Whether the level is recorded in the current mode's file; world 0 is always done.
    bool IsVerseDone(int32_t world, int32_t subworld, int32_t level) const;
    // Whether the level is recorded in the given mode's file; world 0 is always done.
    bool IsVerseDone(ModeType mode, int32_t world, int32_t subworld, int32_t level) const;
    // Entries in the chapter's line of the chapter file; 0 when absent.
    int32_t GetDoneLevelsCountInChapterMode(int32_t world, int32_t subworld) const;
    // Entries in the world's line of the book file; 0 when absent.
    int32_t GetDoneLevelsCountInBookMode(int32_t world) const;
    // Entries in the Bible file; 0 when absent.
    int32_t GetDoneLevelsCountInBibleMode() const;
    // Distinct levels the Bible file records (a level listed twice counts once).
    int32_t DistinctDoneInBibleMode() const;
    // Distinct levels of the chapter the chapter file records: what makes a chapter done (a
    // level listed twice counts once); 0 when absent.
    int32_t DistinctDoneInChapterMode(int32_t world, int32_t subworld) const;
    // Distinct levels of the world the book file records: what makes a book done; 0 when absent.
    int32_t DistinctDoneInBookMode(int32_t world) const;
    // Chapters done in the chapter mode per book (entry w is book w), from one read of the
    // chapter file; every entry is 0 when the file is absent or malformed.
    std::vector<int32_t> GetDoneChaptersPerWorldInChapterMode() const;
    // Every chapter of the world is done in the chapter mode.
    bool AreAllChaptersDoneInWorldInChapterMode(int32_t world) const;
    // Every chapter of every book is done in the chapter mode.
    bool AreAllBooksDoneInChapterMode() const;
    // Every book is done in the book mode.
    bool AreAllBooksDoneInBookMode() const;
    // Starts a chapter of the chapter mode again.
    void ResetChapter(int32_t world, int32_t subworld);
    // Starts a book of the book mode again.
    void ResetBook(int32_t world);
    // Starts the Bible mode again and sets its counter to 0.
    void ResetBible();

    // Levels of the chapter not done in the mode (the introduction counts as done).
    int32_t UndoneInChapter(ModeType mode, int32_t world, int32_t subworld) const;
    // Levels of the world not done in the mode (the introduction counts as done).
    int32_t UndoneInWorld(ModeType mode, int32_t world) const;
    // The mode's counter (chapters, books or verses completed) as stored, once its file has been
    // read and the counter checked against it; 0 for the classic mode.
    int32_t Completed(ModeType mode) const;
    // Forgets what was read, so the files are read again on the next question (a warm-up under
    // way is dropped); what a failed write left unwritten is tried once more first.
    void Reload();
    // Writes every file that is behind its index; true when none is behind afterwards.
    bool WritePending();
    // True when a file is behind its index (its last write failed).
    bool HasUnwritten() const;
    // Starts reading the files of the modes not read yet on a helper thread (at once where
    // there are no threads); the window calls it once its first frame is shown.
    void WarmUp();
    // Takes what the warm-up read once it has ended, without waiting (run at the start of each
    // frame).
    void PollWarmUp();
    // True while a warm-up has not been taken.
    bool WarmingUp() const { return warmUp.Pending(); }
    // True when a warm-up has ended and waits to be taken.
    bool WarmUpReady() const { return warmUp.Ready(); }
    // Verses the Bible file records (one per one-verse level, two per two-verse level).
    int32_t VersesInBibleFile() const;

    // The entry text of a level: "w.s.l|".
    static std::string Entry(int32_t world, int32_t subworld, int32_t level);
    // The line of (world, subworld) in the chapter file: subworld plus the subworlds of all
    // worlds before; nothing (with a log line) when it is outside the catalogue or the file.
    static std::optional<int32_t> ChapterLine(int32_t world, int32_t subworld);
    // The number of entries in a line.
    static int32_t CountEntries(std::string_view line);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The index of a random mode's file, read when first needed; null for the classic mode.
    const ProgressIndex* Index(ModeType mode) const;
    ProgressIndex* Index(ModeType mode);
    // Verses of the level (1, or 2 for a two-verse level), its record read once per pack.
    int32_t VersesOfLevel(const ProgressIndex::Level& level) const;
    // Sets a counter that has fallen behind its freshly read file from the file.
    void Reconcile(ModeType mode, const ProgressIndex& index) const;
    // True when the level is in the catalogue; otherwise false with a log line.
    static bool IsInCatalogue(int32_t world, int32_t subworld, int32_t level);
    // Every chapter of the world has at least its catalogue's number of entries.
    static bool AllChaptersDone(const ProgressIndex& index, int32_t world);

    // Takes the warm-up's indices (waiting for it when wait is set) into the modes still unread,
    // when they were read for the data folder and pack still in use.
    void AdoptWarmUp(bool wait) const;

    // The three indices (chapter, book, Bible) and what they were read for.
    mutable std::array<ProgressIndex, 3> indices;
    mutable std::string readRoot;
    mutable uint64_t readGeneration = 0;
    // The read ahead of need, with what it was started for; dropped by a reload.
    mutable ProgressWarmUp warmUp;
    mutable std::string warmRoot;
    mutable uint64_t warmGeneration = 0;
    mutable bool warmDropped = false;
    // The counters (chapter, book, Bible) as this run last recorded them in this folder: a file
    // read again never takes a counter below them.
    mutable std::array<int32_t, 3> recorded{0, 0, 0};
    // Verses of each level looked up so far, for the pack of that generation.
    mutable std::unordered_map<uint64_t, int8_t> versesOfLevel;
    mutable uint64_t versesGeneration = 0;
    int pollHook = 0;
};
