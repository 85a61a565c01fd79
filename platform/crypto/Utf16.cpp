/*
 * Converts between UTF-8 and UTF-16LE bytes through ICU's UnicodeString, and measures UTF-8 text
 * in UTF-16 code units. Length converts the whole text to count its units, while Advance steps
 * over the UTF-8 bytes with NextWidth and builds no converted string.
 */
#include "platform/crypto/Utf16.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace platform {

namespace {

// The UTF-16 code units a UTF-8 code point at pos takes, moving pos past it (ICU's decoder: an
// ill-formed sequence counts as one U+FFFD).
size_t NextWidth(std::string_view s, size_t& pos) {
    int32_t i = static_cast<int32_t>(pos);
    UChar32 c;
    U8_NEXT(s.data(), i, static_cast<int32_t>(s.size()), c);
    pos = static_cast<size_t>(i);
    // U8_NEXT sets c negative for an ill-formed sequence, and U+FFFD takes one unit. Code points
    // above U+FFFF take two, the others one.
    return c < 0 ? 1 : U16_LENGTH(c);
}

}  // namespace

std::string Utf16::FromUtf8(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string out;
    out.reserve(2 * static_cast<size_t>(text.length()));
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        // The low byte goes first: U+20AC is written as AC 20.
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

std::optional<std::string> Utf16::ToUtf8(std::string_view utf16le) {
    if (utf16le.size() % 2 != 0) return std::nullopt;
    icu::UnicodeString text;
    for (size_t i = 0; i + 1 < utf16le.size(); i += 2) {
        // Without the unsigned casts, a byte of 0x80 or more could be sign-extended and overwrite
        // the other half of the unit.
        text.append(static_cast<char16_t>(static_cast<unsigned char>(utf16le[i]) |
                                          (static_cast<unsigned char>(utf16le[i + 1]) << 8)));
    }
    // Unpaired surrogates become U+FFFD.
    std::string out;
    text.toUTF8String(out);
    return out;
}

size_t Utf16::Length(std::string_view utf8) {
    return static_cast<size_t>(icu::UnicodeString::fromUTF8(
                                   icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
                                   .length());
}

std::optional<size_t> Utf16::Advance(std::string_view utf8, size_t start, size_t units) {
    size_t pos = start;
    // Zero units return start unchanged. For a four-byte emoji, 2 units move pos by 4 bytes, while
    // 1 unit gives nothing because the width of 2 exceeds it.
    while (units > 0) {
        if (pos >= utf8.size()) return std::nullopt;
        const size_t width = NextWidth(utf8, pos);
        if (width > units) return std::nullopt;
        units -= width;
    }
    return pos;
}

}  // namespace platform
