/*
 * Builds a small dictd dictionary on disk: one compressed file with all the entry texts joined
 * together, and an index of tab-separated lines that say where each headword's text starts and how
 * long it is. The constructor does all the work and sets ok at its very end, so an early return
 * leaves it false. The folder belongs to the object, and the destructor removes it with both
 * files, so readers must finish while the object lives.
 */
#include "tests/support/FixtureDictionary.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Writes a number in the form the dictd index uses: base-64 digits, most significant first, with
// no padding. This is not the byte encoding of the same name. For 1000 the remainder 40 gives "o",
// then 15 gives "P" in front of it, so the result is "Po".
std::string Base64Number(size_t value) {
    static constexpr char DIGITS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The body runs before the test so that zero still yields one digit, "A". The first entry, at
    // offset 0, needs this.
    do {
        out.insert(out.begin(), DIGITS[value % 64]);
        value /= 64;
    } while (value > 0);
    return out;
}

}  // namespace

FixtureDictionary::FixtureDictionary(const std::vector<Entry>& entries) {
    // mkdtemp needs the six X at the end and overwrites them in place, so the pattern must be a
    // writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-dict-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    // Set only once the folder exists. After a failure it stays empty, which tells the destructor
    // that there is nothing to remove.
    folder = pattern;
    dataFile = folder + "/fixture.dict.dz";
    indexFile = folder + "/fixture.index";
    std::string data;
    std::ofstream index(indexFile);
    for (const auto& [headwords, text] : entries) {
        // Taken before the text is appended, so it is the entry's start in the uncompressed data.
        // If the first text has 700 bytes, the second entry starts at 700.
        const size_t offset = data.size();
        data += text;
        for (const std::string& headword : headwords) {
            // Every headword of an entry gets its own line with the same offset and length, so
            // "Beget" and "Begat" lead to one text. Lines stay in entry order; nothing sorts them.
            index << headword << '\t' << Base64Number(offset) << '\t' << Base64Number(text.size())
                  << '\n';
        }
    }
    // This gives an ordinary gzip stream without the chunk table that dictzip adds, so a reader
    // has to unpack it from the start.
    gzFile out = gzopen(dataFile.c_str(), "wb");
    if (!out) return;
    // gzwrite returns the count of uncompressed bytes taken, or 0 on an error. With no entries, 0
    // equals 0 and the write counts as done.
    const bool written = gzwrite(out, data.data(), static_cast<unsigned>(data.size())) ==
                         static_cast<int>(data.size());
    // gzclose stands first so that it runs even when the write failed. It also flushes the
    // remaining compressed data, so its result matters as much as that of gzwrite.
    ok = gzclose(out) == Z_OK && written && static_cast<bool>(index);
}

