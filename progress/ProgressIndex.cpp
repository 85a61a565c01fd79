/*
 * Keeps the finished levels of a progress file in memory as text lines and as counts, so that
 * questions about a level, chapter or world are answered without touching the file. Reading sizes
 * the counts from the catalogue, parses each line and gathers log messages, which are written
 * afterwards in one go. Appending or resetting changes text and counts together, then rewrites the
 * whole file. When that write fails the memory stays ahead of the disk, and a flag makes a later
 * flush or save try again. Reading has to come first, since it sizes every array the other methods
 * index.
 */
#include "progress/ProgressIndex.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

using engine::DataFolder;
using engine::Log;

namespace {

// A decimal number as the entries write it: 1 to 9 digits, no leading zero.
bool ParseNumber(std::string_view text, int32_t& out) {
    // Nine digits reach at most 999999999, which fits an int32_t, so the result of from_chars
    // needs no check. Refusing "07" leaves each number one spelling, the one EntryText writes.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    std::from_chars(text.data(), text.data() + text.size(), out);
    return true;
}

// "w.s.l" (the piece of an entry before its closing "|").
bool ParseEntry(std::string_view piece, ProgressIndex::Level& out) {
    const size_t a = piece.find('.');
    if (a == std::string_view::npos) return false;
    const size_t b = piece.find('.', a + 1);
    if (b == std::string_view::npos) return false;
    return ParseNumber(piece.substr(0, a), out.world) &&
           ParseNumber(piece.substr(a + 1, b - a - 1), out.subworld) &&
           ParseNumber(piece.substr(b + 1), out.level);
}

// A number of an entry at p, as ParseNumber takes it, followed by sep; p then stands past sep.
bool TakeNumber(const char*& p, const char* end, char sep, int32_t& out) {
    const char* begin = p;
    int32_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        // Checked before a tenth digit is added, so value cannot overflow.
        if (p - begin == 9) return false;
        value = value * 10 + (*p - '0');
    }
    // After a failure p may already have moved and out is untouched; TakeEntry drops its own p
    // then, so the slower path starts again from the same text.
    if (p == begin || (p - begin > 1 && *begin == '0') || p == end || *p != sep) return false;
    ++p;
    out = value;
    return true;
}

// The entry "w.s.l|" at the start of the text read in one pass (nearly every entry of a file):
// its length with the bar, or 0 when the text does not start with a well-formed entry.
size_t TakeEntry(std::string_view text, ProgressIndex::Level& out) {
    const char* p = text.data();
    const char* end = p + text.size();
    if (!TakeNumber(p, end, '.', out.world) || !TakeNumber(p, end, '.', out.subworld) ||
        !TakeNumber(p, end, '|', out.level)) {
        return 0;
    }
    return static_cast<size_t>(p - text.data());
}

}  // namespace

// There is no leading bar because the line already ends with one: "|" with level (1, 2, 3) added
// becomes "|1.2.3|".
std::string ProgressIndex::EntryText(const Level& level) {
    return std::to_string(level.world) + "." + std::to_string(level.subworld) + "." +
           std::to_string(level.level) + "|";
}

// Builds running sums, so both arrays need an element before the first back(). With 0 there, one
// world of two subworlds holding 3 and 4 levels gives chapterFirstLevel 0, 3, 7 and
// worldFirstChapter 0, 2. Each range ends where the next begins.
ProgressIndex::Catalogue ProgressIndex::CurrentCatalogue() {
    Catalogue catalogue;
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    for (int32_t w = 0; w < worlds; ++w) {
        const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(w);
        for (int32_t s = 0; s < subworlds; ++s) {
            catalogue.chapterFirstLevel.push_back(catalogue.chapterFirstLevel.back() +
                                                  Zenivo::Utils::GetNumLevels(w, s));
        }
        catalogue.worldFirstChapter.push_back(catalogue.worldFirstChapter.back() + subworlds);
    }
    return catalogue;
}

void ProgressIndex::Load(const char* fileName, int32_t count) {
    Read(DataFolder::Root(), fileName, count, CurrentCatalogue());
    Report();
}

void ProgressIndex::Report() {
    for (const auto& [level, text] : report) Log::Write(level, text);
    report.clear();
}

