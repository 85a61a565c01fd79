/*
 * Turns text into Base64 ciphertext and back with a key and vector derived once in the
 * constructor. Encrypt goes from UTF-8 through UTF-16 and the cipher to Base64, and Decrypt takes
 * the same steps in reverse. Both use Run for the cipher step and give nothing as soon as a step
 * they test fails.
 */
#include "platform/crypto/TextCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Utf16.h"

namespace platform {

namespace {

const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the cipher over the input in one pass; nothing on any failure (including bad padding).
std::optional<std::string> Run(bool encrypt, const unsigned char* key, const unsigned char* iv,
                               std::string_view input) {
    const EVP_CIPHER* cipher = Aes256Cbc();
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!cipher || !ctx) return std::nullopt;
    if (EVP_CipherInit_ex2(ctx.get(), cipher, key, iv, encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
    std::string out(input.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)), '\0');
    int written = 0;
    int last = 0;
    auto* buffer = reinterpret_cast<unsigned char*>(out.data());
    // Final writes directly behind what Update wrote. When decrypting, it is also the step that
    // tests the padding, so damaged input or a wrong key usually fails there.
    if (EVP_CipherUpdate(ctx.get(), buffer, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), buffer + written, &last) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

TextCipher::TextCipher(std::string_view password, std::string_view salt, int iterations) {
    unsigned char material[48];
    // One derivation yields all 48 bytes, 32 for the key and 16 for the vector. If it fails, valid
    // stays false and both Encrypt and Decrypt refuse to work.
    valid = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()),
                              static_cast<int>(salt.size()), iterations, EVP_sha1(),
                              sizeof material, material) == 1;
    if (!valid) return;
    std::copy(material, material + 32, key.begin());
    std::copy(material + 32, material + 48, iv.begin());
}

std::optional<std::string> TextCipher::Encrypt(std::string_view text) const {
    if (!valid) return std::nullopt;
    auto bytes = Run(true, key.data(), iv.data(), Utf16::FromUtf8(text));
    if (!bytes) return std::nullopt;
    return Base64::Encode(*bytes);
}

std::optional<std::string> TextCipher::Decrypt(std::string_view base64) const {
    if (!valid) return std::nullopt;
    auto bytes = Base64::Decode(base64);
    // Empty input cannot come from Encrypt: even an empty text is padded to one block of 16 bytes,
    // which is 24 Base64 characters.
    if (!bytes || bytes->empty()) return std::nullopt;
    auto plain = Run(false, key.data(), iv.data(), *bytes);
    if (!plain) return std::nullopt;
    return Utf16::ToUtf8(*plain);
}

}  // namespace platform
