/*
 * Looks up word meanings in the resource pack. Find reduces a word to its key and passes it with
 * the loaded pack to FindKey, which tries a record for that key alone and then the block that
 * covers it. All goes through the whole pack instead and gathers both kinds of record into one
 * sorted list. Damaged records are logged and give no meaning, so callers see them as missing
 * words.
 */
#include "content/Meanings.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "content/WordMeaningBlock.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"

std::string Meanings::Key(std::string_view word) {
    // Letters up to the first non-letter after the word starts ("LORD's" is "lord").
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
    icu::UnicodeString letters;
    for (int32_t i = 0; i < text.length();) {
        // Reading and stepping by code point keeps a letter outside the 16-bit range whole, where
        // stepping by unit would split its surrogate pair.
        const UChar32 c = text.char32At(i);
        if (u_isalpha(c)) {
            letters.append(c);
        } else if (!letters.isEmpty()) {
            break;
        }
        i = text.moveIndex32(i, 1);
    }
    std::string out;
    letters.toLower().toUTF8String(out);
    return out;
}

std::optional<WordMeaning> Meanings::Find(std::string_view word) {
    const std::string key = Key(word);
    const engine::ResourcePack* pack = engine::Resources::Pack();
    if (key.empty() || !pack) return std::nullopt;
    return FindKey(*pack, key);
}

// The key is used as it stands, so it must already have the form that Key produces; "Lord" is not
// folded to "lord" here.
std::optional<WordMeaning> Meanings::FindKey(const engine::ResourcePack& pack,
                                             std::string_view key) {
    if (key.empty()) return std::nullopt;
    // A record of its own (older packs) first, then the word's block.
    const std::string path = std::string(WordMeaning::PREFIX) + std::string(key);
    // A record at this path settles the lookup: when it has the wrong type or cannot be read, the
    // block is not tried.
    if (auto record = pack.Find(path)) {
        if (record->type != WordMeaning::TYPE) {
            engine::Log::Warning("Meanings: " + path + " is a " + record->type + ", not a meaning");
            return std::nullopt;
        }
        const nlohmann::json json = nlohmann::json::parse(record->data, nullptr, false);
        // The parse reports bad syntax by a discarded value, but get throws on fields of the wrong
        // kind. Both cases fall through to the same warning.
        try {
            if (!json.is_discarded()) return json.get<WordMeaning>();
        } catch (const nlohmann::json::exception&) {
        }
        engine::Log::Warning("Meanings: " + path + " is not a readable meaning");
        return std::nullopt;
    }
    const std::string blockPath = WordMeaningBlock::PathOf(key);
    auto record = pack.Find(blockPath);
    // A missing block is not logged, unlike one that is present but unreadable.
    if (!record) return std::nullopt;
    std::optional<WordMeaningBlock> block;
    if (record->type == WordMeaningBlock::TYPE) block = WordMeaningBlock::Parse(record->data);
    if (!block) {
        engine::Log::Warning("Meanings: " + blockPath + " is not a readable block of meanings");
        return std::nullopt;
    }
    return block->Find(key);
}

std::vector<WordMeaning> Meanings::All(const engine::ResourcePack& pack) {
    std::vector<WordMeaning> all;
    pack.ForEach([&all](const std::string& path, const engine::ResourcePack::Record& record) {
        if (record.type == WordMeaningBlock::TYPE) {
            if (auto block = WordMeaningBlock::Parse(record.data)) {
                for (WordMeaning& meaning : block->Entries()) all.push_back(std::move(meaning));
            } else {
                engine::Log::Warning("Meanings: " + path + " is not a readable block of meanings");
            }
        } else if (record.type == WordMeaning::TYPE) {
            const nlohmann::json json = nlohmann::json::parse(record.data, nullptr, false);
            try {
                if (!json.is_discarded()) {
                    all.push_back(json.get<WordMeaning>());
                    // Leaves before the warning below, which is reached after a discarded parse or
                    // an exception.
                    return true;
                }
            } catch (const nlohmann::json::exception&) {
            }
            engine::Log::Warning("Meanings: " + path + " is not a readable meaning");
        }
        return true;
    });
    // Words compare by byte value. Duplicates are kept, and entries with equal words stay in the
    // order in which the pack gave them.
    std::stable_sort(all.begin(), all.end(),
                     [](const WordMeaning& a, const WordMeaning& b) { return a.word < b.word; });
    return all;
}
