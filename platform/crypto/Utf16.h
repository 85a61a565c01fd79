#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Conversions between UTF-8 text and UTF-16 little-endian bytes (no byte-order mark), the
// plaintext form of encrypted values. Ill-formed input becomes U+FFFD, as the usual decoders do.
class Utf16 {
  public:
    // The UTF-16LE bytes of a UTF-8 text.
    static std::string FromUtf8(std::string_view utf8);
    // The UTF-8 text of UTF-16LE bytes; nothing when the byte count is odd.
    static std::optional<std::string> ToUtf8(std::string_view utf16le);
    // The number of UTF-16 code units of a UTF-8 text.
    static size_t Length(std::string_view utf8);
    // The byte offset in a UTF-8 text after the given number of UTF-16 code units from the byte
    // offset start; nothing when the text ends first or the count splits a surrogate pair.
    static std::optional<size_t> Advance(std::string_view utf8, size_t start, size_t units);
};

}  // namespace platform
