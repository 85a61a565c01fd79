/*
 * Reports on a resource pack in text: totals, one record as JSON, a word's meaning and original
 * words, or one line of JSON per level. Each report opens the pack anew, writes its results to out
 * and its complaints to err, and returns false when it cannot finish. Level records are stored
 * under two types, and RecordJson turns both into JSON that the callers read by field name.
 * Nothing is kept from one call to the next.
 */
#include "tools/levels/PackReport.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "content/DailyVerseList.h"
#include "content/LevelCounter.h"
#include "content/BibleParser.h"
#include "content/BookMakerEx.h"
#include "content/Meanings.h"
#include "content/Originals.h"
#include "content/Utils.h"
#include "content/WordCollection.h"
#include "content/WordMeaning.h"
#include "engine/storage/ResourcePack.h"
#include "puzzle/GameLevel.h"
#include "tools/levels/KjvText.h"

namespace {

// Returns null once the failure is on err, so a caller need only test the pointer and return
// false.
std::unique_ptr<engine::ResourcePack> OpenPack(const std::string& pack, std::ostream& err) {
    auto opened = engine::ResourcePack::Open(pack);
    if (!opened) err << pack << ": not a readable pack\n";
    return opened;
}

// Record must supply a TYPE to compare with the stored type and a conversion from JSON. The target
// is assigned only after the whole conversion succeeds, so a failed read leaves it as it was.
template <class Record>
bool Read(const engine::ResourcePack& pack, const std::string& path, Record& record,
          std::ostream& err) {
    auto found = pack.Find(path);
    if (!found || found->type != Record::TYPE) {
        err << pack.File() << ": no " << Record::TYPE << " at " << path << "\n";
        return false;
    }
    // With exceptions switched off, bad syntax gives a discarded value instead of a throw. The
    // conversion below can still throw on an absent field or a wrong type, hence the try block.
    const nlohmann::json json = nlohmann::json::parse(found->data, nullptr, false);
    if (json.is_discarded()) {
        err << pack.File() << ": " << path << " is not JSON\n";
        return false;
    }
    try {
        record = json.get<Record>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        err << pack.File() << ": " << path << ": " << e.what() << "\n";
        return false;
    }
}

// The JSON of a stored record as the game reads it: a level record in the compact form is shown
// whole, with the word lists derived from its verses; anything else as stored. Discarded JSON
// when the data does not read.
nlohmann::json RecordJson(const engine::ResourcePack::Record& record) {
    if (record.type == GameLevel::VERSES_TYPE) {
        std::optional<GameLevel> level = GameLevel::FromVerses(record.data);
        return level ? nlohmann::json(*level) : nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(record.data, nullptr, false);
}

bool IsLevel(const engine::ResourcePack::Record& record) {
    return record.type == GameLevel::TYPE || record.type == GameLevel::VERSES_TYPE;
}

// "G2967 κωλύω (kōlýō) - to estop, i.e. prevent (by word or act)."
std::string OriginalLine(const OriginalWord& entry) {
    std::string line = entry.number + " " + entry.word;
    if (!entry.transliteration.empty()) line += " (" + entry.transliteration + ")";
    if (!entry.definition.empty()) line += " - " + entry.definition;
    return line;
}

// The words of every original word a pack's book records give in some verse.
void AddLevelOriginals(const engine::ResourcePack& pack, std::unordered_set<std::string>& words) {
    // The callback returns true even for records it passes over, so that the walk goes on to the
    // rest of the pack.
    pack.ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        if (record.type != Originals::LEVELS_TYPE) return true;
        // A record that does not parse is passed over without a message and adds no words.
        if (auto levels = Originals::ParseLevels(record.data)) {
            for (const auto& [place, found] : *levels) {
                for (const auto& [word, numbers] : found) {
                    if (!numbers.empty()) words.insert(word);
                }
            }
        }
        (void)path;
        return true;
    });
}

