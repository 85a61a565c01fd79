// The encrypted wrapper: stored forms, defaults, unreadable values, and a value read back from
// the raw SQLite file by an independent decryption with the same parameters.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <cmath>

#include "platform/crypto/Base64.h"
#include "progress/PrefKeys.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

// Opens the database file on a connection of its own, so the answer does not pass through the
// store under test. No row, or a file that cannot be opened, gives "<absent>", and a value that is
// not text gives its type, such as "<integer>".
std::string RawStoreText(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "<absent>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // The type is asked for along with the value because SQLite would turn a stored integer
        // into text on request, and a number kept in the clear would then look like a stored text.
        sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM prefs WHERE key = ?1", -1, &s,
                           nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            value = type == "text" ? reinterpret_cast<const char*>(sqlite3_column_text(s, 1))
                                   : "<" + type + ">";
        }
        sqlite3_finalize(s);
    }
    // SQLite wants the handle closed even when opening it failed.
    sqlite3_close(db);
    return value;
}

// MD5(key + salt) as hex is the password; PBKDF2-HMAC-SHA1(1000) with the 13-byte salt gives the
// AES-256-CBC key and vector; the plaintext is UTF-16LE. All done here with OpenSSL directly.
std::string DecryptIndependently(const std::string& key, const std::string& base64) {
    // The key's name goes into the password, so each key has its own, and a text copied from one
    // key to another cannot be read there.
    std::string seed = key + "1593062851";
    unsigned char md[16];
    unsigned int mdLength = 0;
    EVP_Digest(seed.data(), seed.size(), md, &mdLength, EVP_md5(), nullptr);
    // 32 hex digits and a closing zero. Each snprintf writes two digits and a zero that the next
    // one overwrites; the last zero lands at index 32.
    char password[33];
    for (int i = 0; i < 16; ++i) snprintf(password + 2 * i, 3, "%02x", md[i]);
    // One derivation yields both parts: bytes 0 to 31 are the AES-256 key, bytes 32 to 47 the
    // vector.
    unsigned char material[48];
    PKCS5_PBKDF2_HMAC(password, 32, reinterpret_cast<const unsigned char*>("VelmoraPrefs!"), 13,
                      1000, EVP_sha1(), 48, material);
    std::string bytes = *platform::Base64::Decode(base64);
    // One block longer than the input, since OpenSSL may write up to a block more than it was
    // given.
    std::string plain(bytes.size() + 16, '\0');
    int a = 0, b = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, material, material + 32);
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &a,
                      reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size()));
    // The last block is written after the first a bytes, and its padding is checked here. A wrong
    // key or vector mostly shows itself at this point.
    bool ok = EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + a, &b);
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return "<bad padding>";
    std::string text;
    // Takes the low byte of each UTF-16 unit, which is enough for ASCII: "42" is the four bytes 34
    // 00 32 00, and bytes 0 and 2 are kept.
    for (int i = 0; i + 1 < a + b; i += 2) text += plain[static_cast<size_t>(i)];
    return text;
}

using SecurePrefsTest = PrefsFixture;

TEST_F(SecurePrefsTest, TheRawStoreHoldsBase64ThatDecryptsIndependently) {
    SecurePrefs::SetInt(PrefKeys::CURRENCY, 42);
    SecurePrefs::SetString("lastSceneVisited", "MainEx");
    // The values have to be in the file before the second connection can find them there.
    ASSERT_TRUE(SecurePrefs::Save());
    auto file = dir / engine::PrefStore::FILE_NAME;
    std::string coins = RawStoreText(file, "coins");
    EXPECT_NE(coins, "42");
    EXPECT_TRUE(platform::Base64::Decode(coins).has_value()) << coins;
    EXPECT_EQ(DecryptIndependently("coins", coins), "42");
    EXPECT_EQ(DecryptIndependently("lastSceneVisited", RawStoreText(file, "lastSceneVisited")),
              "MainEx");
}

TEST_F(SecurePrefsTest, TwoKeysWithOneValueStoreDifferentTexts) {
    SecurePrefs::SetInt("extra_progress", 3);
    SecurePrefs::SetInt("extra_target", 3);
    // The value is the same, so the difference can only come from the key's name.
    EXPECT_NE(Store().GetString("extra_progress"), Store().GetString("extra_target"));
    EXPECT_EQ(SecurePrefs::GetInt("extra_progress"), 3);
    EXPECT_EQ(SecurePrefs::GetInt("extra_target"), 3);
}

