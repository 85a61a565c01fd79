#include "content/Meanings.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

std::string Meanings::Key(std::string_view word) {
    // Letters up to the first non-letter after the word starts ("LORD's" is "lord").
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
    icu::UnicodeString letters;
    for (int32_t i = 0; i < text.length();) {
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
    const std::string path = std::string(WordMeaning::PREFIX) + key;
    auto record = pack->Find(path);
    if (!record) return std::nullopt;
    if (record->type != WordMeaning::TYPE) {
        engine::Log::Warning("Meanings: " + path + " is a " + record->type + ", not a meaning");
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(record->data, nullptr, false);
    try {
        if (!json.is_discarded()) return json.get<WordMeaning>();
    } catch (const nlohmann::json::exception&) {
    }
    engine::Log::Warning("Meanings: " + path + " is not a readable meaning");
    return std::nullopt;
}