// Takes the folder and catalogue from the caller and only gathers messages in report. A count of 0
// or less means the file is one text, held as a single line. An absent file leaves a usable empty
// index in which each line is "|".
void ProgressIndex::Read(const std::filesystem::path& folder, const char* fileName, int32_t count,
                         Catalogue shape) {
    file = fileName;
    lineCount = count;
    loaded = true;
    exists = false;
    damaged = false;
    unwritten = false;
    notRegular = false;
    totalEntries = 0;
    outsideEntries = 0;
    report.clear();

    // Has to be in place before the counts are sized from it. The sums have one element more than
    // there are chapters or worlds, hence the size() - 1.
    catalogue = std::move(shape);
    timesDone.assign(static_cast<size_t>(catalogue.chapterFirstLevel.back()), 0);
    chapterDone.assign(catalogue.chapterFirstLevel.size() - 1, 0);
    worldDone.assign(catalogue.worldFirstChapter.size() - 1, 0);

    const size_t size = count > 0 ? static_cast<size_t>(count) : 1;
    lines.assign(size, "|");
    lineEntries.assign(size, 0);
    lineLevels.assign(size, {});

    const DataFolder::Kind kind = DataFolder::KindIn(folder, file);
    if (kind == DataFolder::Kind::Absent) return;
    // A link, a FIFO or a folder at the name holds no entries the game may read: it counts as
    // an empty, damaged file and is set aside when the file is next written.
    std::optional<std::string> text;
    if (kind == DataFolder::Kind::Regular) text = DataFolder::ReadAllTextIn(folder, file);
    if (!text) {
        exists = true;
        damaged = true;
        notRegular = kind == DataFolder::Kind::Other;
        report.emplace_back(Log::Level::Error,
                            "random progress: " + file + " cannot be read as a file" +
                                (notRegular ? " (it is not a regular file)" : "") +
                                "; it counts as empty and is set aside as " + file +
                                ".corrupt when the file is next written");
        return;
    }
    // The lines as views of the text, split as DataFolder::SplitLines does; the Bible file is
    // one text without line structure, a line break at its end tolerated.
    std::vector<std::string_view> read;
    // The pieces point into text, which lives until the end of this method; ParseLine copies
    // whatever is kept.
    const std::string_view all(*text);
    if (count > 0) {
        read.reserve(size);
        // "\r\n" counts as one break, and a break at the very end opens no further line:
        // "|\r\n|1.2.3|\n" gives the two lines "|" and "|1.2.3|".
        size_t start = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const char c = all[i];
            if (c != '\n' && c != '\r') continue;
            read.push_back(all.substr(start, i - start));
            if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < all.size()) read.push_back(all.substr(start));
    } else {
        size_t end = all.size();
        while (end > 0 && (all[end - 1] == '\n' || all[end - 1] == '\r')) --end;
        read.push_back(all.substr(0, end));
    }
    exists = true;

    int32_t badParts = 0;
    std::string where;
    if (count > 0 && static_cast<int32_t>(read.size()) != count) {
        damaged = true;
        where = std::to_string(read.size()) + " lines instead of " + std::to_string(count);
        // Each surplus line counts as one dropped part: 5 lines where 3 are expected add 2.
        // Missing lines add none and stay "|", though the file still counts as damaged.
        if (static_cast<int32_t>(read.size()) > count) {
            badParts += static_cast<int32_t>(read.size()) - count;
        }
    }
    for (size_t i = 0; i < read.size() && i < size; ++i) {
        const int32_t before = badParts;
        ParseLine(i, read[i], badParts);
        // Names the first line that lost a part, counted from 0, unless a wrong number of lines
        // was noted already. A line that merely lacks its leading bar drops nothing, so the
        // message can end up saying "malformed".
        if (badParts > before && where.empty()) where = "line " + std::to_string(i);
    }
    // Entries outside the catalogue do not make the file damaged; their text stays in the line and
    // is written back with it.
    if (outsideEntries > 0) {
        report.emplace_back(Log::Level::Warning,
                            "random progress: " + file + " has " + std::to_string(outsideEntries) +
                                " entries of levels this pack does not hold; kept, not counted");
    }
    if (damaged) {
        report.emplace_back(Log::Level::Error,
                            "random progress: " + file + " is damaged (" +
                                (where.empty() ? std::string("malformed") : where) + ", " +
                                std::to_string(badParts) + " unreadable parts dropped); its " +
                                std::to_string(totalEntries) +
                                " readable entries count and the original is kept as " + file +
                                ".corrupt when the file is next written");
    }
}

