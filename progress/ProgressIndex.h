#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// The in-memory copy of one random mode's progress file, read once and kept current by every
// change, so that asking whether a level is done or how much of a chapter or book is done is a
// lookup instead of a read of the whole file.
//
// The file is a number of lines (or one text for the Bible file), each "|" followed by entries
// "w.s.l|". Reading keeps what is readable: every well-formed entry counts where it stands (a
// level of the catalogue is done; an entry outside the catalogue is kept in the text but counts
// for nothing), and the parts that are not entries, missing lines and lines past the layout are
// logged once and dropped. A file read with such parts is damaged: the next write keeps the
// original beside it as ".corrupt" (".corrupt.1", ... when that exists) and writes the readable
// entries in the full layout; a link, FIFO or folder at the file's name counts as an empty,
// damaged file and is renamed aside by the next write. Each write replaces the whole file atomically. A change is kept in
// the index whether or not its write succeeds: a write that fails (a full disk, a folder that
// cannot be written) leaves the file behind the index, and the next write that succeeds (the
// next change, or Flush) writes every change since, in order.
//
// Read may run on another thread (the warm-up after the first frame): it is given the folder and
// the catalogue's shape and touches nothing shared; what it found to log waits for Report.
class ProgressIndex {
  public:
    // One level address.
    struct Level {
        int32_t world = 0;
        int32_t subworld = 0;
        int32_t level = 0;
    };

    // The catalogue's shape the entries are counted by: the first chapter number of each world
    // and the first level number of each chapter, each list ending with the totals.
    struct Catalogue {
        std::vector<int32_t> worldFirstChapter{0};
        std::vector<int32_t> chapterFirstLevel{0};
    };
    // The shape of the current pack's catalogue (main thread).
    static Catalogue CurrentCatalogue();

    // Reads the file of the data folder (lineCount lines, or one text when lineCount is 0) on
    // the current pack's catalogue and logs what it found (Read, then Report).
    void Load(const char* file, int32_t lineCount);
    // Reads the file of the folder on the given catalogue, logging nothing of its own (a file
    // that cannot be opened is still logged by the data folder); safe on any thread.
    void Read(const std::filesystem::path& folder, const char* file, int32_t lineCount,
              Catalogue catalogue);
    // Logs, once, what the last Read found: a damaged file, entries of levels the pack does not
    // hold.
    void Report();
    // True once Load has run.
    bool Loaded() const { return loaded; }
    // True when the file existed or an entry has been appended since (written or not).
    bool Exists() const { return exists; }
    // True when the file was read with parts that were not entries.
    bool Damaged() const { return damaged; }

    // Whether the level is recorded anywhere in the file.
    bool IsDone(int32_t world, int32_t subworld, int32_t level) const;
    // Entries counted in a line (0 outside the layout).
    int32_t LineEntries(int32_t line) const;
    // Entries counted in the whole file.
    int32_t TotalEntries() const { return totalEntries; }
    // Distinct levels of the chapter that are done (0 outside the catalogue).
    int32_t DoneInChapter(int32_t world, int32_t subworld) const;
    // Distinct levels of the world that are done (0 outside the catalogue).
    int32_t DoneInWorld(int32_t world) const;
    // The counted entries of a line, in file order (a level recorded twice is there twice).
    const std::vector<Level>& LineLevels(int32_t line) const;

    // Appends the level's entry to a line (0 for the Bible text) and writes the file; false
    // only for a line outside the layout. A failed write keeps the entry (Unwritten).
    bool Append(int32_t line, const Level& level);
    // Sets a line (0 for the Bible text) back to "|" and writes the file; false only for a line
    // outside the layout. A failed write keeps the reset (Unwritten).
    bool ResetLine(int32_t line);
    // Writes the file when it is behind the index; true when the file is now current.
    bool Flush();
    // True when the index holds changes its file does not (the last write failed).
    bool Unwritten() const { return unwritten; }

    // The text of an entry: "w.s.l|".
    static std::string EntryText(const Level& level);
    // The chapter's number counted over every world of the catalogue (its line in the chapter
    // file); -1 outside the catalogue.
    int32_t ChapterNumber(int32_t world, int32_t subworld) const;
    // The levels of the chapter of that number in the catalogue (0 outside it).
    int32_t ChapterLevels(int32_t chapter) const;

  private:
    // Parses one line into its counted entries and the text it is written back as.
    void ParseLine(size_t index, std::string_view text, int32_t& badParts);
    // The level's number over the whole catalogue; -1 outside it.
    int32_t LevelNumber(int32_t world, int32_t subworld, int32_t level) const;
    // Adds to (or takes from) the times a level, of the given number, is recorded.
    void Count(const Level& level, int32_t number, int add);
    // Writes the lines (keeping a damaged original aside first); false when it failed.
    bool Write();
    bool KeepAside();

    std::string file;
    int32_t lineCount = 0;
    bool loaded = false;
    bool exists = false;
    bool damaged = false;
    bool unwritten = false;
    // The file at the name was not a regular file (set aside by the next write).
    bool notRegular = false;
    // The lines as they are written back.
    std::vector<std::string> lines;
    // Counted entries of each line, and which levels each line counted.
    std::vector<int32_t> lineEntries;
    std::vector<std::vector<Level>> lineLevels;
    int32_t totalEntries = 0;
    // Well-formed entries of levels the pack does not hold, logged once per read.
    int32_t outsideEntries = 0;
    Catalogue catalogue;
    // The lines Report is to log.
    std::vector<std::pair<engine::Log::Level, std::string>> report;
    // Times each level is recorded; distinct done levels per chapter and per world.
    std::vector<int32_t> timesDone;
    std::vector<int32_t> chapterDone;
    std::vector<int32_t> worldDone;
};
