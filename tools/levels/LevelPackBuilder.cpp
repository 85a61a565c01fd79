#include "tools/levels/LevelPackBuilder.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <unordered_set>

#include "content/BibleParser.h"
#include "content/Utils.h"
#include "engine/storage/ResourcePack.h"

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

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        size_t bar = list.find('|', start);
        if (bar == std::string::npos) bar = list.size();
        if (bar > start) items.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return items;
}

std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        out.push_back(static_cast<char32_t>(c < 0 ? 0xFFFD : c));
    }
    return out;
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
    if (!ReadBible(kjvFile) || !ReadDictionary(dictFile)) return false;
    MakeLevels();
    MakeBibleLists();
    return Check() && Write(outFile);
}

bool LevelPackBuilder::ReadBible(const std::string& file) {
    std::ifstream in(file);
    if (!in) return Fail(file + ": cannot open the verse text");
    if (!text.Read(in, file)) return Fail(text.Error());
    if (text.Verses().empty()) return Fail(file + ": holds no verse");
    return true;
}

bool LevelPackBuilder::ReadDictionary(const std::string& file) {
    std::ifstream in(file);
    if (!in) return Fail(file + ": cannot open the dictionary");
    std::string word;
    while (std::getline(in, word)) {
        if (!word.empty() && word.back() == '\r') word.pop_back();
        const auto length = static_cast<int32_t>(word.size());
        if (length >= MIN_WORD && length <= MAX_WORD && OnlyLowerAscii(word)) {
            dictWords[length].push_back(word);
        }
    }
    if (in.bad()) return Fail(file + ": read error");
    for (auto& words : dictWords) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
    return true;
}

void LevelPackBuilder::MakeLevels() {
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
        levels.push_back(std::move(level));
        catalogue.worlds[0].verseCounts.push_back(1);
    }

    // Books: each chapter's verses in order; a verse with too few hidden words takes the next.
    for (size_t i = 0; i < verses.size();) {
        const KjvText::Verse& first = verses[i];
        std::vector<int32_t>& counts = catalogue.worlds[first.world].verseCounts;
        const auto subWorld = first.chapter - 1;
        if (static_cast<int32_t>(counts.size()) <= subWorld) counts.resize(subWorld + 1, 0);
        Level level{first.world,
                    subWorld,
                    Zenivo::Utils::LevelPath(first.world, subWorld, counts[subWorld]),
                    {}};
        level.record.SetFirstVerse(first.verse - 1, KjvText::VerseLine(first));
        ++i;
        const bool sameChapter = i < verses.size() && verses[i].world == first.world &&
                                 verses[i].chapter == first.chapter;
        if (sameChapter && Split(level.record.regularWordsString).size() < MIN_WORDS_ALONE) {
            level.record.SetSecondVerse(verses[i].verse - 1, KjvText::VerseLine(verses[i]));
            ++i;
        }
        ++counts[subWorld];
        levels.push_back(std::move(level));
    }
}

void LevelPackBuilder::MakeBibleLists() {
    std::array<std::unordered_set<std::string>, MAX_WORD + 1> seen;
    for (const Level& level : levels) {
        for (std::string& word : Split(level.record.regularWordsString)) {
            const size_t length = CodePoints(word).size();
            if (length <= static_cast<size_t>(MAX_WORD) && seen[length].insert(word).second) {
                bibleWords[length].push_back(std::move(word));
            }
        }
    }
    for (auto& words : bibleWords) std::sort(words.begin(), words.end());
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

    // Every level the catalogue promises exists.
    std::unordered_set<std::string> paths;
    for (const Level& level : levels) paths.insert(level.path);
    for (size_t w = 0; w < catalogue.worlds.size(); ++w) {
        const std::vector<int32_t>& counts = catalogue.worlds[w].verseCounts;
        for (size_t s = 0; s < counts.size(); ++s) {
            for (int32_t l = 0; l < counts[s]; ++l) {
                const std::string path =
                    Zenivo::Utils::LevelPath(static_cast<int32_t>(w), static_cast<int32_t>(s), l);
                if (!paths.count(path)) return Fail("refusing the pack: no record at " + path);
            }
        }
    }

    size_t bookVerses = 0;
    for (const Level& level : levels) {
        const GameLevel& record = level.record;
        // The references read back as the place the record sits at.
        auto firstRef = BibleParser::GetBookChapterVerse(record.firstVerse);
        if (!firstRef.valid || firstRef.book != level.world ||
            firstRef.chapter != level.subWorld + 1 || firstRef.verse != record.firstVerseID + 1) {
            return Fail("refusing the pack: " + level.path + ": its verse reference is wrong");
        }
        if (record.IsTwoVerse()) {
            auto secondRef = BibleParser::GetBookChapterVerse(record.secondVerse);
            if (!secondRef.valid || secondRef.book != firstRef.book ||
                secondRef.chapter != firstRef.chapter ||
                secondRef.verse != record.secondVerseID + 1) {
                return Fail("refusing the pack: " + level.path + ": its second reference is wrong");
            }
        }
        if (firstRef.book > 0) bookVerses += record.IsTwoVerse() ? 2 : 1;

        // Every hidden word has 2 to 7 letters and can be spelled from the pool.
        const std::u32string pool = CodePoints(record.allLettersString);
        for (const std::string& word : Split(record.regularWordsString)) {
            const std::u32string letters = CodePoints(word);
            const bool allLetters = std::all_of(letters.begin(), letters.end(),
                                                [](char32_t c) { return u_isalpha(c) != 0; });
            if (letters.size() < static_cast<size_t>(MIN_WORD) ||
                letters.size() > static_cast<size_t>(MAX_WORD) || !allLetters) {
                return Fail("refusing the pack: " + level.path + ": hidden word '" + word +
                            "' is not 2 to 7 letters");
            }
            for (char32_t c : std::set<char32_t>(letters.begin(), letters.end())) {
                if (std::count(letters.begin(), letters.end(), c) >
                    std::count(pool.begin(), pool.end(), c)) {
                    return Fail("refusing the pack: " + level.path + ": the pool '" +
                                record.allLettersString + "' cannot spell '" + word + "'");
                }
            }
        }
    }
    if (bookVerses != text.Verses().size()) {
        return Fail("refusing the pack: " + std::to_string(bookVerses) + " verses in levels, " +
                    std::to_string(text.Verses().size()) + " in the text");
    }
    return true;
}

bool LevelPackBuilder::Write(const std::string& outFile) {
    engine::ResourcePack::Writer writer(outFile);
    bool ok = writer.Put(LevelCounter::PATH, LevelCounter::TYPE, nlohmann::json(catalogue).dump());
    for (const Level& level : levels) {
        if (!ok) break;
        ok = writer.Put(level.path, GameLevel::TYPE, nlohmann::json(level.record).dump());
    }
    for (int32_t n = MIN_WORD; ok && n <= MAX_WORD; ++n) {
        ok = writer.Put(Zenivo::Utils::WordCollectionPath(n), WordCollection::TYPE,
                        nlohmann::json(WordCollection{bibleWords[n]}).dump()) &&
             writer.Put(Zenivo::Utils::DictionaryCollectionPath(n), WordCollection::TYPE,
                        nlohmann::json(WordCollection{dictWords[n]}).dump());
    }
    if (!ok || !writer.Commit()) return Fail(outFile + ": cannot write the pack (see the log)");
    return true;
}
