/*
 * Hashes bytes with OpenSSL's MD5 and returns the digest as hexadecimal text, or logs an error and
 * returns an empty string, which no real digest can be.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"

namespace platform {

std::string Digest::Md5Hex(std::string_view bytes) {
    // Fetched on the first call; a failed fetch is kept as well, so later calls fail the same way.
    static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!md5 || EVP_Digest(bytes.data(), bytes.size(), digest, &length, md5, nullptr) != 1) {
        engine::Log::Error("digest: MD5 is not available");
        return {};
    }
    static const char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

}  // namespace platform