// True when the pack's verses write word (lower case) only with a capital, as a name: never in
// lower case, and at least once in title case (capitals alone tell nothing). Only records that
// hold the word at all are read whole.
bool WrittenAsName(const engine::ResourcePack& pack, const std::string& word) {
    // The next lines change the first character, so there must be one.
    if (word.empty()) return false;
    std::string title = word;
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    std::vector<KjvText::Verse> texts;
    pack.ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        (void)path;
        if (!IsLevel(record)) return true;
        // A cheap search of the raw data before the costly parse. It may let through a record that
        // holds the word only inside a longer one, such as "art" in "heart", which costs a parse
        // but decides nothing.
        if (record.data.find(word) == std::string::npos &&
            record.data.find(title) == std::string::npos) {
            return true;
        }
        const nlohmann::json json = RecordJson(record);
        if (!json.is_object()) return true;
        for (const char* field : {"firstVerse", "secondVerse"}) {
            const auto line = json.find(field);
            if (line != json.end() && line->is_string()) texts.push_back({0, 0, 0, *line});
        }
        return true;
    });
    const std::vector<std::string> names = KjvText::NamesOf(texts);
    // The binary search needs NamesOf to return its names sorted, and in lower case like word.
    return std::binary_search(names.begin(), names.end(), word);
}

}  // namespace

