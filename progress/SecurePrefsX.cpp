/*
 * Packs a list of strings into one text and unpacks it again, with SecurePrefs doing the storing.
 * The header's lengths are the only record of where entries end, so writer and reader must count
 * in the same unit. For example, {"ab", "c"} has the header bytes 3, 2, 1 and is stored as
 * "AwIB|abc".
 */
#include "progress/SecurePrefsX.h"

#include "engine/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf16.h"
#include "progress/SecurePrefs.h"

namespace {
// An entry's length must fit in one header byte.
constexpr size_t MAX_ENTRY_LENGTH = 255;
}  // namespace

bool SecurePrefsX::SetStringArray(std::string_view key,
                                  const std::vector<std::string>& stringArray) {
    if (stringArray.empty()) {
        engine::Log::Error("The string array cannot have 0 entries when setting " +
                           std::string(key));
        return false;
    }
    std::string header(1, static_cast<char>(ArrayType::String));
    std::string packed;
    for (const auto& entry : stringArray) {
        size_t length = platform::Utf16::Length(entry);
        // Entries are checked before anything is stored, so a rejected array leaves the earlier
        // one in place.
        if (length > MAX_ENTRY_LENGTH) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " +
                               std::string(key));
            return false;
        }
        header += static_cast<char>(length);
        packed += entry;
    }
    return SecurePrefs::SetString(key, platform::Base64::Encode(header) + "|" + packed);
}

std::vector<std::string> SecurePrefsX::GetStringArray(std::string_view key) {
    if (!SecurePrefs::HasKey(key)) return {};
    // An undecryptable value arrives as an empty text, finds no bar below and is reported as
    // corrupt.
    std::string text = SecurePrefs::GetString(key);
    auto corrupt = [&] {
        engine::Log::Error("Corrupt preference file for " + std::string(key));
        return std::vector<std::string>{};
    };
    size_t i = text.find('|');
    // Base64 of even one byte takes four characters, so a bar before index 4 cannot end a header.
    if (i == std::string::npos || i < 4) return corrupt();
    auto header = platform::Base64::Decode(std::string_view(text).substr(0, i));
    if (!header || header->empty()) return corrupt();
    if (static_cast<uint8_t>((*header)[0]) != static_cast<uint8_t>(ArrayType::String)) {
        engine::Log::Error(std::string(key) + " is not a string array");
        return {};
    }
    std::vector<std::string> result;
    result.reserve(header->size() - 1);
    size_t pos = i + 1;
    for (size_t j = 1; j < header->size(); ++j) {
        // Lengths count UTF-16 units but pos is a byte offset, so Advance converts. The cast keeps
        // a length of 200 from turning negative where char is signed.
        auto end = platform::Utf16::Advance(text, pos, static_cast<uint8_t>((*header)[j]));
        if (!end) return corrupt();
        result.push_back(text.substr(pos, *end - pos));
        pos = *end;
    }
    return result;
}

std::vector<std::string> SecurePrefsX::GetStringArray(std::string_view key,
                                                      std::string_view defaultValue,
                                                      size_t defaultSize) {
    if (SecurePrefs::HasKey(key)) return GetStringArray(key);
    return std::vector<std::string>(defaultSize, std::string(defaultValue));
}
