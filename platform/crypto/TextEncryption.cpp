#include "platform/crypto/TextEncryption.h"

#include "engine/core/Log.h"

namespace platform {

TextEncryption::TextEncryption(std::string derivationSalt) : salt(std::move(derivationSalt)) {}

const TextCipher& TextEncryption::CipherFor(std::string_view password) {
    auto it = ciphers.find(std::string(password));
    if (it == ciphers.end()) {
        auto cipher = std::make_unique<TextCipher>(password, salt, ITERATIONS);
        if (!cipher->IsValid()) engine::Log::Error("text encryption: key derivation failed");
        it = ciphers.emplace(std::string(password), std::move(cipher)).first;
    }
    return *it->second;
}

std::optional<std::string> TextEncryption::Encrypt(std::string_view text,
                                                   std::string_view password) {
    return CipherFor(password).Encrypt(text);
}

std::optional<std::string> TextEncryption::Decrypt(std::string_view base64,
                                                   std::string_view password) {
    return CipherFor(password).Decrypt(base64);
}

}  // namespace platform
