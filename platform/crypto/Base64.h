#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) over OpenSSL.
class Base64 {
  public:
    // The Base64 text of the bytes.
    static std::string Encode(std::string_view bytes);
    // The bytes of a Base64 text; nothing when the text is not well-formed Base64 (wrong length,
    // a character outside the alphabet, padding anywhere but at the end).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace platform
