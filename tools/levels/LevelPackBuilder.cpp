#include "tools/levels/LevelPackBuilder.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "content/BibleParser.h"
#include "content/Originals.h"
#include "content/Utils.h"
#include "content/WordMeaningBlock.h"
#include "engine/storage/ResourcePack.h"
#include "tools/levels/ArchaicForms.h"
#include "tools/levels/DailyVerses.h"
#include "tools/levels/DictdDictionary.h"
#include "tools/levels/GcideEntry.h"
#include "tools/levels/MeaningFinder.h"
#include "tools/levels/StrongsEntry.h"
#include "tools/levels/VerseAligner.h"

namespace {

// The introduction's two verses (Genesis 1:1 and Psalm 23:1), used as the text gives them.
struct IntroVerse {
    int32_t world;
    int32_t chapter;
    const char* fallback;  // the King James wording, for texts that lack the verse
};
constexpr IntroVerse INTRO[] = {
    {1, 1, "In the beginning God created the heaven and the earth."},
    {19, 23, "The LORD is my shepherd; I shall not want."},
};

// Calls fn(item) for each item of a "|"-joined list, in order, as views into it; empty pieces
// are not items. Stops early, returning false, when fn returns false.
template <class Fn>
bool ForEachItem(std::string_view list, const Fn& fn) {
    size_t start = 0;
    while (start <= list.size()) {
        // A plain scan: items are words of a few letters.
        size_t bar = start;
        while (bar < list.size() && list[bar] != '|') ++bar;
        if (bar > start && !fn(list.substr(start, bar - start))) return false;
        start = bar + 1;
    }
    return true;
}

// The number of items of a "|"-joined list.
size_t CountItems(std::string_view list) {
    size_t count = 0;
    ForEachItem(list, [&](std::string_view) { return ++count, true; });
    return count;
}

// Decodes UTF-8 text one code point at a time (malformed bytes as U+FFFD) into out, which
// holds at most capacity; returns the number of code points, which may exceed capacity.
size_t DecodeInto(std::string_view text, char32_t* out, size_t capacity) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    size_t count = 0;
    for (int32_t i = 0; i < length; ++count) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (count < capacity) out[count] = static_cast<char32_t>(c < 0 ? 0xFFFD : c);
    }
    return count;
}

// The code points of UTF-8 text (malformed bytes as U+FFFD).
std::u32string CodePoints(std::string_view text) {
    std::u32string out(text.size(), U'\0');
    out.resize(DecodeInto(text, out.data(), out.size()));
    return out;
}

// A letter (Unicode category L); ASCII, nearly every character, is decided without ICU.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return u_isalpha(static_cast<UChar32>(c)) != 0;
}

// Runs fn(0) to fn(count - 1) on all cores but one, which is left to the pack writer (it runs
// beside most of these passes); fn must only touch its own index's data.
template <class Fn>
void ParallelFor(size_t count, const Fn& fn) {
    const size_t cores = std::thread::hardware_concurrency();
    const size_t workers = std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, 16);
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) fn(i);
    };
    std::vector<std::thread> threads;
    for (size_t w = 1; w < workers && w < count; ++w) threads.emplace_back(run);
    run();
    for (std::thread& thread : threads) thread.join();
}

