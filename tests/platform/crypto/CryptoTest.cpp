// The text encryption package: digest, Base64, UTF-16 conversion and the password cipher, the
// latter checked against a decryption written here directly over OpenSSL.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/TextCipher.h"
#include "platform/crypto/TextEncryption.h"
#include "platform/crypto/Utf16.h"

using namespace platform;

namespace {

// The ciphers under test and DecryptByHand must derive from the same salt bytes, or nothing would
// decrypt.
const std::string SALT("0123456789abc", 13);

// PBKDF2-HMAC-SHA1 (1000 rounds) to key and vector, AES-256-CBC, PKCS#7, UTF-16LE: done by hand.
std::string DecryptByHand(const std::string& base64, const std::string& password) {
    // Decoding gives three bytes for four characters, so a buffer as long as the text is large
    // enough.
    std::vector<unsigned char> cipherBytes(base64.size());
    int n =
        EVP_DecodeBlock(cipherBytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                        static_cast<int>(base64.size()));
    if (n < 0) return "<bad base64>";
    // EVP_DecodeBlock counts padding characters as decoded bytes, so each '=' at the end is taken
    // off. For one AES block, 24 characters ending in "==" give 18, and 18 - 2 = 16.
    n -= static_cast<int>(std::count(base64.end() - 2, base64.end(), '='));
    // One derivation gives 48 bytes: the first 32 are the AES-256 key and the last 16 the
    // initialisation vector. The vector therefore depends on password and salt alone, and equal
    // texts give equal output.
    unsigned char material[48];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(SALT.data()),
                      static_cast<int>(SALT.size()), 1000, EVP_sha1(), 48, material);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, material, material + 32);
    // Leaves a spare block beyond the input, the room OpenSSL asks for when decrypting with
    // padding.
    std::vector<unsigned char> plain(static_cast<size_t>(n) + 16);
    int a = 0, b = 0;
    // The first call writes a bytes; the second checks and strips the padding and writes the last
    // b bytes behind them. A wrong key usually shows as a failure of the second.
    bool ok = EVP_DecryptUpdate(ctx, plain.data(), &a, cipherBytes.data(), n) == 1 &&
              EVP_DecryptFinal_ex(ctx, plain.data() + a, &b) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return "<bad padding>";
    std::string ascii;
    // Each pair of bytes is one UTF-16 unit, low byte first, and a high byte other than zero
    // cannot belong to ASCII. The bytes 34 00 32 00 give "42".
    for (int i = 0; i + 1 < a + b; i += 2) {
        if (plain[static_cast<size_t>(i) + 1] != 0) return "<not ascii>";
        ascii += static_cast<char>(plain[static_cast<size_t>(i)]);
    }
    return ascii;
}

TEST(Digest, Md5HexMatchesKnownDigests) {
    EXPECT_EQ(Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Lengths 1 to 6 meet each remainder of a division by three, and so two, one or no '=' at the
    // end. The bytes fb ff split into the six-bit values 62, 63 and 60, which checks the
    // characters '+' and '/'.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::string(plain));
    }
    // The explicit length keeps the leading zero byte, at which a plain C string would end.
    EXPECT_EQ(Base64::Encode(std::string("\0\3", 2)), "AAM=");
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // These have a wrong length, a foreign character, padding that is misplaced or too long, or
    // the '-' of the URL variant. Each must give no value rather than the part that could be
    // decoded.
    for (const char* bad : {"Zg=", "Zm9", "Zm 9v", "Zm9v|", "Z===", "=Zm9", "Zg==Zg==", "Zm-v"}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(Utf16, ConvertsBothWaysIncludingSurrogatePairs) {
    // Covers the empty text and characters of one, two, three and four UTF-8 bytes; the last kind
    // needs a surrogate pair.
    const std::string texts[] = {"", "42", "héllo", "\xe2\x82\xac", "\xf0\x9f\x98\x80 x"};
    for (const auto& text : texts) {
        std::string utf16 = Utf16::FromUtf8(text);
        EXPECT_EQ(Utf16::ToUtf8(utf16), text);
    }
    EXPECT_EQ(Utf16::FromUtf8("A\xc3\xa9"), std::string("A\0\xe9\0", 4));
    // U+1F600 becomes the units D83D and DE00, each stored low byte first.
    EXPECT_EQ(Utf16::FromUtf8("\xf0\x9f\x98\x80"), std::string("\x3d\xd8\x00\xde", 4));
    // Counts UTF-16 units, not bytes: 1 for the letter, 2 for the pair and 1 for the accented
    // letter make 4, although the text has 7 bytes.
    EXPECT_EQ(Utf16::Length("a\xf0\x9f\x98\x80\xc3\xa9"), 4u);
    // Ill-formed input becomes U+FFFD; an odd byte count is not UTF-16.
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8("a\xff")), "a\xef\xbf\xbd");
    // A high surrogate without its partner is replaced, not refused.
    EXPECT_EQ(Utf16::ToUtf8(std::string("\x00\xd8", 2)), "\xef\xbf\xbd");
    EXPECT_FALSE(Utf16::ToUtf8("abc").has_value());
}

