/*
 * Wraps OpenSSL's block coder and adds strict checks of its own: Decode tests length, padding and
 * alphabet before decoding, then cuts off the bytes that stand for padding.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform {

namespace {
bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    // A "=" is not in the alphabet, so misplaced padding fails here: "AB=C" counts one padding
    // character, and the loop then meets the "=".
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!InAlphabet(text[i])) return std::nullopt;
    }
    std::string out(3 * (text.size() / 4), '\0');
    if (text.empty()) return out;
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) < padding) return std::nullopt;
    // The decoder counts padding as zero bytes: "TQ==" gives 3, less 2 leaves the single byte "M".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace platform
