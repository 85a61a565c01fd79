#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextEncryption;
}

// The encrypted preference wrapper over the engine's store. Every value goes into the store as
// the Base64 text of its encryption under a password built from the key and a salt; reads decrypt
// on the way back. The salts ship with the game and are published, so this hides values from
// casual reading and editing of the file and nothing more: anyone with the salts (or this code)
// can read and change every value. A stored value
// that does not decrypt or parse reads as the caller's default, with a log line naming the key.
// Doubles bypass the encryption and are stored as clear text.
class SecurePrefs {
  public:
    // The two salts of the scheme. They are settings, not code, and not secrets (the defaults are
    // published with the game): the defaults below keep values stored by earlier runs readable, and
    // each can be replaced at start-up through the environment (VELMORA_PREFS_SALT: a decimal
    // 32-bit integer; VELMORA_PREFS_KDF_SALT: 26 hexadecimal digits) or by code through
    // SetSettings. Game and velmora-prefs read the same.
    struct Settings {
        // Mixed into every per-key password.
        int32_t salt = 1593062851;
        // The fixed 13-byte salt of the key derivation.
        std::string derivationSalt = std::string("VelmoraPrefs!", 13);
    };

    // When false, texts and integers are stored in the clear (only the configuration override
    // switches it off, around its own read).
    static inline bool _useRijndael = true;

    // The settings in use (read from the environment on first use).
    static const Settings& GetSettings();
    // Replaces the settings; the cipher cache starts again.
    static void SetSettings(const Settings& settings);
    // The defaults with what the environment variables above replace (bad values are ignored
    // with a log line).
    static Settings SettingsFromEnvironment();

    // Whether the store has the key.
    static bool HasKey(std::string_view key);
    // Removes the key.
    static void DeleteKey(std::string_view key);
    // Removes every key.
    static void DeleteAll();
    // Flushes the store to disk, after the hook set by SetBeforeSave; false when that failed.
    static bool Save();
    // Runs before every Save (the random-mode progress writes what a failed write left behind);
    // null for none.
    static void SetBeforeSave(std::function<void()> hook);

    // Stores a text; false (with a log line) when it could not be encrypted.
    static bool SetString(std::string_view key, std::string_view val);
    // The text under the key, or the default when absent or unreadable.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Stores an integer; false (with a log line) when it could not be encrypted.
    static bool SetInt(std::string_view key, int32_t val);
    // The integer under the key, or the default when absent or unreadable.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    // Stores a bool as the integer 1 or 0.
    static void SetBool(std::string_view key, bool value);
    // True when the key holds the integer 1; the default when the key is absent or unreadable.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    // Stores a 64-bit integer as its text.
    static void SetLong(std::string_view key, int64_t value);
    // The 64-bit integer under the key, or the default.
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    // Stores a float as its shortest round-trip text.
    static void SetFloat(std::string_view key, float value);
    // The float under the key, or the default.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Stores a double in the clear, as its round-trip text, under the key itself.
    static void SetDouble(std::string_view key, double value);
    // The clear double under the key; 0 for an empty text; the default when absent or unreadable.
    static double GetDouble(std::string_view key, double defaultValue = 0.0);
    // The double as a text that parses back to the same value.
    static std::string DoubleToString(double target);
    // 0 for an empty text, otherwise the parsed value (0 when it does not parse).
    static double StringToDouble(std::string_view target);

    // Protects values the current settings cannot decrypt (a changed VELMORA_PREFS_SALT, say):
    // each such value of the known encrypted keys is kept aside in the store before anything can
    // overwrite it, and a value kept aside earlier that decrypts again is put back. Logs how many
    // values could not be read and how many came back; returns the number not readable. Only
    // the known keys and the keys under the known prefixes are read and derived (ciphers first,
    // in parallel, kept for the run), so keys the game does not know cost nothing at start; any
    // other key is checked when it is first overwritten (KeepUnreadableAside).
    static int CheckStoredValues(const std::function<bool(std::string_view key)>& isEncrypted,
                                 const std::vector<std::string>& knownKeys,
                                 const std::vector<std::string>& knownPrefixes = {});
    // Before a key is first overwritten in a run: a stored value the settings cannot decrypt
    // is kept aside, so it is never lost (the encrypted setters call it).
    static void KeepUnreadableAside(std::string_view key);

    // The decrypted text under the key, without logging; nothing when absent, not a text or
    // not decryptable (for tools that show the store).
    static std::optional<std::string> TryDecrypt(std::string_view key);

  private:
    static platform::TextEncryption& Encryption();
    static std::string EncryptionPassword(std::string_view key);
    static std::optional<std::string> Encrypt(std::string_view key, std::string_view value);
    static void ReportUnreadable(std::string_view key);
};