// Splits a line at its bars, counts the good entries and stores the text to write back. A clean
// line is stored as it was; a bad one is rebuilt from its good entries. From "|1.2.3||x|4.5.6" the
// doubled bar, "x" and the unclosed "4.5.6" are dropped, so badParts grows by 3 and the line
// becomes "|1.2.3|".
void ProgressIndex::ParseLine(size_t index, std::string_view text, int32_t& badParts) {
    bool bad = text.empty() || text[0] != '|';
    int32_t outside = 0;
    // The well-formed entries, for the line written back when the line is bad.
    std::vector<std::string_view> kept;
    const auto bars = static_cast<size_t>(std::count(text.begin(), text.end(), '|'));
    kept.reserve(bars);
    lineLevels[index].reserve(bars);
    auto take = [&](std::string_view piece, const Level& level) {
        kept.push_back(piece);
        const int32_t number = LevelNumber(level.world, level.subworld, level.level);
        if (number < 0) {
            ++outside;
            return;
        }
        lineLevels[index].push_back(level);
        ++lineEntries[index];
        ++totalEntries;
        Count(level, number, 1);
    };
    size_t start = 0;
    // The equality admits one more pass after a closing bar; it finds an empty piece with no bar,
    // which is not an error, and moves start past the end.
    while (start <= text.size()) {
        Level level;
        // A piece that is a whole entry, read at once; anything else as below.
        if (const size_t length = TakeEntry(text.substr(start), level)) {
            take(text.substr(start, length - 1), level);
            start += length;
            continue;
        }
        const size_t bar = text.find('|', start);
        const std::string_view piece = text.substr(
            start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        const bool first = start == 0;
        // Moved on before the checks below, because their continue statements would otherwise
        // repeat the same piece forever.
        start = bar == std::string_view::npos ? text.size() + 1 : bar + 1;
        if (piece.empty()) {
            // Nothing before the leading bar or after the last one is what a line holds; an empty
            // piece anywhere else is a doubled bar.
            if (!first && bar != std::string_view::npos) {
                bad = true;
                ++badParts;
            }
            continue;
        }
        // A last piece without its bar is dropped even when it parses, since "4.5.1" could be the
        // front of "4.5.12|".
        if (bar == std::string_view::npos || !ParseEntry(piece, level)) {
            bad = true;
            ++badParts;
            continue;
        }
        take(piece, level);
    }
    outsideEntries += outside;
    if (!bad) {
        lines[index] = std::string(text);
        return;
    }
    damaged = true;
    std::string rebuilt = "|";
    for (std::string_view piece : kept) {
        rebuilt += piece;
        rebuilt += '|';
    }
    lines[index] = std::move(rebuilt);
}

// Numbers the chapters through all worlds, or gives -1 outside the catalogue. With
// worldFirstChapter 0, 2, 5, world 1 and subworld 2 give 4, while subworld 3 reaches 5, the start
// of the next world, and is refused.
int32_t ProgressIndex::ChapterNumber(int32_t world, int32_t subworld) const {
    if (world < 0 || world + 1 >= static_cast<int32_t>(catalogue.worldFirstChapter.size())) return -1;
    const int32_t first = catalogue.worldFirstChapter[static_cast<size_t>(world)];
    if (subworld < 0 || first + subworld >= catalogue.worldFirstChapter[static_cast<size_t>(world) + 1]) {
        return -1;
    }
    return first + subworld;
}

int32_t ProgressIndex::ChapterLevels(int32_t chapter) const {
    if (chapter < 0 || chapter + 1 >= static_cast<int32_t>(catalogue.chapterFirstLevel.size())) {
        return 0;
    }
    return catalogue.chapterFirstLevel[static_cast<size_t>(chapter) + 1] -
           catalogue.chapterFirstLevel[static_cast<size_t>(chapter)];
}

// Gives the level's index in timesDone, or -1 outside the catalogue. With chapterFirstLevel 0, 3,
// 7, level 2 of chapter 1 is 3 + 2 = 5, and level 4 would be 7, past the chapter's end.
int32_t ProgressIndex::LevelNumber(int32_t world, int32_t subworld, int32_t level) const {
    const int32_t chapter = ChapterNumber(world, subworld);
    if (chapter < 0) return -1;
    const int32_t first = catalogue.chapterFirstLevel[static_cast<size_t>(chapter)];
    if (level < 0 || first + level >= catalogue.chapterFirstLevel[static_cast<size_t>(chapter) + 1]) {
        return -1;
    }
    return first + level;
}

// Chapter and world totals count distinct levels, so they move only when a level's count leaves or
// returns to zero. Adding the same level twice takes times from 0 to 2 but raises the totals once;
// removing one of the two changes no total. The number must be the one LevelNumber gives for this
// level.
void ProgressIndex::Count(const Level& level, int32_t number, int add) {
    if (number < 0) return;
    int32_t& times = timesDone[static_cast<size_t>(number)];
    const bool wasDone = times > 0;
    times += add;
    if (wasDone == (times > 0)) return;
    const int32_t step = times > 0 ? 1 : -1;
    chapterDone[static_cast<size_t>(ChapterNumber(level.world, level.subworld))] += step;
    worldDone[static_cast<size_t>(level.world)] += step;
}

bool ProgressIndex::IsDone(int32_t world, int32_t subworld, int32_t level) const {
    const int32_t n = LevelNumber(world, subworld, level);
    return n >= 0 && timesDone[static_cast<size_t>(n)] > 0;
}

// Repeated entries count each time here, unlike in the chapter and world totals; entries outside
// the catalogue are left out.
int32_t ProgressIndex::LineEntries(int32_t line) const {
    if (line < 0 || line >= static_cast<int32_t>(lineEntries.size())) return 0;
    return lineEntries[static_cast<size_t>(line)];
}

const std::vector<ProgressIndex::Level>& ProgressIndex::LineLevels(int32_t line) const {
    // Static, so the reference returned for a line out of range stays valid. A reference to a real
    // line shows later appends and resets.
    static const std::vector<Level> none;
    if (line < 0 || line >= static_cast<int32_t>(lineLevels.size())) return none;
    return lineLevels[static_cast<size_t>(line)];
}

int32_t ProgressIndex::DoneInChapter(int32_t world, int32_t subworld) const {
    const int32_t chapter = ChapterNumber(world, subworld);
    return chapter < 0 ? 0 : chapterDone[static_cast<size_t>(chapter)];
}

int32_t ProgressIndex::DoneInWorld(int32_t world) const {
    if (world < 0 || world >= static_cast<int32_t>(worldDone.size())) return 0;
    return worldDone[static_cast<size_t>(world)];
}

// Returns false when the original could not be preserved, and Write then leaves it alone. A
// regular file is copied, so it stays in place until the new text replaces it.
bool ProgressIndex::KeepAside() {
    // What is not a file is renamed aside (a link itself, its target untouched).
    if (notRegular || DataFolder::KindIn(DataFolder::Root(), file) == DataFolder::Kind::Other) {
        if (!DataFolder::SetAside(DataFolder::Root() / file)) return false;
        notRegular = false;
        return true;
    }
    auto text = DataFolder::ReadAllText(file);
    if (!text) return false;
    std::string aside = file + ".corrupt";
    // Takes the first free name, ".corrupt", then ".corrupt.1", ".corrupt.2" and so on, so that
    // earlier copies are not overwritten.
    for (int n = 1; DataFolder::Exists(aside); ++n) aside = file + ".corrupt." + std::to_string(n);
    if (!DataFolder::WriteAllText(aside, *text)) return false;
    Log::Warning("random progress: kept the damaged " + file + " as " + aside);
    return true;
}

// Writes every line, not just the changed one. The damaged flag is cleared only after a successful
// write, and unwritten records whether memory still holds something the file lacks.
bool ProgressIndex::Write() {
    // The damaged original is replaced only once it is kept aside.
    if (damaged && DataFolder::KindIn(DataFolder::Root(), file) != DataFolder::Kind::Absent &&
        !KeepAside()) {
        unwritten = true;
        return false;
    }
    const bool ok = lineCount > 0 ? DataFolder::WriteAllLines(file, lines)
                                  : DataFolder::WriteAllText(file, lines.front());
    unwritten = !ok;
    if (!ok) return false;
    exists = true;
    damaged = false;
    return true;
}

// True when nothing is waiting or the retry succeeds.
bool ProgressIndex::Flush() {
    return !unwritten || Write();
}

// False only for a line that does not exist; a failed write still returns true, because the entry
// is in memory and Flush can write it later. A level outside the catalogue joins the text but not
// the counts.
bool ProgressIndex::Append(int32_t line, const Level& level) {
    if (line < 0 || line >= static_cast<int32_t>(lines.size())) return false;
    lines[static_cast<size_t>(line)] += EntryText(level);
    const int32_t number = LevelNumber(level.world, level.subworld, level.level);
    if (number >= 0) {
        lineLevels[static_cast<size_t>(line)].push_back(level);
        ++lineEntries[static_cast<size_t>(line)];
        ++totalEntries;
        Count(level, number, 1);
    }
    exists = true;  // the index holds it, written or not
    if (!Write()) {
        Log::Warning("random progress: " + file + " could not be written; the entry is kept and "
                     "written with the next save that succeeds");
    }
    return true;
}

bool ProgressIndex::ResetLine(int32_t line) {
    if (line < 0 || line >= static_cast<int32_t>(lines.size())) return false;
    lines[static_cast<size_t>(line)] = "|";
    // Takes back one count per entry, repeats included, so this has to run before lineLevels is
    // cleared. A level also held by another line stays done.
    for (const Level& level : lineLevels[static_cast<size_t>(line)]) {
        Count(level, LevelNumber(level.world, level.subworld, level.level), -1);
    }
    totalEntries -= lineEntries[static_cast<size_t>(line)];
    lineEntries[static_cast<size_t>(line)] = 0;
    lineLevels[static_cast<size_t>(line)].clear();
    if (!Write()) {
        Log::Warning("random progress: " + file + " could not be written; the reset is kept and "
                     "written with the next save that succeeds");
    }
    return true;
}
