#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/crypto/TextCipher.h"

namespace platform {

// The text encryption package: encrypts and decrypts texts under passwords (see TextCipher for
// the scheme). It builds one cipher per distinct password the first time that password is used
// and keeps it for its own lifetime, so only the first use of a password pays for the key
// derivation; Prepare derives many at once in parallel. The derivation salt is given by the owner,
// which decides where it is configured.
class TextEncryption {
  public:
    // Iterations of the key derivation.
    static constexpr int ITERATIONS = 1000;

    // A package whose key derivation uses the given salt bytes.
    explicit TextEncryption(std::string derivationSalt);

    // The Base64 text of the text encrypted under the password; nothing when the cipher fails.
    std::optional<std::string> Encrypt(std::string_view text, std::string_view password);
    // The text of a Base64 ciphertext under the password; nothing when it does not decrypt.
    std::optional<std::string> Decrypt(std::string_view base64, std::string_view password);
    // Builds the ciphers of every password not built yet, deriving their keys on several threads
    // at once, so a screen that reads many keys pays for one derivation's time, not one per key.
    // Derived keys stay in memory only, for the package's life.
    void Prepare(const std::vector<std::string>& passwords);
    // How many ciphers have been built so far.
    size_t CipherCount() const { return ciphers.size(); }

  private:
    const TextCipher& CipherFor(std::string_view password);

    std::string salt;
    std::unordered_map<std::string, std::unique_ptr<TextCipher>> ciphers;
};

}  // namespace platform
