/*
 * Encrypts and decrypts texts through a cache holding one TextCipher per password. Encrypt and
 * Decrypt both go through CipherFor, which derives the cipher when the password is not in the map
 * yet, while Prepare fills the same map ahead of time. The map has no lock: Prepare's helper
 * threads write to a local vector, and the calling thread moves the results into the map after
 * joining them.
 */
#include "platform/crypto/TextEncryption.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "engine/core/Log.h"

namespace platform {

TextEncryption::TextEncryption(std::string derivationSalt) : salt(std::move(derivationSalt)) {}

const TextCipher& TextEncryption::CipherFor(std::string_view password) {
    auto it = ciphers.find(std::string(password));
    if (it == ciphers.end()) {
        auto cipher = std::make_unique<TextCipher>(password, salt, ITERATIONS);
        // A cipher that failed is cached all the same, so later calls with this password get it
        // back without another derivation or log line.
        if (!cipher->IsValid()) engine::Log::Error("text encryption: key derivation failed");
        it = ciphers.emplace(std::string(password), std::move(cipher)).first;
    }
    // The map owns the cipher through a pointer, so this reference stays valid when later
    // insertions rehash the map.
    return *it->second;
}

void TextEncryption::Prepare(const std::vector<std::string>& passwords) {
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    for (const std::string& p : passwords) {
        if (!ciphers.count(p) && seen.insert(p).second) missing.push_back(p);
    }
    if (missing.empty()) return;
    // Sized before any thread starts, so each thread fills its own slots and the vector never
    // reallocates.
    std::vector<std::unique_ptr<TextCipher>> made(missing.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands out each index once, whichever thread asks.
        for (size_t i = next++; i < missing.size(); i = next++) {
            made[i] = std::make_unique<TextCipher>(missing[i], salt, ITERATIONS);
        }
    };
    // One helper per few keys, up to the machine's cores; where threads cannot start (a browser
    // without them), this thread derives them all.
    size_t helpers = std::min<size_t>(
        {std::max(1u, std::thread::hardware_concurrency()) - 1, missing.size() / 4, 15});
    // With 8 cores and 10 missing passwords, min(7, 2, 15) gives 2 helpers; fewer than 4 missing
    // give none.
    std::vector<std::thread> pool;
    try {
        for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < missing.size(); ++i) {
        if (!made[i]->IsValid()) engine::Log::Error("text encryption: key derivation failed");
        ciphers.emplace(std::move(missing[i]), std::move(made[i]));
    }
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