FixtureDictionary::~FixtureDictionary() {
    if (folder.empty()) return;
    // With an error code passed in, a failed removal is reported there and ignored, where the
    // other overload would throw out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::vector<FixtureDictionary::Entry> FixtureDictionary::SampleEntries() {
    // Twelve entries give thirteen index lines, as the first has two headwords. "Thee" comes
    // twice, so one word leads to two texts at different offsets, and "Shew" holds only a
    // reference to "Show". Each text ends with a blank line, which keeps the joined entries apart.
    // The backslashes and quotes of the pronunciation are escaped for C++ only and appear singly
    // in the data.
    return {
        {{"Beget", "Begat"},
         "Beget \\Be*get\"\\, v. t. [imp. {Begot}, (Archaic) {Begat}; p. p.\n"
         "   {Begot}, {Begotten}; p. pr. & vb. n. {Begetting}.] [OE.\n"
         "   bigiten, bigeten, to get, beget, AS. begitan to get; pref.\n"
         "   be- + gitan. See {Get}, v. t. ]\n"
         "   1. To procreate, as a father or sire; to generate; --\n"
         "      commonly said of the father.\n"
         "      [1913 Webster]\n\n"
         "            Yet they a beauteous offspring shall beget.\n"
         "                                                  --Milton.\n"
         "      [1913 Webster]\n\n"
         "   2. To get (with child.) [Obs.] --Shak.\n"
         "      [1913 Webster]\n\n"},
        {{"Firmament"},
         "Firmament \\Fir\"ma*ment\\, n. [L. firmamentum, fr. firmare to make\n"
         "   firm: cf. F. firmament. See {Firm}, v. & a.]\n"
         "   1. Fixed foundation; established basis. [Obs.]\n"
         "      [1913 Webster]\n\n"
         "            Custom is the . . . firmament of the law. --Jer.\n"
         "                                                  Taylor.\n"
         "      [1913 Webster]\n\n"
         "   2. The region of the air; the sky or heavens.\n"
         "      [1913 Webster]\n\n"
         "   Note: In Scripture, the word denotes an expanse, a wide\n"
         "         extent.\n"
         "         [1913 Webster]\n\n"},
        {{"Raiment"},
         "Raiment \\Rai\"ment\\ (r[=a]\"ment), n. [Abbrev. fr. arraiment. See\n"
         "   {Array}.]\n"
         "   1. Clothing in general; vesture; garments; -- usually\n"
         "      singular in form, with a collective sense.\n"
         "      [1913 Webster]\n\n"
         "            Living, both food and raiment she supplies.\n"
         "                                                  --Dryden.\n"
         "      [1913 Webster]\n\n"
         "   2. An article of dress. [R. or Obs.] --Sir P. Sidney.\n"
         "      [1913 Webster]\n\n"},
        {{"Thee"},
         "Thee \\Thee\\ (th[=e]), v. i. [AS. [thorn]e['o]n; akin to OS.\n"
         "   th[imac]han, D. gedijen.]\n"
         "   To thrive; to prosper. [Obs.] \"He shall never thee.\"\n"
         "   --Chaucer.\n"
         "   [1913 Webster]\n\n"},
        {{"Thee"},
         "Thee \\Thee\\, pron.\n"
         "   The objective case of {thou}. See {Thou}.\n"
         "   [1913 Webster]\n\n"},
        {{"Have"},
         "Have \\Have\\ (h[a^]v), v. t. [imp. & p. p. {Had} (h[a^]d); p.\n"
         "   pr. & vb. n. {Having}. Indic. present, I {have}, thou {hast},\n"
         "   he {has}; we, ye, they {have}.]\n"
         "   1. To hold in possession or control; to own; as, he has a\n"
         "      farm.\n"
         "      [1913 Webster]\n\n"
         "   2. To possess, as something which appertains to, is\n"
         "      connected with, or affects, one.\n"
         "      [1913 Webster]\n\n"},
        {{"Say"},
         "Say \\Say\\, v. t. [imp. & p. p. {Said}; p. pr. & vb. n.\n"
         "   {Saying}. Indic. present, 3d pers. sing. {says}, contracted\n"
         "   {saith}.]\n"
         "   1. To utter or express in words; to tell; to speak; to\n"
         "      declare; as, he said many wise things.\n"
         "      [1913 Webster]\n\n"},
        {{"Show"},
         "Show \\Show\\, v. t. [imp. {Showed}; p. p. {Shown} or {Showed};\n"
         "   p. pr. & vb. n. {Showing}. It has been sometimes written\n"
         "   {shew}, {shewed}, {shewn}, {shewing}.]\n"
         "   1. To exhibit or present to view; to place in sight; to\n"
         "      display.\n"
         "      [1913 Webster]\n\n"},
        {{"Shew"},
         "Shew \\Shew\\, v. t. & i.\n"
         "   See {Show}.\n"
         "   [1913 Webster]\n\n"},
        {{"Wit"},
         "Wit \\Wit\\ (w[i^]t), v. t. & i. [inf. (To) {Wit}; pres. sing.\n"
         "   {Wot}; imp. {Wist(e)}.] [OE. witen.]\n"
         "   To know; to learn. \"I wot and wist alway.\" --Chaucer.\n"
         "   [1913 Webster]\n\n"},
        {{"Day"},
         "Day \\Day\\, n. [OE. day, dai, dei, AS. d[ae]g.]\n"
         "   1. The time of light, or interval between one night and the\n"
         "      next; the time between sunrise and sunset, or from dawn\n"
         "      to darkness; hence, the light; sunshine; -- called also\n"
         "      daytime.\n"
         "      [1913 Webster]\n\n"
         "   2. The period of the earth's revolution on its axis, --\n"
         "      ordinarily divided into twenty-four hours. It is measured\n"
         "      by the interval between two successive transits of a\n"
         "      celestial body over the same meridian, and takes a\n"
         "      specific name from that of the body. Thus, if this is the\n"
         "      sun, the day (the interval between two successive\n"
         "      transits of the sun's center over the same meridian) is\n"
         "      called a solar day; if it is a star, a sidereal day; if\n"
         "      it is the moon, a lunar day.\n"
         "      [1913 Webster]\n\n"},
        {{"Light"},
         "Light \\Light\\ (l[imac]t), n. [OE. light, liht, AS. le['o]ht;\n"
         "   akin to OS. lioht.]\n"
         "   1. That agent, force, or action in nature by the operation\n"
         "      of which upon the organs of sight, objects are rendered\n"
         "      visible or luminous.\n"
         "      [1913 Webster]\n\n"},
    };
}
