/*
 * Stores preference values as encrypted text in the PrefStore and turns them back into strings,
 * numbers and flags. A write first sets aside an old value the current salts cannot decrypt, then
 * encrypts the new text with a password made from the key and the salt; a read reverses this and
 * falls back to the caller's default. The salts, the cipher object and the set of checked keys are
 * shared static state, so changing the settings must renew all three together. With _useRijndael
 * off, values go to the store in plain form, and doubles do so in either mode.
 */
#include "progress/SecurePrefs.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resets.h"
#include "engine/storage/PrefStore.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/TextEncryption.h"

namespace {

// The cipher object is built on first use from settings.derivationSalt, so it must be dropped
// whenever the settings change.
struct State {
    SecurePrefs::Settings settings;
    std::unique_ptr<platform::TextEncryption> encryption;
};

// Accepts a number only when it fills the whole text: "12" gives 12, while "12a", " 12", an empty
// text and a value outside T's range give nothing. The result does not depend on the locale.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// For floating-point types, to_chars without a precision writes the shortest text that reads back
// as exactly the same value, so a store and load loses nothing.
template <typename T>
std::string NumberText(T value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

}  // namespace

SecurePrefs::Settings SecurePrefs::SettingsFromEnvironment() {
    SecurePrefs::Settings settings;
    if (const char* salt = std::getenv("VELMORA_PREFS_SALT"); salt && *salt) {
        if (auto value = ParseNumber<int32_t>(salt)) {
            settings.salt = *value;
        } else {
            engine::Log::Warning("VELMORA_PREFS_SALT is not a 32-bit integer; using the default");
        }
    }
    if (const char* hex = std::getenv("VELMORA_PREFS_KDF_SALT"); hex && *hex) {
        std::string_view text(hex);
        std::string bytes;
        // Two hexadecimal digits make one byte, so 26 digits give 13. A text of another length
        // never enters the loop and leaves bytes empty, which the size check below turns into the
        // warning.
        for (size_t i = 0; text.size() == 26 && i < text.size(); i += 2) {
            unsigned byte = 0;
            auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
            // The pointer check catches a pair such as "1g", where from_chars succeeds after one
            // digit.
            if (ec != std::errc() || ptr != text.data() + i + 2) break;
            bytes += static_cast<char>(byte);
        }
        if (bytes.size() == 13) {
            settings.derivationSalt = bytes;
        } else {
            engine::Log::Warning(
                "VELMORA_PREFS_KDF_SALT is not 26 hexadecimal digits; using the default");
        }
    }
    return settings;
}

namespace {

// A fresh start uses the default encryption settings again.
const engine::Resets::Entry settingsReset{[] {
    SecurePrefs::SetSettings({});
    SecurePrefs::_useRijndael = true;
}};

// The environment is read here once, on first use; later changes come only through SetSettings.
State& GetState() {
    static State state = [] {
        State s;
        s.settings = SecurePrefs::SettingsFromEnvironment();
        return s;
    }();
    return state;
}

engine::PrefStore& Store() {
    return engine::PrefStore::Instance();
}

}  // namespace

const SecurePrefs::Settings& SecurePrefs::GetSettings() {
    return GetState().settings;
}

namespace {
// Keys checked for a value the settings cannot decrypt since the settings were last set.
std::set<std::string, std::less<>>& Checked() {
    static std::set<std::string, std::less<>> checked;
    return checked;
}
}  // namespace

// The cipher object holds the old derivation salt, and the checked keys were judged with the old
// salts, so both are discarded. A reference obtained earlier from Encryption() is invalid
// afterwards.
void SecurePrefs::SetSettings(const Settings& settings) {
    GetState().settings = settings;
    GetState().encryption.reset();
    Checked().clear();
}

platform::TextEncryption& SecurePrefs::Encryption() {
    State& state = GetState();
    if (!state.encryption) {
        state.encryption =
            std::make_unique<platform::TextEncryption>(state.settings.derivationSalt);
    }
    return *state.encryption;
}

// Each key gets its own password: key "coins" with salt 7 gives the MD5 hex of "coins7". Changing
// how this text is built makes every value already stored undecryptable.
std::string SecurePrefs::EncryptionPassword(std::string_view key) {
    std::string text(key);
    text += NumberText(GetSettings().salt);
    return platform::Digest::Md5Hex(text);
}

std::optional<std::string> SecurePrefs::Encrypt(std::string_view key, std::string_view value) {
    auto cipher = Encryption().Encrypt(value, EncryptionPassword(key));
    if (!cipher) {
        engine::Log::Error("preferences: cannot encrypt the value of key \"" + std::string(key) +
                           "\"; it is not stored");
    }
    return cipher;
}

// Gives nothing for a missing key and for a native int or float, which is never cipher text;
// callers that must tell a missing key apart check HasKey first.
std::optional<std::string> SecurePrefs::TryDecrypt(std::string_view key) {
    if (!Store().HasKey(key) || Store().IsInt(key) || Store().IsFloat(key)) return std::nullopt;
    return Encryption().Decrypt(Store().GetString(key), EncryptionPassword(key));
}

// Runs before an encrypted write. The key is marked first, so the trial decryption happens at most
// once per key until the settings change; later writes only replace text that has already been
// checked.
void SecurePrefs::KeepUnreadableAside(std::string_view key) {
    if (!_useRijndael || Checked().count(key)) return;
    Checked().emplace(key);
    if (!Store().HasKey(key) || Store().IsInt(key) || Store().IsFloat(key) || TryDecrypt(key)) {
        return;
    }
    Store().KeepAside(key);
    engine::Log::Warning("preferences: the stored value of key \"" + std::string(key) +
                         "\" cannot be decrypted with the current salts; kept aside before it "
                         "is overwritten");
}

int SecurePrefs::CheckStoredValues(const std::function<bool(std::string_view key)>& isEncrypted,
                                   const std::vector<std::string>& knownKeys,
                                   const std::vector<std::string>& knownPrefixes) {
    engine::PrefStore& store = Store();
    std::vector<std::string> keys;
    for (const std::string& key : knownKeys) {
        if (store.HasKey(key)) keys.push_back(key);
    }
    for (const std::string& prefix : knownPrefixes) {
        for (std::string& key : store.KeysWithPrefix(prefix)) keys.push_back(std::move(key));
    }
    // A key can be listed by name and also match a prefix; without removing duplicates it would be
    // handled and counted twice.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // Marking the keys here spares later writes their own check, since the loop below sets
    // unreadable values aside itself.
    for (const std::string& key : keys) Checked().insert(key);
    int unreadable = 0;
    int restored = 0;
    // Every stored key's cipher at once, in parallel: the reads below and the screens' later
    // reads then cost no derivation.
    std::vector<std::string> passwords;
    for (const std::string& key : keys) {
        if (isEncrypted(key)) passwords.push_back(EncryptionPassword(key));
    }
    Encryption().Prepare(passwords);
    for (const std::string& key : keys) {
        if (!isEncrypted(key) || TryDecrypt(key)) continue;
        std::optional<std::string> back;
        // The first text set aside that decrypts with the current salts wins. If salt A was
        // replaced by B and then set again, the value written under B fails here and the one from
        // A is found.
        for (const std::string& text : store.AsideTexts(key)) {
            if (Encryption().Decrypt(text, EncryptionPassword(key))) {
                back = text;
                break;
            }
        }
        // The current text must be set aside before SetString replaces it. The restored text then
        // leaves the aside list, as it is in use again.
        store.KeepAside(key);
        if (back) {
            store.SetString(key, *back);
            store.DropAside(key, *back);
            ++restored;
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        engine::Log::Warning("preferences: " + std::to_string(unreadable) +
                             " stored value(s) cannot be decrypted with the current salts "
                             "(VELMORA_PREFS_SALT, VELMORA_PREFS_KDF_SALT); they read as defaults "
                             "and are kept aside in the store, to come back when the salts that "
                             "wrote them are set again");
    }
    if (restored > 0) {
        engine::Log::Info("preferences: " + std::to_string(restored) +
                          " value(s) kept aside earlier decrypt again and are back in use");
    }
    return unreadable;
}

void SecurePrefs::ReportUnreadable(std::string_view key) {
    engine::Log::Warning("preferences: the stored value of key \"" + std::string(key) +
                         "\" cannot be read; using the default");
}

bool SecurePrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void SecurePrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void SecurePrefs::DeleteAll() {
    Store().DeleteAll();
}

namespace {
std::function<void()>& BeforeSave() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void SecurePrefs::SetBeforeSave(std::function<void()> hook) {
    BeforeSave() = std::move(hook);
}

// The hook runs before the store is written, so preferences it changes are part of the same save.
bool SecurePrefs::Save() {
    if (BeforeSave()) BeforeSave()();
    return Store().Save();
}

// Returns false when encryption fails; the store then keeps its previous value.
bool SecurePrefs::SetString(std::string_view key, std::string_view val) {
    if (!_useRijndael) {
        Store().SetString(key, val);
        return true;
    }
    KeepUnreadableAside(key);
    auto cipher = Encrypt(key, val);
    if (cipher) Store().SetString(key, *cipher);
    return cipher.has_value();
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!Store().HasKey(key)) return std::string(defaultValue);
    if (!_useRijndael) return Store().GetString(key, defaultValue);
    auto text = TryDecrypt(key);
    if (!text) {
        ReportUnreadable(key);
        return std::string(defaultValue);
    }
    return *text;
}

bool SecurePrefs::SetInt(std::string_view key, int32_t val) {
    if (!_useRijndael) {
        Store().SetInt(key, val);
        return true;
    }
    KeepUnreadableAside(key);
    auto cipher = Encrypt(key, NumberText(val));
    if (cipher) Store().SetString(key, *cipher);
    return cipher.has_value();
}

// A missing key gives the default silently; a value that does not decrypt, or decrypts to
// something other than a 32-bit integer, gives it with a warning.
int32_t SecurePrefs::GetInt(std::string_view key, int32_t defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    if (!_useRijndael) return Store().GetInt(key, defaultValue);
    auto text = TryDecrypt(key);
    auto value = text ? ParseNumber<int32_t>(*text) : std::nullopt;
    if (!value) {
        ReportUnreadable(key);
        return defaultValue;
    }
    return *value;
}

void SecurePrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// Only a stored 1 is true, so a stored 2 reads as false. An unreadable value gives the default,
// because GetInt receives it as 1 or 0.
bool SecurePrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SecurePrefs::SetLong(std::string_view key, int64_t value) {
    SetString(key, NumberText(value));
}

// The default travels through GetString as text, so a missing key with default 5 yields "5" and
// parses back to 5. The warning below is for text that was read but is not a 64-bit integer.
int64_t SecurePrefs::GetLong(std::string_view key, int64_t defaultValue) {
    std::string text = GetString(key, NumberText(defaultValue));
    auto value = ParseNumber<int64_t>(text);
    if (!value) {
        ReportUnreadable(key);
        return defaultValue;
    }
    return *value;
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, NumberText(value));
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    std::string text = GetString(key, NumberText(defaultValue));
    auto value = ParseNumber<float>(text);
    if (!value) {
        ReportUnreadable(key);
        return defaultValue;
    }
    return *value;
}

// Bypasses encryption and the set-aside step, so such a key must be read with GetDouble, not with
// the getters that decrypt.
void SecurePrefs::SetDouble(std::string_view key, double value) {
    Store().SetString(key, DoubleToString(value));
}

double SecurePrefs::GetDouble(std::string_view key, double defaultValue) {
    std::string text = Store().GetString(key, DoubleToString(defaultValue));
    // An empty stored text means 0.0, not the default; only text that is not a number falls back
    // to the default.
    if (text.empty()) return 0.0;
    auto value = ParseNumber<double>(text);
    if (!value) {
        ReportUnreadable(key);
        return defaultValue;
    }
    return *value;
}

std::string SecurePrefs::DoubleToString(double target) {
    return NumberText(target);
}

// Unlike GetDouble, text that is not a number gives 0.0 without a log line.
double SecurePrefs::StringToDouble(std::string_view target) {
    if (target.empty()) return 0.0;
    return ParseNumber<double>(target).value_or(0.0);
}
