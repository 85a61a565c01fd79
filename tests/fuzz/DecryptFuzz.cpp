// Decryption of stored values: Base64 text that may be anything, under a fixed password (its
// cipher is built once), and the Base64 decoder on its own.
#include "platform/crypto/Base64.h"
#include "platform/crypto/TextEncryption.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static platform::TextEncryption encryption(std::string("VelmoraPrefs!", 13));
    const std::string_view text = FuzzText(data, size);
    (void)platform::Base64::Decode(text);
    (void)encryption.Decrypt(text, "0123456789abcdef0123456789abcdef");
    return 0;
}