TEST(Utf16, AdvanceCountsCodeUnitsAndStopsAtTheEnd) {
    std::string text =
        "a\xf0\x9f\x98\x80"
        "b";
    // Advance takes a byte offset and a number of UTF-16 units and gives the new byte offset. The
    // letter a is byte 0, the emoji bytes 1 to 4 and b byte 5. Three units from 0 pass a and the
    // pair and end at 5; three from 1 pass the pair and b and end at 6.
    EXPECT_EQ(Utf16::Advance(text, 0, 1), 1u);
    EXPECT_EQ(Utf16::Advance(text, 0, 3), 5u);
    EXPECT_EQ(Utf16::Advance(text, 1, 3), 6u);
    EXPECT_FALSE(Utf16::Advance(text, 0, 2).has_value());  // would split the pair
    EXPECT_FALSE(Utf16::Advance(text, 0, 5).has_value());  // past the end
    // The end of the text is a valid position, provided that nothing more is asked for.
    EXPECT_EQ(Utf16::Advance(text, 6, 0), 6u);
}

TEST(TextCipher, OutputDecryptsByHandWithTheSameParameters) {
    TextCipher cipher("5f4dcc3b5aa765d61d8327deb882cf99", SALT, 1000);
    ASSERT_TRUE(cipher.IsValid());
    // The empty text encrypts to a single block of padding. The 40 letters make 80 bytes, five
    // whole blocks, so padding adds a sixth.
    for (const std::string& text :
         std::vector<std::string>{"42", "", "Home", "0|0", std::string(40, 'z')}) {
        auto encrypted = cipher.Encrypt(text);
        ASSERT_TRUE(encrypted.has_value());
        EXPECT_EQ(DecryptByHand(*encrypted, "5f4dcc3b5aa765d61d8327deb882cf99"), text);
        EXPECT_EQ(cipher.Decrypt(*encrypted), text);
        EXPECT_EQ(encrypted->size() % 4, 0u);
    }
    // UTF-16 doubles the bytes: 8 characters make 16 bytes plus a full block of padding.
    EXPECT_EQ(Base64::Decode(*cipher.Encrypt("12345678"))->size(), 32u);
}

TEST(TextCipher, DecryptRefusesWhatItDidNotEncrypt) {
    TextCipher cipher("password-one", SALT, 1000);
    TextCipher other("password-two", SALT, 1000);
    std::string encrypted = *cipher.Encrypt("1593");
    // Encryption has no random part here, so this wrong password is refused in the same way on
    // each run.
    EXPECT_FALSE(other.Decrypt(encrypted).has_value());
    // Some of these are not Base64 at all. "AAAA" decodes to three bytes, too few for a block,
    // while the last is a whole block whose decrypted content must be refused.
    for (const char* bad : {"", "42", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_FALSE(cipher.Decrypt(bad).has_value()) << bad;
    }
}

TEST(TextEncryption, BuildsOneCipherPerDistinctPassword) {
    TextEncryption encryption(SALT);
    auto a = encryption.Encrypt("x", "p1");
    encryption.Encrypt("y", "p1");
    // The password selects the cipher, so a different text under p1 adds none.
    EXPECT_EQ(encryption.CipherCount(), 1u);
    encryption.Encrypt("x", "p2");
    EXPECT_EQ(encryption.CipherCount(), 2u);
    EXPECT_EQ(encryption.Decrypt(*a, "p1"), "x");
    EXPECT_EQ(encryption.CipherCount(), 2u);
    // Another derivation salt gives another cipher.
    TextEncryption salted(std::string("another-salt!", 13));
    EXPECT_NE(salted.Encrypt("x", "p1"), a);
}

// Ciphers derived ahead in parallel are the same ones a first use derives: texts encrypted by
// one package decrypt in the other, and nothing is derived twice.
TEST(TextEncryption, PreparedCiphersMatchTheOnesDerivedOnFirstUse) {
    TextEncryption lazy(SALT);
    TextEncryption prepared(SALT);
    std::vector<std::string> passwords;
    for (int i = 0; i < 40; ++i) passwords.push_back("key" + std::to_string(i));
    passwords.push_back("key3");  // a repeat is derived once
    prepared.Prepare(passwords);
    // The list has 41 entries, but key3 occurs twice, which leaves 40 ciphers.
    EXPECT_EQ(prepared.CipherCount(), 40u);
    for (int i = 0; i < 40; ++i) {
        const std::string p = "key" + std::to_string(i);
        auto text = lazy.Encrypt("value " + std::to_string(i), p);
        ASSERT_TRUE(text);
        EXPECT_EQ(prepared.Decrypt(*text, p), "value " + std::to_string(i)) << p;
        // Identical output can be asked for, not just readable output, because key and vector both
        // come from password and salt.
        EXPECT_EQ(prepared.Encrypt("v", p), lazy.Encrypt("v", p)) << p;
    }
    EXPECT_EQ(prepared.CipherCount(), 40u);
    // Preparing the same passwords again finds their ciphers present and adds none.
    prepared.Prepare(passwords);
    EXPECT_EQ(prepared.CipherCount(), 40u);
}

}  // namespace