// Problems with the catalogue or a level record end the report before anything is written to out.
// A word list or a daily list that cannot be read ends it later, with the earlier lines already
// written.
bool PackReport::Stats(const std::string& packFile, std::ostream& out, std::ostream& err) {
    auto pack = OpenPack(packFile, err);
    LevelCounter catalogue;
    if (!pack || !Read(*pack, std::string(LevelCounter::PATH), catalogue, err)) return false;

    size_t subworlds = 0, levels = 0;
    // The level total comes from the catalogue, while the one-verse and two-verse counts below
    // come from the records themselves, so a difference between them shows that the two disagree.
    for (const SubworldVerseCounts& world : catalogue.worlds) {
        subworlds += world.verseCounts.size();
        for (int32_t count : world.verseCounts) levels += static_cast<size_t>(count);
    }
    size_t one = 0, two = 0, bookVerses = 0, introVerses = 0;
    std::unordered_set<std::string> verseWords, meaningWords;
    std::vector<KjvText::Verse> texts;  // the verses' words, for their names
    // Gathering the words in a set makes a word with several meanings count once.
    for (const WordMeaning& meaning : Meanings::All(*pack)) meaningWords.insert(meaning.word);
    const size_t meanings = meaningWords.size();
    bool ok = true;
    pack->ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        if (!IsLevel(record)) return true;
        const nlohmann::json json = RecordJson(record);
        const auto second = json.is_object() ? json.find("secondVerse") : json.end();
        // An absent secondVerse is allowed, but one that is not a string stops the count. The
        // object test comes first, so second is examined only for a real object.
        if (!json.is_object() || (second != json.end() && !second->is_string())) {
            err << packFile << ": " << path << " is not a level record\n";
            // Returning false ends only the walk, so this flag carries the failure out to Stats.
            ok = false;
            return false;
        }
        // An empty second verse counts as none. The result also decides whether this record adds
        // one or two to the verse totals, which are kept apart for paths under Custom/World_0/.
        const bool isTwo = second != json.end() && !second->get_ref<const std::string&>().empty();
        for (const char* field : {"firstVerse", "secondVerse"}) {
            const auto line = json.find(field);
            if (line != json.end() && line->is_string()) {
                texts.push_back({0, 0, 0, line->get<std::string>()});
            }
        }
        for (const char* field : {"regularWordsString", "longWordsString"}) {
            const auto list = json.find(field);
            if (list == json.end() || !list->is_string()) continue;
            const std::string& text = list->get_ref<const std::string&>();
            // Splits the list at each bar and skips empty pieces: "a||bc" gives "a" and "bc". A
            // missing last bar is treated as if it stood at the end of the text, which also ends
            // the loop.
            for (size_t start = 0; start < text.size();) {
                size_t bar = text.find('|', start);
                if (bar == std::string::npos) bar = text.size();
                if (bar > start) verseWords.insert(text.substr(start, bar - start));
                start = bar + 1;
            }
        }
        (isTwo ? two : one) += 1;
        (path.rfind("Custom/World_0/", 0) == 0 ? introVerses : bookVerses) += isTwo ? 2 : 1;
        return true;
    });
    if (!ok) return false;

    out << "worlds: " << catalogue.worlds.size() << "\n"
        << "subworlds: " << subworlds << "\n"
        << "levels: " << levels << "\n"
        << "one-verse levels: " << one << "\n"
        << "two-verse levels: " << two << "\n"
        << "verses: " << bookVerses << " (and " << introVerses << " in the introduction)\n";
    size_t hiddenWords = 0, hiddenWithMeaning = 0;
    for (int32_t n = 2; n <= 7; ++n) {
        for (const std::string& path :
             {Zenivo::Utils::WordCollectionPath(n), Zenivo::Utils::DictionaryCollectionPath(n)}) {
            WordCollection list;
            if (!Read(*pack, path, list, err)) return false;
            out << path << ": " << list.words.size() << " words\n";
            // The dictionary lists are reported by size only. The totals of hidden words take in
            // just the word collections.
            if (path != Zenivo::Utils::WordCollectionPath(n)) continue;
            hiddenWords += list.words.size();
            // A set's count is 0 or 1, so this adds one for each listed word that has a meaning. A
            // word that stands in two lists is counted twice, as it is in hiddenWords.
            for (const std::string& word : list.words)
                hiddenWithMeaning += meaningWords.count(word);
        }
    }
    // Integer division cuts the share to one decimal without rounding: 2 of 3 gives 666 and prints
    // 66.6%. With a whole of zero only the line break is written, which avoids dividing by zero.
    auto share = [&out](size_t part, size_t whole) {
        if (whole > 0) out << " (" << (part * 1000 / whole) / 10.0 << "%)";
        out << "\n";
    };
    out << "meanings: " << meanings << " of " << verseWords.size() << " words of the verses";
    share(meanings, verseWords.size());
    out << "meanings of the Bible word lists: " << hiddenWithMeaning << " of " << hiddenWords;
    share(hiddenWithMeaning, hiddenWords);
    // The original words: a word has one when it usually renders one, or does in some verse.
    std::unordered_set<std::string> originalWords;
    Originals::UsualWords usual;
    // Without a readable record of usual words the map stays empty, and the figures rest on the
    // level records alone.
    if (auto record = pack->Find(Originals::WORDS_PATH)) {
        if (auto parsed = Originals::ParseWords(record->data)) usual = std::move(*parsed);
    }
    for (const auto& [word, numbers] : usual) {
        if (!numbers.old.empty() || !numbers.young.empty()) originalWords.insert(word);
    }
    // Adds to the same set, so a word with both a usual original and one in some verse still
    // counts once.
    AddLevelOriginals(*pack, originalWords);
    size_t withOriginal = 0, either = 0, neither = 0;
    for (const std::string& word : verseWords) {
        const bool original = originalWords.count(word) > 0;
        withOriginal += original;
        // Each verse word falls on exactly one side, so either and neither add up to the number of
        // verse words.
        if (original || meaningWords.count(word)) {
            ++either;
        } else {
            ++neither;
        }
    }
    out << "original words: " << withOriginal << " of " << verseWords.size()
        << " words of the verses";
    share(withOriginal, verseWords.size());
    out << "a meaning or an original word: " << either << " of " << verseWords.size();
    share(either, verseWords.size());
    out << "neither: " << neither << "\n";
    // This section is optional: without the record, or when it is not a JSON object, its lines are
    // left out and the report goes on.
    if (auto record = pack->Find(Originals::ALIGNMENT_PATH)) {
        const nlohmann::json counts = nlohmann::json::parse(record->data, nullptr, false);
        if (counts.is_object()) {
            // A field that is absent counts as zero.
            const size_t words = counts.value("words", size_t{0});
            const size_t aligned = counts.value("aligned", size_t{0});
            out << "aligned with the Strong's-numbered text: " << aligned << " of " << words
                << " words";
            share(aligned, words);
            // The smaller of the two is subtracted because the counts are unsigned: 12 aligned of
            // 10 words gives 0 rather than a huge number.
            out << "unaligned: " << words - std::min(words, aligned) << " words, "
                << counts.value("versesMissing", size_t{0}) << " of "
                << counts.value("verses", size_t{0}) << " verses missing there\n";
            out << "original-word entries: " << counts.value("entries", size_t{0}) << "\n";
        }
    }
    const std::vector<std::string> names = KjvText::NamesOf(texts);
    size_t namesWithOriginal = 0, namesWithMeaning = 0, nameWords = 0;
    for (const std::string& name : names) {
        // Names outside the levels' word lists are left out, so these figures speak of the same
        // words as those above.
        if (!verseWords.count(name)) continue;
        ++nameWords;
        namesWithOriginal += originalWords.count(name);
        namesWithMeaning += meaningWords.count(name);
    }
    out << "names: " << nameWords << ", " << namesWithOriginal << " with their original word, "
        << namesWithMeaning << " with a dictionary sense\n";
    DailyVerseList daily;
    // A pack without a daily list reports zero verses, but a list that is present and does not
    // read fails the report.
    const bool hasDaily = pack->Find(DailyVerseList::PATH).has_value();
    if (hasDaily && !Read(*pack, std::string(DailyVerseList::PATH), daily, err)) return false;
    out << "verses of the day: " << daily.verses.size() << "\n";
    return true;
}

