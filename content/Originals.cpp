/*
 * Finds which Strong's entries a word of a level renders, and writes and reads back the records
 * that hold this. A lookup goes through NumbersIn, where the level's own numbers win over the
 * usual ones, and then EntriesOf, which turns numbers into entries. The game's lookup keeps the
 * usual numbers in memory between calls, while the overload taking a pack reads them anew. A
 * missing record is passed over quietly; one of the wrong type is treated alike, but logged.
 */
#include "content/Originals.h"

#include <algorithm>
#include <charconv>

#include "content/Meanings.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"

namespace {

// Splits "H1,H2" into its numbers ("" gives none).
std::vector<std::string> SplitNumbers(std::string_view list) {
    // Empty pieces are dropped, so "H1,,H2" gives two numbers; the parsers check the pieces with
    // ValidNumber.
    std::vector<std::string> numbers;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (comma != 0) numbers.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return numbers;
}

std::string JoinNumbers(const std::vector<std::string>& numbers) {
    std::string out;
    for (const std::string& number : numbers) out += (out.empty() ? "" : ",") + number;
    return out;
}

// A dictionary letter and at least one digit: "H430" passes, "H" and "G29a" fail.
bool ValidNumber(std::string_view number) {
    if (number.size() < 2 || (number[0] != 'H' && number[0] != 'G')) return false;
    return number.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

// Calls fn(line) for each line of text.
template <class Fn>
bool EachLine(std::string_view text, const Fn& fn) {
    // Stops at the first line fn refuses, which makes the parsers reject the whole record. A final
    // newline adds no empty line.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (!fn(text.substr(0, end))) return false;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return true;
}

std::optional<std::string> Data(const engine::ResourcePack& pack, const std::string& path,
                                std::string_view type) {
    auto record = pack.Find(path);
    if (!record) return std::nullopt;
    if (record->type != type) {
        engine::Log::Warning("Originals: " + path + " is a " + record->type + ", not " +
                             std::string(type));
        return std::nullopt;
    }
    return std::move(record->data);
}

// The game pack's usual numbers, read once per pack.
const Originals::UsualWords& UsualWordsOf(const engine::ResourcePack& pack) {
    // The cache follows the generation of Resources, not the pack passed in, so callers must pass
    // the game's own pack. The map behind the returned reference is refilled when the generation
    // changes.
    static Originals::UsualWords words;
    static uint64_t generation = 0;
    if (generation == engine::Resources::Generation()) return words;
    // Set before reading, so a missing or unreadable record is not tried and logged again at each
    // lookup of this generation.
    generation = engine::Resources::Generation();
    words.clear();
    if (auto data = Data(pack, std::string(Originals::WORDS_PATH), Originals::WORDS_TYPE)) {
        if (auto parsed = Originals::ParseWords(*data)) {
            words = std::move(*parsed);
        } else {
            engine::Log::Warning("Originals: the usual numbers are unreadable");
        }
    }
    return words;
}

// The numbers of a word in a level: the level's own when it differs, else the usual ones.
std::vector<std::string> NumbersIn(const engine::ResourcePack& pack, int32_t world,
                                   int32_t subWorld, int32_t level, std::string_view key,
                                   const Originals::UsualWords* usual) {
    // The book's record is parsed at each lookup. If it is missing, unreadable or silent about the
    // word here, the usual numbers decide.
    if (auto data = Data(pack, Originals::LevelsPath(world), Originals::LEVELS_TYPE)) {
        if (auto levels = Originals::ParseLevels(*data)) {
            const auto found = levels->find({subWorld, level});
            if (found != levels->end()) {
                const auto word = found->second.find(key);
                // An empty list is an answer too: the word renders nothing in this verse, so the
                // usual numbers must not replace it.
                if (word != found->second.end()) return word->second;
            }
        } else {
            engine::Log::Warning("Originals: " + Originals::LevelsPath(world) + " is unreadable");
        }
    }
    // World 39 takes the old numbers, world 40 the young ones.
    if (usual) {
        const auto found = usual->find(key);
        if (found == usual->end()) return {};
        return world >= Originals::NEW_TESTAMENT ? found->second.young : found->second.old;
    }
    return Originals::UsualNumbers(pack, world, key);
}

std::vector<OriginalWord> EntriesOf(const engine::ResourcePack& pack,
                                    const std::vector<std::string>& numbers) {
    // A number without a readable entry is left out, so the result can be shorter than numbers;
    // the order is kept.
    std::vector<OriginalWord> entries;
    for (const std::string& number : numbers) {
        if (auto entry = Originals::Entry(pack, number)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

std::string Originals::LevelsPath(int32_t world) {
    return std::string(LEVELS_PREFIX) + "World_" + std::to_string(world);
}

std::string Originals::EntriesPath(std::string_view number) {
    // "H4872" is in block "H4"; numbers below 1000 in "H0".
    const std::string_view digits = number.substr(std::min<size_t>(1, number.size()));
    // Dropping the last three digits divides by a thousand: "12345" gives "12", while "976" falls
    // into block "0".
    const std::string_view thousands =
        digits.size() > 3 ? digits.substr(0, digits.size() - 3) : std::string_view("0");
    return std::string(ENTRIES_PREFIX) + std::string(number.substr(0, 1)) + std::string(thousands);
}

std::string Originals::WordsData(const UsualWords& words) {
    // The "-" keeps the field from being empty, which ParseWords refuses: a word with only a New
    // Testament number reads "let - G2967".
    auto field = [](const std::vector<std::string>& numbers) {
        return numbers.empty() ? std::string("-") : JoinNumbers(numbers);
    };
    std::string out;
    for (const auto& [word, usual] : words) {
        out += word + " " + field(usual.old) + " " + field(usual.young) + "\n";
    }
    return out;
}

std::optional<Originals::UsualWords> Originals::ParseWords(std::string_view data) {
    UsualWords words;
    auto field = [](std::string_view text, std::vector<std::string>& numbers) {
        if (text == "-") return true;
        numbers = SplitNumbers(text);
        return !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), ValidNumber);
    };
    const bool ok = EachLine(data, [&](std::string_view line) {
        if (line.empty()) return true;
        const size_t first = line.find(' ');
        const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (first == 0 || second == std::string_view::npos) return false;
        Usual usual;
        // The third field is the rest of the line, so a surplus fourth one ends up inside it and
        // fails ValidNumber.
        if (!field(line.substr(first + 1, second - first - 1), usual.old) ||
            !field(line.substr(second + 1), usual.young)) {
            return false;
        }
        words.emplace(std::string(line.substr(0, first)), std::move(usual));
        return true;
    });
    if (!ok) return std::nullopt;
    return words;
}

nlohmann::json Originals::EntryJson(const OriginalWord& entry) {
    // Position alone tells the fields apart, so this order must match ParseEntry and the members
    // of OriginalWord.
    return nlohmann::json::array({entry.number, entry.word, entry.transliteration,
                                  entry.pronunciation, entry.definition, entry.renderings});
}

std::optional<OriginalWord> Originals::ParseEntry(const nlohmann::json& json) {
    // Checked first, because converting a JSON value that is not a string to std::string throws.
    if (!json.is_array() || json.size() != 6 ||
        !std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_string(); })) {
        return std::nullopt;
    }
    OriginalWord entry{json[0], json[1], json[2], json[3], json[4], json[5]};
    if (!ValidNumber(entry.number)) return std::nullopt;
    return entry;
}

std::string Originals::LevelsData(const std::map<Place, WordNumbers>& levels) {
    std::string out;
    // A level becomes a line such as "0:3 let=G2967 lord=", where the word with an empty list is
    // still written.
    for (const auto& [place, words] : levels) {
        out += std::to_string(place.first) + ":" + std::to_string(place.second);
        for (const auto& [word, numbers] : words) out += " " + word + "=" + JoinNumbers(numbers);
        out += "\n";
    }
    return out;
}

std::optional<std::map<Originals::Place, Originals::WordNumbers>> Originals::ParseLevels(
    std::string_view data) {
    std::map<Place, WordNumbers> levels;
    auto number = [](std::string_view text, int32_t& value) {
        // The whole text must be a number: "3x", an empty text, a negative value and one past 32
        // bits are refused.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size() && value >= 0;
    };
    const bool ok = EachLine(data, [&](std::string_view line) {
        if (line.empty()) return true;
        size_t space = line.find(' ');
        const std::string_view place = line.substr(0, space);
        const size_t colon = place.find(':');
        Place at{-1, -1};
        if (colon == std::string_view::npos || !number(place.substr(0, colon), at.first) ||
            !number(place.substr(colon + 1), at.second)) {
            return false;
        }
        // The level is entered even when no word follows; a second line for the same place adds to
        // it.
        WordNumbers& words = levels[at];
        // In "0:3 let=G2967 lord=" the first round cuts off the place and takes "let=G2967", the
        // second takes "lord=" and finds no further space. A doubled or trailing space gives an
        // empty item, which has no "=" and makes the record malformed.
        while (space != std::string_view::npos) {
            line.remove_prefix(space + 1);
            space = line.find(' ');
            const std::string_view item = line.substr(0, space);
            const size_t eq = item.find('=');
            if (eq == std::string_view::npos || eq == 0) return false;
            std::vector<std::string> numbers = SplitNumbers(item.substr(eq + 1));
            // An empty list passes, as "word=" must.
            if (!std::all_of(numbers.begin(), numbers.end(), ValidNumber)) return false;
            words.emplace(std::string(item.substr(0, eq)), std::move(numbers));
        }
        return true;
    });
    if (!ok) return std::nullopt;
    return levels;
}

std::vector<std::string> Originals::UsualNumbers(const engine::ResourcePack& pack,
                                                 int32_t world, std::string_view key) {
    auto data = Data(pack, std::string(WORDS_PATH), WORDS_TYPE);
    if (!data) return {};
    auto words = ParseWords(*data);
    if (!words) {
        engine::Log::Warning("Originals: the usual numbers are unreadable");
        return {};
    }
    const auto found = words->find(key);
    if (found == words->end()) return {};
    return world >= NEW_TESTAMENT ? found->second.young : found->second.old;
}

std::optional<OriginalWord> Originals::Entry(const engine::ResourcePack& pack,
                                             std::string_view number) {
    if (!ValidNumber(number)) return std::nullopt;
    const std::string path = EntriesPath(number);
    auto data = Data(pack, path, ENTRIES_TYPE);
    if (!data) return std::nullopt;
    // With exceptions off, bad JSON comes back as a discarded value, which is not an array and so
    // reaches the warning.
    const nlohmann::json json = nlohmann::json::parse(*data, nullptr, false);
    if (json.is_array()) {
        for (const nlohmann::json& item : json) {
            std::optional<OriginalWord> entry = ParseEntry(item);
            if (!entry) break;
            if (entry->number == number) return entry;
        }
        // Tells two failures apart: when every entry is well formed the number simply does not
        // occur, and nothing is logged; otherwise the block is reported.
        if (std::all_of(json.begin(), json.end(),
                        [](const auto& item) { return ParseEntry(item).has_value(); })) {
            return std::nullopt;
        }
    }
    engine::Log::Warning("Originals: " + path + " is unreadable");
    return std::nullopt;
}

std::vector<OriginalWord> Originals::ForWord(const engine::ResourcePack& pack, int32_t world,
                                             int32_t subWorld, int32_t level,
                                             std::string_view key) {
    // The key is compared as it stands, so it must already have the form Meanings::Key gives. The
    // null makes NumbersIn read the usual numbers from this pack, not from the cache.
    if (key.empty()) return {};
    return EntriesOf(pack, NumbersIn(pack, world, subWorld, level, key, nullptr));
}

std::vector<OriginalWord> Originals::ForWord(int32_t world, int32_t subWorld, int32_t level,
                                             std::string_view word) {
    const std::string key = Meanings::Key(word);
    const engine::ResourcePack* pack = engine::Resources::Pack();
    if (key.empty() || !pack) return {};
    return EntriesOf(*pack, NumbersIn(*pack, world, subWorld, level, key, &UsualWordsOf(*pack)));
}
