/*
 * Groups word meanings into blocks by their first two characters and turns blocks into JSON and
 * back. Make builds blocks from whole records and Data writes them out; Parse reads one back for
 * Find and Entries. Both Make and Parse leave the words sorted and each word's index inside texts,
 * and the lookups rely on that without checking again.
 */
#include "content/WordMeaningBlock.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

std::string WordMeaningBlock::PathOf(std::string_view word) {
    // Two characters of UTF-8: stop before the third lead byte.
    size_t end = 0;
    // For "begat" the third lead byte is the g at index 2, so the path ends in "be". Whole
    // characters are kept, however many bytes they take.
    for (int characters = 0; end < word.size(); ++end) {
        const auto byte = static_cast<unsigned char>(word[end]);
        if ((byte & 0xC0) != 0x80 && ++characters > 2) break;
    }
    return std::string(PREFIX) + std::string(word.substr(0, end));
}

std::vector<WordMeaningBlock> WordMeaningBlock::Make(const std::vector<WordMeaning>& meanings) {
    // Blocks by path, each with its words by name; std::map keeps both in order.
    std::map<std::string, std::map<std::string, const WordMeaning*>> grouped;
    for (const WordMeaning& meaning : meanings) {
        // emplace leaves an existing word alone, which is how the first meaning wins. The pointers
        // refer to the caller's list, so nothing is copied yet.
        grouped[PathOf(meaning.word)].emplace(meaning.word, &meaning);
    }
    std::vector<WordMeaningBlock> blocks;
    blocks.reserve(grouped.size());
    for (const auto& [path, words] : grouped) {
        WordMeaningBlock block;
        block.path = path;
        std::map<std::pair<std::string_view, std::string_view>, uint32_t> stored;
        for (const auto& [word, meaning] : words) {
            // The size of texts before the push is the index the new text will get. If "begat" and
            // "begot" share headword and meaning, the first stores text 0 and the second finds it
            // and points there too.
            const auto [at, added] = stored.emplace(
                std::pair<std::string_view, std::string_view>(meaning->headword, meaning->meaning),
                static_cast<uint32_t>(block.texts.size()));
            if (added) block.texts.push_back({meaning->headword, meaning->meaning});
            block.words.push_back({word, at->second});
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::optional<WordMeaningBlock> WordMeaningBlock::Parse(std::string_view data) {
    // Bad syntax gives a discarded value, which is no object and so is refused by the next test.
    const nlohmann::json json = nlohmann::json::parse(data, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto texts = json.find("texts");
    const auto words = json.find("words");
    if (texts == json.end() || words == json.end() || !texts->is_array() || !words->is_array()) {
        return std::nullopt;
    }
    WordMeaningBlock block;
    for (const nlohmann::json& text : *texts) {
        if (!text.is_array() || text.size() != 2 || !text[0].is_string() || !text[1].is_string()) {
            return std::nullopt;
        }
        block.texts.push_back({text[0].get<std::string>(), text[1].get<std::string>()});
    }
    for (const nlohmann::json& word : *words) {
        // The texts are read first so the index can be checked against them: with two texts only 0
        // and 1 pass. It is compared as 64 bits, before being narrowed, so a huge value cannot
        // wrap into range.
        if (!word.is_array() || word.size() != 2 || !word[0].is_string() ||
            !word[1].is_number_unsigned() || word[1].get<uint64_t>() >= block.texts.size()) {
            return std::nullopt;
        }
        block.words.push_back({word[0].get<std::string>(), word[1].get<uint32_t>()});
    }
    // Lookups search the words by name; a block written by hand may list them in any order.
    std::stable_sort(block.words.begin(), block.words.end(),
                     [](const Word& a, const Word& b) { return a.word < b.word; });
    // The record data does not carry its path, so it is worked out from a word; a block without
    // words keeps an empty path.
    if (!block.words.empty()) block.path = PathOf(block.words.front().word);
    return block;
}

std::string WordMeaningBlock::Data() const {
    // Both start as arrays so that an empty block writes [] and not null, which Parse would
    // refuse.
    nlohmann::json json = {{"texts", nlohmann::json::array()}, {"words", nlohmann::json::array()}};
    for (const Text& text : texts) json["texts"].push_back({text.headword, text.meaning});
    for (const Word& word : words) json["words"].push_back({word.word, word.text});
    return json.dump();
}

std::optional<WordMeaning> WordMeaningBlock::Find(std::string_view word) const {
    // A binary search, correct only while the words are in ascending order.
    const auto at = std::lower_bound(words.begin(), words.end(), word,
                                     [](const Word& a, std::string_view b) { return a.word < b; });
    if (at == words.end() || at->word != word) return std::nullopt;
    const Text& text = texts[at->text];
    return WordMeaning{at->word, text.headword, text.meaning};
}

std::vector<WordMeaning> WordMeaningBlock::Entries() const {
    std::vector<WordMeaning> out;
    out.reserve(words.size());
    for (const Word& word : words) {
        out.push_back({word.word, texts[word.text].headword, texts[word.text].meaning});
    }
    return out;
}
