#include "progress/RandomProgressController.h"

#include <algorithm>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"

using engine::DataFolder;
using engine::Log;

namespace {

std::function<ModeType()>& ModeSource() {
    static std::function<ModeType()> source;
    return source;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void RandomProgressController::Awake() {
    instance = this;
}

void RandomProgressController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RandomProgressController::SetModeSource(std::function<ModeType()> source) {
    ModeSource() = std::move(source);
}

ModeType RandomProgressController::CurrentMode() {
    return ModeSource() ? ModeSource()() : ModeType::CLASSIC;
}

std::string RandomProgressController::Entry(int32_t world, int32_t subworld, int32_t level) {
    return std::to_string(world) + "." + std::to_string(subworld) + "." + std::to_string(level) +
           "|";
}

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

// A line is "|" followed by entries of three decimal numbers joined with "." and ended by "|".
bool RandomProgressController::IsValidLine(std::string_view line) {
    if (line.empty() || line[0] != '|') return false;
    size_t i = 1;
    while (i < line.size()) {
        for (int part = 0; part < 3; ++part) {
            size_t start = i;
            while (i < line.size() && IsDigit(line[i])) ++i;
            if (i == start || i - start > 9 || i >= line.size()) return false;
            if (line[i] != (part < 2 ? '.' : '|')) return false;
            ++i;
        }
    }
    return true;
}

std::optional<std::vector<std::string>> RandomProgressController::ReadLines(const char* file,
                                                                            int32_t count) {
    if (!DataFolder::Exists(file)) return std::nullopt;
    auto lines = DataFolder::ReadAllLines(file);
    if (!lines) return std::nullopt;
    if (static_cast<int32_t>(lines->size()) != count) {
        Log::Error(std::string("random progress: ") + file + " has " +
                   std::to_string(lines->size()) + " lines instead of " + std::to_string(count) +
                   "; read as nothing done");
        return std::nullopt;
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        if (!IsValidLine((*lines)[i])) {
            Log::Error(std::string("random progress: line ") + std::to_string(i) + " of " + file +
                       " is malformed; read as nothing done");
            return std::nullopt;
        }
    }
    return lines;
}

std::optional<std::string> RandomProgressController::ReadBible() {
    if (!DataFolder::Exists(BIBLE_FILE)) return std::nullopt;
    auto text = DataFolder::ReadAllText(BIBLE_FILE);
    if (!text) return std::nullopt;
    // One text without line structure; a line break at its end is tolerated.
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    if (!IsValidLine(*text)) {
        Log::Error(std::string("random progress: ") + BIBLE_FILE +
                   " is malformed; read as nothing done");
        return std::nullopt;
    }
    return text;
}

void RandomProgressController::KeepAside(const char* file) {
    if (!DataFolder::Exists(file)) return;
    auto text = DataFolder::ReadAllText(file);
    if (!text) return;
    std::string aside = std::string(file) + ".corrupt";
    for (int n = 1; DataFolder::Exists(aside); ++n) {
        aside = std::string(file) + ".corrupt." + std::to_string(n);
    }
    if (DataFolder::WriteAllText(aside, *text)) {
        Log::Warning(std::string("random progress: kept the malformed ") + file + " as " + aside);
    }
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

void RandomProgressController::SaveDoneVerse(ModeType mode, int32_t world, int32_t subworld,
                                             int32_t level) {
    if (mode != ModeType::CLASSIC && !IsInCatalogue(world, subworld, level)) return;
    const std::string entry = Entry(world, subworld, level);
    switch (mode) {
        case ModeType::CLASSIC:
            Log::Warning("random progress: nothing is recorded in the classic mode");
            return;
        case ModeType::BIBLE: {
            auto text = ReadBible();
            if (!text) {
                KeepAside(BIBLE_FILE);
                text = "|";
            }
            if (!DataFolder::WriteAllText(BIBLE_FILE, *text + entry)) return;
            auto record = Zenivo::Utils::Load(world, subworld, level);
            int32_t verses = record && !record->secondVerse.empty() ? 2 : 1;
            randomBibleProgress =
                Saturating::Add(Prefs::randomBibleProgress, verses, Prefs::randomBibleProgress.Key());
            Prefs::randomBibleProgress = randomBibleProgress;
            return;
        }
        case ModeType::BOOK: {
            if (world < 0 || world >= BOOK_LINES) {
                Log::Error("random progress: world " + std::to_string(world) + " is past the " +
                           "lines of " + BOOK_FILE);
                return;
            }
            auto lines = ReadLines(BOOK_FILE, BOOK_LINES);
            if (!lines) {
                KeepAside(BOOK_FILE);
                lines = std::vector<std::string>(BOOK_LINES, "|");
            }
            std::string& line = (*lines)[static_cast<size_t>(world)];
            line += entry;
            if (!DataFolder::WriteAllLines(BOOK_FILE, *lines)) return;
            // Levels may hold two verses, so a book is complete when its line holds as many
            // entries as the book has levels.
            if (world >= 1 && CountEntries(line) == Zenivo::Utils::GetNumLevelsInWorld(world)) {
                randomBookProgress =
                    Saturating::Add(Prefs::randomBookProgress, 1, Prefs::randomBookProgress.Key());
                Prefs::randomBookProgress = randomBookProgress;
            }
            return;
        }
        case ModeType::CHAPTER: {
            auto index = ChapterLine(world, subworld);
            if (!index) return;
            auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
            if (!lines) {
                KeepAside(CHAPTER_FILE);
                lines = std::vector<std::string>(CHAPTER_LINES, "|");
            }
            std::string& line = (*lines)[static_cast<size_t>(*index)];
            line += entry;
            if (!DataFolder::WriteAllLines(CHAPTER_FILE, *lines)) return;
            if (CountEntries(line) == Zenivo::Utils::GetNumLevels(world, subworld)) {
                randomChapterProgress = Saturating::Add(Prefs::randomChapterProgress, 1,
                                                        Prefs::randomChapterProgress.Key());
                Prefs::randomChapterProgress = randomChapterProgress;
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
    if (world == 0) return true;
    std::string text;
    switch (mode) {
        case ModeType::CLASSIC:
            return false;
        case ModeType::BIBLE: {
            auto bible = ReadBible();
            if (!bible) return false;
            text = std::move(*bible);
            break;
        }
        case ModeType::BOOK:
        case ModeType::CHAPTER: {
            auto lines = mode == ModeType::BOOK ? ReadLines(BOOK_FILE, BOOK_LINES)
                                                : ReadLines(CHAPTER_FILE, CHAPTER_LINES);
            if (!lines) return false;
            for (const auto& line : *lines) text += line;
            break;
        }
    }
    // Every entry stands between two "|", so "|" + entry matches exactly that level, in any line.
    return text.find("|" + Entry(world, subworld, level)) != std::string::npos;
}

int32_t RandomProgressController::GetDoneLevelsCountInChapterMode(int32_t world,
                                                                  int32_t subworld) const {
    auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
    if (!lines) return 0;
    auto index = ChapterLine(world, subworld);
    return index ? CountEntries((*lines)[static_cast<size_t>(*index)]) : 0;
}

int32_t RandomProgressController::GetDoneLevelsCountInBookMode(int32_t world) const {
    auto lines = ReadLines(BOOK_FILE, BOOK_LINES);
    if (!lines || world < 0 || world >= BOOK_LINES) return 0;
    return CountEntries((*lines)[static_cast<size_t>(world)]);
}

int32_t RandomProgressController::GetDoneLevelsCountInBibleMode() const {
    auto text = ReadBible();
    return text ? CountEntries(*text) : 0;
}

std::vector<int32_t> RandomProgressController::GetDoneChaptersPerWorldInChapterMode() const {
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    std::vector<int32_t> done(static_cast<size_t>(worlds), 0);
    auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
    if (!lines) return done;
    // The chapters follow one another through the file, book after book.
    int32_t line = 0;
    for (int32_t w = 0; w < worlds; ++w) {
        const int32_t subworlds = Zenivo::Utils::GetNumSubworlds(w);
        for (int32_t s = 0; s < subworlds && line < CHAPTER_LINES; ++s, ++line) {
            if (CountEntries((*lines)[static_cast<size_t>(line)]) >=
                Zenivo::Utils::GetNumLevels(w, s)) {
                ++done[static_cast<size_t>(w)];
            }
        }
    }
    return done;
}

bool RandomProgressController::AllChaptersDone(const std::vector<std::string>& lines,
                                               int32_t world) {
    int32_t subworlds = Zenivo::Utils::GetNumSubworlds(world);
    for (int32_t s = 0; s < subworlds; ++s) {
        auto index = ChapterLine(world, s);
        if (!index) return false;
        if (CountEntries(lines[static_cast<size_t>(*index)]) <
            Zenivo::Utils::GetNumLevels(world, s)) {
            return false;
        }
    }
    return true;
}

bool RandomProgressController::AreAllChaptersDoneInWorldInChapterMode(int32_t world) const {
    auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
    return lines && AllChaptersDone(*lines, world);
}

bool RandomProgressController::AreAllBooksDoneInChapterMode() const {
    auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
    if (!lines) return false;
    int32_t worlds = Zenivo::Utils::GetNumWorlds();
    for (int32_t w = 1; w < worlds; ++w) {
        if (!AllChaptersDone(*lines, w)) return false;
    }
    return true;
}

bool RandomProgressController::AreAllBooksDoneInBookMode() const {
    auto lines = ReadLines(BOOK_FILE, BOOK_LINES);
    if (!lines) return false;
    int32_t worlds = std::min(Zenivo::Utils::GetNumWorlds(), BOOK_LINES);
    for (int32_t w = 1; w < worlds; ++w) {
        if (CountEntries((*lines)[static_cast<size_t>(w)]) <
            Zenivo::Utils::GetNumLevelsInWorld(w)) {
            return false;
        }
    }
    return true;
}

void RandomProgressController::ResetChapter(int32_t world, int32_t subworld) {
    auto index = ChapterLine(world, subworld);
    if (!index) return;
    auto lines = ReadLines(CHAPTER_FILE, CHAPTER_LINES);
    if (!lines) return;
    (*lines)[static_cast<size_t>(*index)] = "|";
    DataFolder::WriteAllLines(CHAPTER_FILE, *lines);
}

void RandomProgressController::ResetBook(int32_t world) {
    if (world < 0 || world >= BOOK_LINES) return;
    auto lines = ReadLines(BOOK_FILE, BOOK_LINES);
    if (!lines) return;
    (*lines)[static_cast<size_t>(world)] = "|";
    DataFolder::WriteAllLines(BOOK_FILE, *lines);
}

void RandomProgressController::ResetBible() {
    if (DataFolder::Exists(BIBLE_FILE) && !ReadBible()) KeepAside(BIBLE_FILE);
    if (!DataFolder::WriteAllText(BIBLE_FILE, "|")) return;
    randomBibleProgress = 0;
    Prefs::randomBibleProgress = 0;
}
