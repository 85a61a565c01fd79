#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The cipher of one password: AES-256-CBC with PKCS#7 padding whose key and initialisation vector
// are derived from the password's UTF-8 bytes with PBKDF2-HMAC-SHA1 (the first 32 derived bytes
// are the key, the next 16 the vector). Plaintext is the text's UTF-16LE encoding; ciphertext is
// exchanged as Base64. Built once per password, since the derivation is the costly step.
class TextCipher {
  public:
    // Derives the key material of the password with the given salt and iteration count.
    TextCipher(std::string_view password, std::string_view salt, int iterations);

    // True when the key material was derived.
    bool IsValid() const { return valid; }
    // The Base64 text of the encrypted text; nothing when the cipher fails.
    std::optional<std::string> Encrypt(std::string_view text) const;
    // The text encrypted in a Base64 text; nothing when the text is not Base64, the padding is
    // wrong or the plaintext is not UTF-16.
    std::optional<std::string> Decrypt(std::string_view base64) const;

  private:
    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> iv{};
    bool valid = false;
};

}  // namespace platform