// A stored 0 must not be taken for a missing value, or a player who has spent all coins would be
// given the default of 18 again. Only deleting the key brings the default back.
TEST_F(SecurePrefsTest, ZeroIsNotAbsent) {
    EXPECT_EQ(Prefs::coins.Get(), 18);
    Prefs::coins = 0;
    EXPECT_EQ(Prefs::coins.Get(), 0);
    SecurePrefs::DeleteKey(PrefKeys::CURRENCY);
    EXPECT_EQ(Prefs::coins.Get(), 18);
}

TEST_F(SecurePrefsTest, BoolIsTrueOnlyForTheIntegerOne) {
    SecurePrefs::SetInt("music_enabled", 2);
    // The stored 2 can be read, so the default of true does not apply, and since it is not 1 the
    // answer is false.
    EXPECT_FALSE(SecurePrefs::GetBool("music_enabled", true));
    SecurePrefs::SetBool("music_enabled", true);
    EXPECT_TRUE(SecurePrefs::GetBool("music_enabled", false));
    EXPECT_TRUE(SecurePrefs::GetBool("absent", true));
}

TEST_F(SecurePrefsTest, NumbersRoundTripThroughTheirTexts) {
    SecurePrefs::SetLong("long", INT64_MIN);
    SecurePrefs::SetFloat("float", 0.1f);
    SecurePrefs::SetDouble("double", 1.0 / 3.0);
    // These comparisons allow no tolerance: the text forms must carry enough digits to give back
    // exactly the same number, down to the smallest 64-bit integer.
    EXPECT_EQ(SecurePrefs::GetLong("long"), INT64_MIN);
    EXPECT_EQ(SecurePrefs::GetFloat("float"), 0.1f);
    EXPECT_EQ(SecurePrefs::GetDouble("double"), 1.0 / 3.0);
    EXPECT_EQ(SecurePrefs::GetLong("absent", 7), 7);
    EXPECT_EQ(SecurePrefs::GetFloat("absent", 2.5f), 2.5f);
    // Doubles are in the clear under the key itself.
    EXPECT_EQ(SecurePrefs::StringToDouble(Store().GetString("double")), 1.0 / 3.0);
    EXPECT_EQ(SecurePrefs::StringToDouble(""), 0.0);
    EXPECT_EQ(SecurePrefs::StringToDouble(SecurePrefs::DoubleToString(1e300)), 1e300);
}

TEST_F(SecurePrefsTest, DoubleOfAnEmptyTextIsZeroWhateverTheDefault) {
    // An empty text is a value that is present, so it is converted and gives 0. The default is
    // used only when the key is missing.
    Store().SetString("rewarded_video_time", "");
    EXPECT_EQ(SecurePrefs::GetDouble("rewarded_video_time", 5.0), 0.0);
    EXPECT_EQ(SecurePrefs::GetDouble("absent_time", 5.0), 5.0);
}

// Stored texts that are not what the wrapper wrote: each reads as the caller's default, with a
// line naming the key and never the stored text.
TEST_F(SecurePrefsTest, UnreadableValuesReadAsTheDefault) {
    // This one decrypts correctly, but to a word instead of a number, so it fails only when a
    // number or a bool is asked for.
    SecurePrefs::SetString("parsesNot", "twelve");
    // The truncated text is 12 Base64 characters, which is 9 bytes and less than one AES block of
    // 16, so it cannot be decrypted at all.
    const std::pair<const char*, std::string> stored[] = {
        {"notBase64", "%%secret%%"},
        {"wrongKey", Store().GetString("parsesNot")},  // another key's cipher text
        {"truncated", Store().GetString("parsesNot").substr(0, 12)},
        {"plainNumber", "42"},
    };
    // Written straight to the store, past the encryption, as the wrapper itself would never
    // produce these texts.
    for (const auto& [key, text] : stored) Store().SetString(key, text);
    Store().SetInt("storedAsInteger", 9);
    for (const char* key :
         {"notBase64", "wrongKey", "truncated", "plainNumber", "parsesNot", "storedAsInteger"}) {
        SCOPED_TRACE(key);
        engine::Log::Clear();
        EXPECT_EQ(SecurePrefs::GetInt(key, 18), 18);
        EXPECT_TRUE(SecurePrefs::GetBool(key, true));
        EXPECT_EQ(SecurePrefs::GetFloat(key, 1.5f), 1.5f);
        // As a string this key is readable and gives its real text, so the default is not expected
        // for it.
        if (std::string(key) != "parsesNot") {
            EXPECT_EQ(SecurePrefs::GetString(key, "d"), "d");
        }
        EXPECT_TRUE(engine::Log::Contains(std::string("\"") + key + "\""));
        EXPECT_FALSE(engine::Log::Contains("secret"));
        EXPECT_FALSE(engine::Log::Contains("twelve"));
    }
}