// Compact JSON text; text that is not valid UTF-8 is replaced rather than thrown on.
std::string Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool OnlyLowerAscii(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

bool LevelPackBuilder::Fail(std::string why) {
    error = std::move(why);
    return false;
}

bool LevelPackBuilder::Build(const std::string& kjvFile, const std::string& dictFile,
                             const std::string& outFile) {
    if (!ReadInputs(kjvFile, dictFile)) return false;
    PlanLevels();
    // The level records go into the pack (nearly all of its rows) while the levels are being
    // made, chapter by chapter in path order; the rows are the longest serial part of the build.
    engine::ResourcePack::Writer writer(outFile);
    bool levelsPut = false;
    std::thread levelWriter([&] { levelsPut = PutLevels(writer); });
    MakeLevels();
    // While the rest of the level records go in, the checks run and the word lists, meanings
    // and verses of the day are made; they go in after the levels. The pack is put in place
    // only when the checks pass (a failed check leaves no pack).
    const bool checked = Check();
    MakeBibleLists();
    std::string meaningsError;
    const bool meaningsMade = MakeMeanings(meaningsError);
    if (meaningsMade) MakeVersesOfTheDay();
    MakeOriginals();
    const std::vector<PackRecord> others = OtherRecords();
    levelWriter.join();
    const bool put = levelsPut && meaningsMade && PutRecords(writer, others);
    if (!checked) return false;
    if (!meaningsMade) return Fail(meaningsError);
    // A writer that is not committed removes its temporary file.
    if (!put || !writer.Commit()) return Fail(outFile + ": cannot write the pack (see the log)");
    return true;
}

bool LevelPackBuilder::ReadInputs(const std::string& kjvFile, const std::string& dictFile) {
    std::string dictError;
    bool dictRead = false;
    std::thread dictReader([&] { dictRead = ReadDictionary(dictFile, dictError); });
    bool swordRead = true;
    std::thread swordReader;
    std::atomic<bool> bibleDone{false};
    bool bibleRead = false;
    if (!originalsFolder.empty()) {
        // The tagged text, and the entries of the numbers our verses use, beside the rest
        // (libsword is not shared between threads: this one does all of its reading).
        swordReader = std::thread([&] {
            swordRead = sword.Open(originalsFolder);
            bibleDone.wait(false);
            if (!swordRead || !bibleRead) return;
            std::set<std::string> numbers;
            for (const KjvText::Verse& verse : text.Verses()) {
                if (const auto* words = sword.Verse(verse.world, verse.chapter, verse.verse)) {
                    for (const SwordBible::Word& word : *words)
                        numbers.insert(word.numbers.begin(), word.numbers.end());
                }
            }
            for (OriginalWord& entry : sword.Entries({numbers.begin(), numbers.end()})) {
                std::string number = entry.number;
                swordEntries.emplace(std::move(number), std::move(entry));
            }
        });
    }
    bibleRead = ReadBible(kjvFile);
    bibleDone = true;
    bibleDone.notify_all();
    dictReader.join();
    if (swordReader.joinable()) swordReader.join();
    if (!bibleRead) return false;
    if (!dictRead) return Fail(dictError);
    if (!swordRead) return Fail(sword.Error());
    return true;
}

bool LevelPackBuilder::ReadBible(const std::string& file) {
    std::ifstream in(file);
    if (!in) return Fail(file + ": cannot open the verse text");
    if (!text.Read(in, file)) return Fail(text.Error());
    if (text.Verses().empty()) return Fail(file + ": holds no verse");
    return true;
}

bool LevelPackBuilder::ReadDictionary(const std::string& file, std::string& why) {
    std::ifstream in(file);
    if (!in) {
        why = file + ": cannot open the dictionary";
        return false;
    }
    std::string word;
    while (std::getline(in, word)) {
        if (!word.empty() && word.back() == '\r') word.pop_back();
        const auto length = static_cast<int32_t>(word.size());
        if (length >= MIN_WORD && length <= MAX_WORD && OnlyLowerAscii(word)) {
            dictWords[length].push_back(word);
        }
    }
    if (in.bad()) {
        why = file + ": read error";
        return false;
    }
    for (auto& words : dictWords) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    return true;
}

void LevelPackBuilder::PlanLevels() {
    const std::vector<KjvText::Verse>& verses = text.Verses();
    catalogue.worlds.assign(MAX_WORLDS, SubworldVerseCounts{});

    // World 0: one level per introduction verse, subworld s holding "Int s+1:1 ...".
    for (size_t s = 0; s < std::size(INTRO); ++s) {
        auto found = std::find_if(verses.begin(), verses.end(), [&](const KjvText::Verse& v) {
            return v.world == INTRO[s].world && v.chapter == INTRO[s].chapter && v.verse == 1;
        });
        KjvText::Verse intro{0, static_cast<int32_t>(s) + 1, 1,
                             found != verses.end() ? found->text : INTRO[s].fallback};
        Level level{0,
                    static_cast<int32_t>(s),
                    Zenivo::Utils::LevelPath(0, static_cast<int32_t>(s), 0),
                    {}};
        level.record.SetFirstVerse(0, KjvText::VerseLine(intro));
        introRecords.emplace_back(level.path, level.record.ToVerses());
        if (introProblem.empty()) introProblem = CheckLevel(level);
        levels.push_back(std::move(level));
        catalogue.worlds[0].verseCounts.push_back(1);
    }

    // The books' chapters, each a run of verses of one world and chapter.
    std::vector<std::pair<size_t, size_t>> ranges;
    for (size_t i = 0; i < verses.size(); ++i) {
        if (i == 0 || verses[i].world != verses[i - 1].world ||
            verses[i].chapter != verses[i - 1].chapter) {
            ranges.emplace_back(i, i);
        }
        ranges.back().second = i + 1;
    }
    chapters = std::vector<Chapter>(ranges.size());
    std::vector<std::string> firstPaths(ranges.size());
    for (size_t c = 0; c < ranges.size(); ++c) {
        chapters[c].begin = ranges[c].first;
        chapters[c].end = ranges[c].second;
        const KjvText::Verse& first = verses[ranges[c].first];
        firstPaths[c] = Zenivo::Utils::LevelPath(first.world, first.chapter - 1, 0);
    }
    // A chapter's paths differ from another's in their world or subworld part, so all of a
    // chapter's paths sort where its first level's path does.
    writeOrder.resize(chapters.size());
    for (size_t c = 0; c < writeOrder.size(); ++c) writeOrder[c] = c;
    std::sort(writeOrder.begin(), writeOrder.end(),
              [&](size_t a, size_t b) { return firstPaths[a] < firstPaths[b]; });
}

void LevelPackBuilder::MakeLevels() {
    // Within a chapter a verse starts a level and, with too few hidden words, takes the next.
    // Chapters are independent, so they are made in parallel (in write order, so the writer
    // rarely waits) and then moved into levels in the text's order. Meanwhile a helper thread
    // makes room there for one level per verse (at most that many), so the moves can run in
    // parallel too.
    const std::vector<KjvText::Verse>& verses = text.Verses();
    const size_t first = levels.size();
    std::thread sizer([&] { levels.resize(first + verses.size()); });
    ParallelFor(writeOrder.size(), [&](size_t k) {
        Chapter& chapter = chapters[writeOrder[k]];
        chapter.levels.reserve(chapter.end - chapter.begin);
        for (size_t i = chapter.begin; i < chapter.end;) {
            const KjvText::Verse& verse = verses[i];
            const int32_t subWorld = verse.chapter - 1;
            const auto index = static_cast<int32_t>(chapter.levels.size());
            Level level{
                verse.world, subWorld, Zenivo::Utils::LevelPath(verse.world, subWorld, index), {}};
            level.record.SetFirstVerse(verse.verse - 1, KjvText::VerseLine(verse));
            ++i;
            if (i < chapter.end && CountItems(level.record.regularWordsString) < MIN_WORDS_ALONE) {
                level.record.SetSecondVerse(verses[i].verse - 1, KjvText::VerseLine(verses[i]));
                ++i;
            }
            if (chapter.problem.empty()) chapter.problem = CheckLevel(level);
            chapter.levels.push_back(std::move(level));
        }
        chapter.records.reserve(chapter.levels.size());
        for (const Level& level : chapter.levels) {
            chapter.records.emplace_back(level.path, level.record.ToVerses());
        }
        std::sort(chapter.records.begin(), chapter.records.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        chapter.made = true;
        chapter.made.notify_all();
    });
    sizer.join();
    std::vector<size_t> offsets(chapters.size());
    size_t count = first;
    for (size_t c = 0; c < chapters.size(); ++c) {
        const std::vector<Level>& made = chapters[c].levels;
        const KjvText::Verse& verse = verses[chapters[c].begin];
        std::vector<int32_t>& counts = catalogue.worlds[verse.world].verseCounts;
        counts.resize(static_cast<size_t>(verse.chapter), 0);
        counts[verse.chapter - 1] = static_cast<int32_t>(made.size());
        for (size_t l = 0; l < made.size(); ++l) {
            if (made[l].record.IsTwoVerse()) {
                catalogue.twoVerseLevels.push_back(
                    {verse.world, verse.chapter - 1, static_cast<int32_t>(l)});
            }
        }
        offsets[c] = count;
        count += made.size();
    }
    ParallelFor(chapters.size(), [&](size_t c) {
        std::vector<Level>& made = chapters[c].levels;
        std::move(made.begin(), made.end(),
                  levels.begin() + static_cast<std::ptrdiff_t>(offsets[c]));
        made.clear();
    });
    levels.resize(count);
}

void LevelPackBuilder::MakeBibleLists() {
    // Each slice of the levels lists its distinct words by length in parallel (as views into
    // the records, which stay put from here on); then each length's lists are merged in
    // parallel.
    using ByLength = std::array<std::vector<std::string_view>, MAX_WORD + 1>;
    constexpr size_t SLICE = 1024;
    std::vector<ByLength> slices((levels.size() + SLICE - 1) / SLICE);
    ParallelFor(slices.size(), [&](size_t s) {
        std::array<std::unordered_set<std::string_view>, MAX_WORD + 1> seen;
        for (size_t i = s * SLICE; i < std::min(levels.size(), (s + 1) * SLICE); ++i) {
            ForEachItem(levels[i].record.regularWordsString, [&](std::string_view word) {
                const size_t length = DecodeInto(word, nullptr, 0);
                if (length <= static_cast<size_t>(MAX_WORD) && seen[length].insert(word).second) {
                    slices[s][length].push_back(word);
                }
                return true;
            });
        }
    });
    ParallelFor(static_cast<size_t>(MAX_WORD + 1), [&](size_t length) {
        std::unordered_set<std::string_view> all;
        for (const ByLength& slice : slices) all.insert(slice[length].begin(), slice[length].end());
        bibleWords[length].assign(all.begin(), all.end());
        std::sort(bibleWords[length].begin(), bibleWords[length].end());
    });
}

std::vector<std::string> LevelPackBuilder::VerseWords() const {
    std::unordered_set<std::string_view> seen;
    for (const Level& level : levels) {
        for (const std::string* list :
             {&level.record.regularWordsString, &level.record.longWordsString}) {
            ForEachItem(*list, [&](std::string_view word) { return seen.insert(word), true; });
        }
    }
    std::vector<std::string> words(seen.begin(), seen.end());
    std::sort(words.begin(), words.end());
    return words;
}

bool LevelPackBuilder::MakeMeanings(std::string& why) {
    meanings.clear();
    if (definitionsFile.empty()) return true;
    DictdDictionary dictionary;
    if (!dictionary.Open(definitionsFile)) {
        why = dictionary.Error();
        return false;
    }
    const std::vector<std::string> words = VerseWords();
    verseWordCount = words.size();
    std::vector<std::optional<WordMeaning>> found(words.size());
    const MeaningFinder finder(dictionary);
    // A name gets no common-noun sense (Moses is no flatboat): its original word tells of it.
    // The table's archaic forms are never names, however a text writes them.
    names = text.Names();
    std::erase_if(names, [](const std::string& name) {
        return !ArchaicForms::Irregular(name).empty() || !ArchaicForms::Note(name).empty();
    });
    ParallelFor(words.size(), [&](size_t i) {
        if (!std::binary_search(names.begin(), names.end(), words[i]))
            found[i] = finder.Find(words[i]);
    });
    for (auto& meaning : found) {
        if (meaning) meanings.push_back(std::move(*meaning));
    }
    return true;
}

void LevelPackBuilder::MakeVersesOfTheDay() {
    // The levels are in the text's order (the introduction's world 0 first), so a verse's level
    // is the last one starting at or before it; only the few hundred verses asked for are looked
    // up. A passage is played from the level of its first verse and shown whole.
    auto start = [](const Level& level) {
        return std::make_tuple(level.world, level.subWorld, level.record.firstVerseID);
    };
    const std::vector<KjvText::Verse>& verses = text.Verses();
    auto place = [](const KjvText::Verse& v) { return std::make_tuple(v.world, v.chapter, v.verse); };
    auto resolve = [&](std::string_view reference) -> std::optional<DailyVerseList::Verse> {
        int32_t world = 0, chapter = 0, verse = 0, last = 0;
        if (!DailyVerses::Parse(reference, world, chapter, verse, last) || world <= 0) return {};
        const auto wanted = std::make_tuple(world, chapter - 1, verse - 1);
        auto after =
            std::upper_bound(levels.begin(), levels.end(), wanted,
                             [&](const auto& key, const Level& l) { return key < start(l); });
        if (after == levels.begin()) return {};
        const Level& level = *(after - 1);
        if (level.world != world || level.subWorld != chapter - 1) return {};
        const bool second = level.record.IsTwoVerse() && level.record.secondVerseID == verse - 1;
        if (level.record.firstVerseID != verse - 1 && !second) return {};
        // Every verse of the passage, from the text.
        auto first = std::lower_bound(
            verses.begin(), verses.end(), std::make_tuple(world, chapter, verse),
            [&](const KjvText::Verse& v, const auto& key) { return place(v) < key; });
        std::string words;
        for (int32_t v = verse; v <= last; ++v, ++first) {
            if (first == verses.end() || place(*first) != std::make_tuple(world, chapter, v))
                return {};
            words += (words.empty() ? "" : " ") + first->text;
        }
        return DailyVerseList::Verse{
            world,          chapter,
            verse,          last,
            level.subWorld, std::stoi(level.path.substr(level.path.rfind('_') + 1)),
            words,          {}};
    };
    daily.verses.clear();
    daily.feasts.clear();
    for (std::string_view reference : DailyVerses::References()) {
        if (auto verse = resolve(reference)) daily.verses.push_back(std::move(*verse));
    }
    for (const DailyVerses::Feast& feast : DailyVerses::Feasts()) {
        if (auto verse = resolve(feast.reference)) {
            daily.feasts.push_back(DailyVerseList::Feast{std::string(feast.name),
                                                         std::string(feast.anchor), feast.offset,
                                                         std::move(*verse)});
        }
    }
}

void LevelPackBuilder::MakeOriginals() {
    alignment = Alignment{};
    originalsWords.clear();
    originalsLevels.clear();
    originalsEntries.clear();
    if (originalsFolder.empty()) return;
    // Each level's words and the numbers they take in its verses: a word's first tagged
    // occurrence in the level decides; numbers of entries that are missing or say they are
    // not rendered in English (H853) are dropped.
    using Words = std::vector<std::pair<std::string, std::vector<std::string>>>;
    std::vector<Words> found(levels.size());
    std::vector<Alignment> counts(levels.size());
    ParallelFor(levels.size(), [&](size_t i) {
        const Level& level = levels[i];
        const GameLevel& record = level.record;
        auto take = [&](const std::string& line, int32_t verseId) {
            int32_t world = level.world, chapter = level.subWorld + 1, verse = verseId + 1;
            if (world == 0) {  // the introduction's verses are those of their books
                world = INTRO[std::min<size_t>(level.subWorld, std::size(INTRO) - 1)].world;
                chapter = INTRO[std::min<size_t>(level.subWorld, std::size(INTRO) - 1)].chapter;
            }
            // The line opens with its reference ("Gen 1:1 ").
            const size_t first = line.find(' ');
            const size_t space = first == std::string::npos ? first : line.find(' ', first + 1);
            const std::vector<std::string> ours =
                VerseAligner::Words(space == std::string::npos ? "" : line.substr(space + 1));
            ++counts[i].verses;
            counts[i].words += ours.size();
            const std::vector<SwordBible::Word>* tagged = sword.Verse(world, chapter, verse);
            if (!tagged) {
                ++counts[i].versesMissing;
                return;
            }
            VerseAligner::Result result = VerseAligner::Align(ours, *tagged);
            counts[i].aligned += result.aligned;
            for (size_t w = 0; w < ours.size(); ++w) {
                std::vector<std::string>& numbers = result.numbers[w];
                std::erase_if(numbers, [&](const std::string& number) {
                    const auto entry = swordEntries.find(number);
                    return entry == swordEntries.end() || StrongsEntry::Unrendered(entry->second);
                });
                if (!numbers.empty()) ++counts[i].tagged;
                if (ours[w].size() < 2 || VerseAligner::FunctionWord(ours[w])) continue;
                auto known = std::find_if(found[i].begin(), found[i].end(),
                                          [&](const auto& item) { return item.first == ours[w]; });
                if (known == found[i].end()) {
                    found[i].emplace_back(ours[w], std::move(numbers));
                } else if (known->second.empty()) {
                    known->second = std::move(numbers);
                }
            }
        };
        take(record.firstVerse, record.firstVerseID);
        if (record.IsTwoVerse()) take(record.secondVerse, record.secondVerseID);
    });
    for (const Alignment& count : counts) {
        alignment.verses += count.verses;
        alignment.versesMissing += count.versesMissing;
        alignment.words += count.words;
        alignment.aligned += count.aligned;
        alignment.tagged += count.tagged;
    }

    // Each word's usual numbers in each Testament: those it takes in the most of its levels
    // (on a tie some before none, then the fewest characters, then the first in order); a level
    // stores only its words that differ.
    auto joined = [](const std::vector<std::string>& numbers) {
        std::string out;
        for (const std::string& number : numbers) out += (out.empty() ? "" : ",") + number;
        return out;
    };
    auto testament = [](const Level& level) { return level.world >= Originals::NEW_TESTAMENT ? 1 : 0; };
    std::array<std::unordered_map<std::string, std::unordered_map<std::string, size_t>>, 2> tally;
    for (size_t i = 0; i < levels.size(); ++i) {
        for (const auto& [word, numbers] : found[i]) ++tally[testament(levels[i])][word][joined(numbers)];
    }
    std::array<std::unordered_map<std::string, std::string>, 2> usual;
    std::unordered_map<std::string, Originals::Usual> usualWords;
    for (int t = 0; t < 2; ++t) {
        for (const auto& [word, options] : tally[t]) {
            const std::pair<const std::string, size_t>* best = nullptr;
            for (const auto& option : options) {
                // More levels first; on a tie, some numbers before none, then the shorter list.
                auto rank = [](const auto& o) {
                    return std::make_tuple(o.second, !o.first.empty(), -static_cast<int64_t>(o.first.size()));
                };
                if (!best || rank(option) > rank(*best) ||
                    (rank(option) == rank(*best) && option.first < best->first)) {
                    best = &option;
                }
            }
            usual[t][word] = best->first;
            if (best->first.empty()) continue;
            std::vector<std::string>& numbers = t == 0 ? usualWords[word].old : usualWords[word].young;
            std::string_view list = best->first;
            while (!list.empty()) {
                const size_t comma = list.find(',');
                numbers.emplace_back(list.substr(0, comma));
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
        }
    }
    originalsWords.emplace_back(
        std::string(Originals::WORDS_PATH),
        Originals::WordsData(Originals::UsualWords(usualWords.begin(), usualWords.end())));

    std::map<int32_t, std::map<Originals::Place, Originals::WordNumbers>> books;
    std::set<std::string> used;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        const int32_t index = std::stoi(level.path.substr(level.path.rfind('_') + 1));
        for (auto& [word, numbers] : found[i]) {
            used.insert(numbers.begin(), numbers.end());
            if (joined(numbers) == usual[testament(level)][word]) continue;
            books[level.world][{level.subWorld, index}].emplace(word, std::move(numbers));
        }
    }
    for (const auto& [world, bookLevels] : books) {
        originalsLevels.emplace_back(Originals::LevelsPath(world), Originals::LevelsData(bookLevels));
    }

    // The entries that occur, in blocks of a hundred numbers; definitions and renderings short.
    std::map<std::string, nlohmann::json> blocks;
    for (const std::string& number : used) {
        OriginalWord entry = swordEntries.at(number);
        entry.definition = GcideEntry::Clip(entry.definition, DEFINITION_LENGTH);
        if (entry.renderings.size() > RENDERINGS_LENGTH) {
            // A list: cut after its last whole item.
            const size_t comma = entry.renderings.rfind(", ", RENDERINGS_LENGTH);
            entry.renderings.resize(comma == std::string::npos ? 0 : comma);
        }
        nlohmann::json& block = blocks[Originals::EntriesPath(number)];
        if (block.is_null()) block = nlohmann::json::array();
        block.push_back(Originals::EntryJson(entry));
        ++alignment.entries;
    }
    for (const auto& [path, block] : blocks) originalsEntries.emplace_back(path, Dump(block));
}

std::string LevelPackBuilder::CheckLevel(const Level& level) {
    const GameLevel& record = level.record;
    // The references read back as the place the record sits at.
    auto firstRef = BibleParser::GetBookChapterVerse(record.firstVerse);
    if (!firstRef.valid || firstRef.book != level.world || firstRef.chapter != level.subWorld + 1 ||
        firstRef.verse != record.firstVerseID + 1) {
        return level.path + ": its verse reference is wrong";
    }
    if (record.IsTwoVerse()) {
        auto secondRef = BibleParser::GetBookChapterVerse(record.secondVerse);
        if (!secondRef.valid || secondRef.book != firstRef.book ||
            secondRef.chapter != firstRef.chapter || secondRef.verse != record.secondVerseID + 1) {
            return level.path + ": its second reference is wrong";
        }
    }

    // Every hidden word has 2 to 7 letters and can be spelled from the pool: it needs no letter
    // more often than the pool holds it. Words of ASCII letters (all of the King James text) are
    // counted against a table of the pool's ASCII letters; others are compared with the sorted
    // pool (multiset inclusion).
    const std::u32string pool = CodePoints(record.allLettersString);
    std::array<uint8_t, 128> poolCounts{};
    for (const char32_t c : pool) {
        if (c < 128 && poolCounts[c] < UINT8_MAX) ++poolCounts[c];
    }
    std::u32string sortedPool;  // made for the first word beyond ASCII
    std::string problem;
    ForEachItem(record.regularWordsString, [&](std::string_view word) {
        std::array<char32_t, MAX_WORD> letters;
        const size_t count = DecodeInto(word, letters.data(), letters.size());
        const auto end =
            letters.begin() + static_cast<std::ptrdiff_t>(std::min(count, letters.size()));
        if (count < static_cast<size_t>(MIN_WORD) || count > static_cast<size_t>(MAX_WORD) ||
            !std::all_of(letters.begin(), end, IsLetter)) {
            problem =
                level.path + ": hidden word '" + std::string(word) + "' is not 2 to 7 letters";
            return false;
        }
        bool spelled = true;
        if (std::all_of(letters.begin(), end, [](char32_t c) { return c < 128; })) {
            std::array<uint8_t, 128> needed{};
            for (auto at = letters.begin(); at != end; ++at) {
                if (++needed[*at] > poolCounts[*at]) spelled = false;
            }
        } else {
            if (sortedPool.empty()) {
                sortedPool = pool;
                std::sort(sortedPool.begin(), sortedPool.end());
            }
            std::sort(letters.begin(), end);
            spelled = std::includes(sortedPool.begin(), sortedPool.end(), letters.begin(), end);
        }
        if (!spelled) {
            problem = level.path + ": the pool '" + record.allLettersString + "' cannot spell '" +
                      std::string(word) + "'";
            return false;
        }
        return true;
    });
    return problem;
}

bool LevelPackBuilder::Check() {
    // Sizes the game's progress files are made for.
    if (static_cast<int32_t>(catalogue.worlds.size()) > MAX_WORLDS) {
        return Fail("refusing the pack: " + std::to_string(catalogue.worlds.size()) + " worlds");
    }
    size_t subworlds = 0;
    for (const SubworldVerseCounts& world : catalogue.worlds) subworlds += world.verseCounts.size();
    if (subworlds > static_cast<size_t>(MAX_SUBWORLDS)) {
        return Fail("refusing the pack: " + std::to_string(subworlds) + " subworlds");
    }

    // Every level the catalogue promises exists: the levels are made in catalogue order, so
    // they must meet its paths one for one (the paths are made and compared in parallel).
    struct Place {
        int32_t world, subWorld, level;
    };
    std::vector<Place> places;
    places.reserve(levels.size());
    for (size_t w = 0; w < catalogue.worlds.size(); ++w) {
        const std::vector<int32_t>& counts = catalogue.worlds[w].verseCounts;
        for (size_t s = 0; s < counts.size(); ++s) {
            for (int32_t l = 0; l < counts[s]; ++l) {
                places.push_back({static_cast<int32_t>(w), static_cast<int32_t>(s), l});
            }
        }
    }
    auto placePath = [&](size_t i) {
        return Zenivo::Utils::LevelPath(places[i].world, places[i].subWorld, places[i].level);
    };
    // Each slice of the levels finds its first misplaced level (the slices are big enough that
    // the cores do not queue for the next index).
    constexpr size_t SLICE = 1024;
    const size_t compared = std::min(places.size(), levels.size());
    std::vector<size_t> firstMisplaced((compared + SLICE - 1) / SLICE, compared);
    ParallelFor(firstMisplaced.size(), [&](size_t s) {
        for (size_t i = s * SLICE; i < std::min(compared, (s + 1) * SLICE); ++i) {
            if (levels[i].path != placePath(i)) {
                firstMisplaced[s] = i;
                return;
            }
        }
    });
    size_t misplaced = compared;
    for (size_t first : firstMisplaced) misplaced = std::min(misplaced, first);
    if (misplaced < places.size()) {
        return Fail("refusing the pack: no record at " + placePath(misplaced));
    }
    if (places.size() != levels.size()) {
        return Fail("refusing the pack: " + levels[places.size()].path +
                    " is not in the catalogue");
    }

    // Each level on its own, checked as it was made; the first problem in level order (the
    // introduction's, then the chapters' in text order) is reported.
    if (!introProblem.empty()) return Fail("refusing the pack: " + introProblem);
    for (const Chapter& chapter : chapters) {
        if (!chapter.problem.empty()) return Fail("refusing the pack: " + chapter.problem);
    }
    size_t bookVerses = 0;
    for (const Level& level : levels) {
        if (level.world > 0) bookVerses += level.record.IsTwoVerse() ? 2 : 1;
    }

    if (bookVerses != text.Verses().size()) {
        return Fail("refusing the pack: " + std::to_string(bookVerses) + " verses in levels, " +
                    std::to_string(text.Verses().size()) + " in the text");
    }
    return true;
}

bool LevelPackBuilder::PutLevels(engine::ResourcePack::Writer& writer) {
    bool ok = writer.Ok();
    for (size_t i = 0; ok && i < introRecords.size(); ++i) {
        ok = writer.Put(introRecords[i].first, GameLevel::VERSES_TYPE, introRecords[i].second);
    }
    for (size_t k = 0; ok && k < writeOrder.size(); ++k) {
        Chapter& chapter = chapters[writeOrder[k]];
        chapter.made.wait(false);
        for (size_t i = 0; ok && i < chapter.records.size(); ++i) {
            ok = writer.Put(chapter.records[i].first, GameLevel::VERSES_TYPE,
                            chapter.records[i].second);
        }
    }
    return ok;
}

std::vector<LevelPackBuilder::PackRecord> LevelPackBuilder::OtherRecords() const {
    // The word lists (two per length), the meanings' blocks, the catalogue and the verses of the
    // day, each made on whichever core is free.
    const size_t lists = 2 * static_cast<size_t>(MAX_WORD - MIN_WORD + 1);
    const std::vector<WordMeaningBlock> blocks = WordMeaningBlock::Make(meanings);
    std::vector<PackRecord> records(lists + blocks.size() + 2);
    records.reserve(records.size() + originalsWords.size() + originalsLevels.size() +
                    originalsEntries.size() + 1);
    ParallelFor(records.size(), [&](size_t i) {
        if (i < lists) {
            const auto n = static_cast<int32_t>(i / 2) + MIN_WORD;
            const bool bible = i % 2 == 0;
            records[i] = {
                bible ? Zenivo::Utils::WordCollectionPath(n)
                      : Zenivo::Utils::DictionaryCollectionPath(n),
                WordCollection::TYPE,
                Dump(nlohmann::json(WordCollection{bible ? bibleWords[n] : dictWords[n]}))};
        } else if (i < lists + blocks.size()) {
            const WordMeaningBlock& block = blocks[i - lists];
            records[i] = {block.Path(), WordMeaningBlock::TYPE, block.Data()};
        } else if (i == records.size() - 2) {
            records[i] = {std::string(LevelCounter::PATH), LevelCounter::TYPE,
                          Dump(nlohmann::json(catalogue))};
        } else {
            records[i] = {std::string(DailyVerseList::PATH), DailyVerseList::TYPE,
                          Dump(nlohmann::json(daily))};
        }
    });
    for (const auto& [path, data] : originalsWords)
        records.push_back({path, Originals::WORDS_TYPE, data});
    for (const auto& [path, data] : originalsLevels)
        records.push_back({path, Originals::LEVELS_TYPE, data});
    for (const auto& [path, data] : originalsEntries)
        records.push_back({path, Originals::ENTRIES_TYPE, data});
    if (!originalsFolder.empty()) {
        const nlohmann::json counts = {{"verses", alignment.verses},
                                       {"versesMissing", alignment.versesMissing},
                                       {"words", alignment.words},
                                       {"aligned", alignment.aligned},
                                       {"tagged", alignment.tagged},
                                       {"entries", alignment.entries}};
        records.push_back({std::string(Originals::ALIGNMENT_PATH), Originals::ALIGNMENT_TYPE,
                           Dump(counts)});
    }
    return records;
}

bool LevelPackBuilder::PutRecords(engine::ResourcePack::Writer& writer,
                                  const std::vector<PackRecord>& records) {
    bool ok = writer.Ok();
    for (size_t i = 0; ok && i < records.size(); ++i) {
        ok = writer.Put(records[i].path, records[i].type, records[i].data);
    }
    return ok;
}