bool PackReport::Inspect(const std::string& packFile, const std::string& path, std::ostream& out,
                         std::ostream& err) {
    auto pack = OpenPack(packFile, err);
    if (!pack) return false;
    auto record = pack->Find(path);
    if (!record) {
        err << packFile << ": no record at " << path << "\n";
        return false;
    }
    const nlohmann::json json = RecordJson(*record);
    // A compact level record that cannot be expanded also ends here, since RecordJson gives
    // discarded JSON for it.
    if (json.is_discarded()) {
        err << packFile << ": " << path << " is not JSON\n";
        return false;
    }
    out << json.dump(2) << "\n";
    return true;
}

// Splits at the last space, so a book name may hold spaces itself: "1 John 4:8" gives "1 John" and
// "4:8". The outputs may be changed even when the result is false. Chapter and verse have no upper
// limit here, so the caller must compare them with the pack.
bool PackReport::ParseReference(const std::string& reference, int32_t& world, int32_t& chapter,
                                int32_t& verse) {
    const size_t space = reference.rfind(' ');
    if (space == std::string::npos) return false;
    const std::string book = reference.substr(0, space);
    const std::string place = reference.substr(space + 1);
    const size_t colon = place.find(':');
    if (colon == std::string::npos) return false;
    // A number that is empty or too large for an int makes stoi throw, which counts as a bad
    // reference.
    try {
        size_t used = 0;
        chapter = std::stoi(place.substr(0, colon), &used);
        // stoi stops quietly at the first character it cannot use, so the used length must cover
        // the whole part: "13a" uses 2 of 3 characters and is refused.
        if (used != colon) return false;
        verse = std::stoi(place.substr(colon + 1), &used);
        if (used != place.size() - colon - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    world = -1;
    // The index in the list serves as the world number, and the search leaves out entry 0.
    for (size_t w = 1; w < BookMakerEx::names.size(); ++w) {
        if (lower(std::string(BookMakerEx::names[w])) == lower(book)) world = static_cast<int32_t>(w);
    }
    if (world < 0 && lower(book) == "psalms") world = 19;  // "Psalm 23:1" or "Psalms 23:1"
    // The parser's own lookup is the last resort and gets the book as it was typed. The range test
    // below turns away any result that is not from 1 to 66.
    if (world < 0) world = BibleParser::GetBookID(book);
    return world >= 1 && world <= 66 && chapter >= 1 && verse >= 1;
}

// With a reference, the originals come from the level holding that verse, whether or not the word
// has a meaning. Without one, they are looked up only for a word that has no meaning. The call
// fails when it finds neither, or when the reference names no verse in the pack.
bool PackReport::Define(const std::string& packFile, const std::string& word, std::ostream& out,
                        std::ostream& err, const std::string& verseReference) {
    auto pack = OpenPack(packFile, err);
    if (!pack) return false;
    const std::string key = Meanings::Key(word);
    // A record that cannot be read is named on the log line FindKey writes.
    const std::optional<WordMeaning> meaning = Meanings::FindKey(*pack, key);
    // The originals the word renders in the verse asked about, or else, for a word without a
    // meaning (a name), its usual one (the Old Testament's first).
    std::vector<OriginalWord> originals;
    if (!verseReference.empty()) {
        int32_t world = 0, chapter = 0, verse = 0;
        if (!ParseReference(verseReference, world, chapter, verse)) {
            err << "velmora-levels: '" << verseReference << "' is no verse (\"Romans 1:13\")\n";
            return false;
        }
        LevelCounter catalogue;
        if (!Read(*pack, std::string(LevelCounter::PATH), catalogue, err)) return false;
        // Chapters and verse IDs count from zero in the pack: "Romans 1:13" looks in subworld 0
        // for verse ID 12.
        const int32_t subWorld = chapter - 1;
        const std::vector<int32_t> counts = world < static_cast<int32_t>(catalogue.worlds.size())
                                                ? catalogue.worlds[world].verseCounts
                                                : std::vector<int32_t>{};
        // A world or chapter beyond the catalogue has zero levels, so the loop does not run and
        // the verse is reported as not found.
        const int32_t levelCount =
            subWorld < static_cast<int32_t>(counts.size()) ? counts[subWorld] : 0;
        int32_t level = -1;
        // The condition on level stops the search at the first record that holds the verse.
        // Records that are absent or do not read are passed over.
        for (int32_t l = 0; l < levelCount && level < 0; ++l) {
            auto record = pack->Find(Zenivo::Utils::LevelPath(world, subWorld, l));
            if (!record) continue;
            const nlohmann::json json = RecordJson(*record);
            if (!json.is_object()) continue;
            // The default of -1 can never match, because ParseReference has made sure that verse
            // is at least 1.
            const bool first = json.value("firstVerseID", -1) == verse - 1;
            // The second ID counts only beside a second verse with text, so an ID left in a
            // one-verse level cannot match.
            const bool second = !json.value("secondVerse", std::string()).empty() &&
                                json.value("secondVerseID", -1) == verse - 1;
            if (first || second) level = l;
        }
        if (level < 0) {
            err << packFile << ": no verse " << verseReference << "\n";
            return false;
        }
        originals = Originals::ForWord(*pack, world, subWorld, level, key);
    } else if (!meaning) {
        Originals::UsualWords words;
        if (auto record = pack->Find(Originals::WORDS_PATH)) {
            if (auto parsed = Originals::ParseWords(record->data)) words = std::move(*parsed);
        }
        const auto found = words.find(key);
        if (found != words.end()) {
            // The younger list is used only when the old one is empty, and only the first number
            // of the chosen list is looked up.
            const auto& numbers = found->second.old.empty() ? found->second.young : found->second.old;
            if (!numbers.empty()) {
                if (auto entry = Originals::Entry(*pack, numbers.front())) originals.push_back(*entry);
            }
        }
    }
    if (!meaning && originals.empty()) {
        err << packFile << ": no meaning of '" << word << "'"
            << (verseReference.empty() ? "" : " in " + verseReference) << "\n";
        return false;
    }
    if (meaning) {
        out << meaning->word;
        if (meaning->headword != meaning->word) out << " (from " << meaning->headword << ")";
        out << "\n" << meaning->meaning << "\n";
    }
    // A word without an English sense is a name only when the text writes it as one
    // ("brokenhanded" and "threescore" are not).
    const bool name = !meaning && !originals.empty() && WrittenAsName(*pack, key);
    for (const OriginalWord& original : originals) {
        out << (name ? "name: " : "original: ") << OriginalLine(original) << "\n";
    }
    // Said only when a verse was asked about. Without a reference the originals of a word with a
    // meaning are not looked up, so their absence would tell nothing.
    if (meaning && originals.empty() && !verseReference.empty()) {
        out << "original: none in " << verseReference << "\n";
    }
    return true;
}

// Each level becomes one line, since dump without an indent writes no line breaks. A bad record
// ends the walk and gives false, but the lines before it are already out.
bool PackReport::Dump(const std::string& packFile, std::ostream& out, std::ostream& err) {
    auto pack = OpenPack(packFile, err);
    if (!pack) return false;
    bool ok = true;
    pack->ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        if (!IsLevel(record)) return true;
        nlohmann::json json = RecordJson(record);
        if (!json.is_object()) {
            err << packFile << ": " << path << " is not a level record\n";
            ok = false;
            return false;
        }
        // The path first, then the record's own fields.
        const std::string fields = json.dump();
        // Joins the path to the record by dropping the record's opening brace: {"a":1} becomes
        // {"path":"x","a":1}. An empty object dumps as two characters and gets no comma, which
        // would otherwise break the JSON.
        out << "{\"path\":" << nlohmann::json(path).dump() << (fields.size() > 2 ? "," : "")
            << fields.substr(1) << "\n";
        return true;
    });
    return ok;
}