TEST_F(SecurePrefsTest, WithEncryptionOffValuesAreInTheClear) {
    SecurePrefs::_useRijndael = false;
    SecurePrefs::SetString("game_config", "{\"isWordRightToLeft\":true}");
    SecurePrefs::SetInt("plain", 5);
    EXPECT_EQ(SecurePrefs::GetString("game_config"), "{\"isWordRightToLeft\":true}");
    // The switch is static and would stay off for the tests that follow. It is turned back on only
    // after the wrapper has read its clear text, and the checks below go to the store directly.
    SecurePrefs::_useRijndael = true;
    EXPECT_EQ(Store().GetString("game_config"), "{\"isWordRightToLeft\":true}");
    EXPECT_TRUE(Store().IsInt("plain"));
    EXPECT_EQ(Store().GetInt("plain"), 5);
}

TEST_F(SecurePrefsTest, TheSaltsAreSettings) {
    SecurePrefs::SetInt("coins", 42);
    std::string withDefaults = Store().GetString("coins");
    for (int which = 0; which < 2; ++which) {
        // Each round starts from the defaults and changes one of the two salts, so each is shown
        // to matter by itself.
        SecurePrefs::Settings settings;
        if (which == 0) settings.salt = 7;
        if (which == 1) settings.derivationSalt = std::string("another-salt!", 13);
        SecurePrefs::SetSettings(settings);
        engine::Log::Clear();
        EXPECT_EQ(SecurePrefs::GetInt("coins", 18), 18);  // unreadable under other settings
        SecurePrefs::SetInt("other", 42);
        SecurePrefs::SetInt("coins", 42);
        // Key and value are the same as before. The same settings would give the same text again,
        // so the difference comes from the changed salt.
        EXPECT_NE(Store().GetString("coins"), withDefaults);
        EXPECT_EQ(SecurePrefs::GetInt("coins"), 42);
    }
    // The settings are shared by the whole program, so the defaults are put back for later tests.
    SecurePrefs::SetSettings({});
    EXPECT_EQ(SecurePrefs::GetSettings().salt, 1593062851);
    EXPECT_EQ(SecurePrefs::GetSettings().derivationSalt, "VelmoraPrefs!");
}

}  // namespace

namespace {

TEST(SecurePrefsSettings, TheEnvironmentReplacesTheSaltsOnlyWithValidValues) {
    struct Case {
        const char* salt;
        const char* kdf;
        int32_t expectedSalt;
        std::string expectedKdf;
    };
    // The second salt is given as 26 hex digits for 13 bytes, and the expected string needs its
    // explicit length because it begins with a zero byte. The refused values are a number with a
    // letter after it, one too large for 32 bits, a text of only 2 bytes, and one of the right
    // length with letters that are not hex.
    const Case cases[] = {
        {nullptr, nullptr, 1593062851, "VelmoraPrefs!"},
        {"-7", "000102030405060708090a0b0c", -7,
         std::string("\0\1\2\3\4\5\6\7\10\11\12\13\14", 13)},
        {"12x", "0001", 1593062851, "VelmoraPrefs!"},
        {"99999999999", "zz0102030405060708090a0b0c", 1593062851, "VelmoraPrefs!"},
    };
    for (const Case& c : cases) {
        // A null pointer stands for a variable that is not set. It has to be removed explicitly,
        // since the environment belongs to the process and would keep the value of an earlier
        // case.
        c.salt ? setenv("VELMORA_PREFS_SALT", c.salt, 1) : unsetenv("VELMORA_PREFS_SALT");
        c.kdf ? setenv("VELMORA_PREFS_KDF_SALT", c.kdf, 1) : unsetenv("VELMORA_PREFS_KDF_SALT");
        SecurePrefs::Settings settings = SecurePrefs::SettingsFromEnvironment();
        EXPECT_EQ(settings.salt, c.expectedSalt) << (c.salt ? c.salt : "unset");
        EXPECT_EQ(settings.derivationSalt, c.expectedKdf) << (c.kdf ? c.kdf : "unset");
    }
    unsetenv("VELMORA_PREFS_SALT");
    unsetenv("VELMORA_PREFS_KDF_SALT");
}

}  // namespace
