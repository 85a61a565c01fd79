/*
 * Answers each request by opening the pack anew, turning the stored records into JSON and writing
 * text to out, with the reason for a failure going to err. The statistics draw on two sources: the
 * catalogue gives the numbers of worlds, subworlds and levels, while a walk over the level records
 * gives the verse counts and the distinct words. Inspecting and dumping share one conversion, so a
 * level looks the same in both. Output is written as it is produced, so a late failure can follow
 * lines already printed.
 */
#include "tools/levels/PackReport.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "content/DailyVerseList.h"
#include "content/LevelCounter.h"
#include "content/Meanings.h"
#include "content/Utils.h"
#include "content/WordCollection.h"
#include "content/WordMeaning.h"
#include "engine/storage/ResourcePack.h"
#include "puzzle/GameLevel.h"

namespace {

// The message is written here, so callers need only test the pointer and return false.
std::unique_ptr<engine::ResourcePack> OpenPack(const std::string& pack, std::ostream& err) {
    auto opened = engine::ResourcePack::Open(pack);
    if (!opened) err << pack << ": not a readable pack\n";
    return opened;
}

// Checks three things in turn: the record exists with the type Record names, its data parses, and
// its fields convert. Each failure has its own message, and record is meant for use only after
// true.
template <class Record>
bool Read(const engine::ResourcePack& pack, const std::string& path, Record& record,
          std::ostream& err) {
    auto found = pack.Find(path);
    if (!found || found->type != Record::TYPE) {
        err << pack.File() << ": no " << Record::TYPE << " at " << path << "\n";
        return false;
    }
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value.
    // The conversion below can still throw, for example on a missing field, hence the try.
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
    // A failed read becomes a discarded value, which is neither an object nor valid JSON, so
    // callers need no separate test for this form.
    if (record.type == GameLevel::VERSES_TYPE) {
        std::optional<GameLevel> level = GameLevel::FromVerses(record.data);
        return level ? nlohmann::json(*level) : nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(record.data, nullptr, false);
}

// Levels are stored under two type names, and both must be accepted or the counts and the dump
// would miss one kind.
bool IsLevel(const engine::ResourcePack::Record& record) {
    return record.type == GameLevel::TYPE || record.type == GameLevel::VERSES_TYPE;
}

}  // namespace

bool PackReport::Stats(const std::string& packFile, std::ostream& out, std::ostream& err) {
    auto pack = OpenPack(packFile, err);
    LevelCounter catalogue;
    // The pack is tested first because Read takes it by reference.
    if (!pack || !Read(*pack, std::string(LevelCounter::PATH), catalogue, err)) return false;

    size_t subworlds = 0, levels = 0;
    for (const SubworldVerseCounts& world : catalogue.worlds) {
        subworlds += world.verseCounts.size();
        // This total comes from the catalogue, whereas the one-verse and two-verse counts below
        // come from the stored records.
        for (int32_t count : world.verseCounts) levels += static_cast<size_t>(count);
    }
    // The first two count levels, the last two count verses: a two-verse level adds 1 to two and 2
    // to a verse total. Paths that begin with Custom/World_0/ go to introVerses, the others to
    // bookVerses.
    size_t one = 0, two = 0, bookVerses = 0, introVerses = 0;
    std::unordered_set<std::string> verseWords, meaningWords;
    // The set counts a word once however many meanings carry it, and serves again for the word
    // lists below.
    for (const WordMeaning& meaning : Meanings::All(*pack)) meaningWords.insert(meaning.word);
    const size_t meanings = meaningWords.size();
    bool ok = true;
    pack->ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        if (!IsLevel(record)) return true;
        const nlohmann::json json = RecordJson(record);
        const auto second = json.is_object() ? json.find("secondVerse") : json.end();
        // A missing secondVerse is accepted and means one verse. A value that is present but not a
        // string rejects the record, since get_ref below would throw on it.
        if (!json.is_object() || (second != json.end() && !second->is_string())) {
            err << packFile << ": " << path << " is not a level record\n";
            // The callback's return value doesn't reach Stats, so ok carries the failure out.
            ok = false;
            return false;
        }
        const bool isTwo = second != json.end() && !second->get_ref<const std::string&>().empty();
        for (const char* field : {"regularWordsString", "longWordsString"}) {
            const auto list = json.find(field);
            if (list == json.end() || !list->is_string()) continue;
            const std::string& text = list->get_ref<const std::string&>();
            // Splits at the bars and skips empty pieces: "and||the" gives "and" (0 to 3), nothing
            // at 4, then "the" (5 to 8). The last piece has no bar, so the end of the text stands
            // in for one.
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
            // Both lists must exist for every length from 2 to 7; one that is absent or unreadable
            // ends the report with false.
            if (!Read(*pack, path, list, err)) return false;
            out << path << ": " << list.words.size() << " words\n";
            // Both lists have their size printed, but only the first kind counts towards the share
            // of words with a meaning.
            if (path != Zenivo::Utils::WordCollectionPath(n)) continue;
            hiddenWords += list.words.size();
            for (const std::string& word : list.words)
                hiddenWithMeaning += meaningWords.count(word);
        }
    }
    // Whole-number division by the total keeps tenths of a percent and cuts the rest: 2 of 3 gives
    // 2000 / 3 = 666, shown as 66.6%. With a total of zero the percentage is left out, which
    // avoids dividing by zero.
    auto share = [&out](size_t part, size_t whole) {
        if (whole > 0) out << " (" << (part * 1000 / whole) / 10.0 << "%)";
        out << "\n";
    };
    out << "meanings: " << meanings << " of " << verseWords.size() << " words of the verses";
    share(meanings, verseWords.size());
    out << "meanings of the Bible word lists: " << hiddenWithMeaning << " of " << hiddenWords;
    share(hiddenWithMeaning, hiddenWords);
    DailyVerseList daily;
    // The daily list is optional: without it the report shows 0 verses, but a list that is present
    // and can't be read is a failure.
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
    // This also catches a compact level record that could not be expanded.
    if (json.is_discarded()) {
        err << packFile << ": " << path << " is not JSON\n";
        return false;
    }
    out << json.dump(2) << "\n";
    return true;
}

bool PackReport::Define(const std::string& packFile, const std::string& word, std::ostream& out,
                        std::ostream& err) {
    auto pack = OpenPack(packFile, err);
    if (!pack) return false;
    std::string key = word;
    // Only the letters A to Z are lowered, so "Say" looks up "say" and other bytes stay as they
    // are. The error message keeps the spelling as typed.
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // A record that cannot be read is named on the log line FindKey writes.
    const std::optional<WordMeaning> meaning = Meanings::FindKey(*pack, key);
    if (!meaning) {
        err << packFile << ": no meaning of '" << word << "'\n";
        return false;
    }
    out << meaning->word;
    // The headword is added only when the meaning was found under a different spelling.
    if (meaning->headword != meaning->word) out << " (from " << meaning->headword << ")";
    out << "\n" << meaning->meaning << "\n";
    return true;
}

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
        // The path is spliced into the text because a JSON object here sorts its keys and would
        // not keep it first. The fields {"a":1} lose their opening brace and follow a comma; an
        // empty {} has length 2, so no comma is written and the line stays valid JSON.
        out << "{\"path\":" << nlohmann::json(path).dump() << (fields.size() > 2 ? "," : "")
            << fields.substr(1) << "\n";
        return true;
    });
    return ok;
}
