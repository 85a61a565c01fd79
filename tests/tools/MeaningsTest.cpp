/*
 * Checks how a word of a verse gets its meaning, step by step and then through a whole pack.
 * ArchaicForms proposes headwords for an old form, DictdDictionary fetches their entries,
 * GcideEntry turns the markup into senses that fit a limit, and MeaningFinder joins these into one
 * answer. The later tests build packs with a fixture dictionary and read the meanings back through
 * Meanings. Those lookups without an opened pack need Use() first, while All and FindKey are given
 * the pack to read.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/Meanings.h"
#include "content/WordMeaningBlock.h"
#include "engine/storage/ResourcePack.h"
#include "tests/support/FixtureDictionary.h"
#include "tests/support/FixturePack.h"
#include "tools/levels/ArchaicForms.h"
#include "tools/levels/DictdDictionary.h"
#include "tools/levels/GcideEntry.h"
#include "tools/levels/LevelPackBuilder.h"
#include "tools/levels/MeaningFinder.h"

namespace {

// The first candidate of a word that a dictionary with these headwords holds, as the finder
// tries them. The set holds the traps a careless rule falls into (pas, putt, ad, leade).
std::string FirstHeadword(const std::string& word) {
    // Both the right headwords and the wrong ones are here, so the order of the candidates
    // decides. For "putteth", "put" has to come before "putt", although both are held.
    static const std::set<std::string> headwords = {
        "make", "lead",  "set",  "putt", "put",  "fall",  "add",   "ad",     "pass",
        "pas",  "cry",   "know", "love", "walk", "speak", "beget", "wit",    "have",
        "see",  "go",    "say",  "show", "do",   "be",    "come",  "create", "water",
        "city", "bless", "give", "die",  "thou", "you",   "gave"};
    // The first candidate found wins and later ones are not looked at, as a better match further
    // down would be of no use to the finder.
    for (const std::string& candidate : ArchaicForms::Candidates(word)) {
        if (headwords.count(candidate)) return candidate;
    }
    // The empty string stands for no headword, which the cases for "god" and "glass" expect.
    return "";
}

// One row of the table: a form as the verses have it and the headword it must reach, empty when it
// must reach none.
struct FormCase {
    const char* word;
    const char* headword;
};

class ArchaicFormRules : public testing::TestWithParam<FormCase> {};

// Runs once for each row. The left side is a std::string, so the comparison is by content and not
// by pointer.
TEST_P(ArchaicFormRules, MapToTheirHeadword) {
    EXPECT_EQ(FirstHeadword(GetParam().word), GetParam().headword) << GetParam().word;
}

// A rule that changes the order of candidates can break a row far from the one it was meant for.
// "crieth" needs its i turned back into y, while "diest" needs "di" to become "die". "gavest" must
// give "give" although "gave" is a headword too, so the table has to come before the endings.
// "god" must not lose its d and become "go".
INSTANTIATE_TEST_SUITE_P(
    Table, ArchaicFormRules,
    testing::Values(
        // -eth and -est: a silent e, a plain stem, a doubled consonant, y read as i
        FormCase{"maketh", "make"}, FormCase{"leadeth", "lead"}, FormCase{"setteth", "set"},
        FormCase{"putteth", "put"}, FormCase{"falleth", "fall"}, FormCase{"passeth", "pass"},
        FormCase{"addeth", "add"}, FormCase{"crieth", "cry"}, FormCase{"seeth", "see"},
        FormCase{"goeth", "go"}, FormCase{"knowest", "know"}, FormCase{"comest", "come"},
        FormCase{"diest", "die"},
        // -edst
        FormCase{"lovedst", "love"}, FormCase{"walkedst", "walk"},
        // irregular forms of the table
        FormCase{"begat", "beget"}, FormCase{"spake", "speak"}, FormCase{"wist", "wit"},
        FormCase{"hath", "have"}, FormCase{"hast", "have"}, FormCase{"saith", "say"},
        FormCase{"shewed", "show"}, FormCase{"doth", "do"}, FormCase{"art", "be"},
        FormCase{"thy", "thou"}, FormCase{"ye", "you"}, FormCase{"gavest", "give"},
        // plain English endings
        FormCase{"created", "create"}, FormCase{"waters", "water"}, FormCase{"cities", "city"},
        FormCase{"blessed", "bless"}, FormCase{"blesseth", "bless"},
        // nothing applies
        FormCase{"god", ""}, FormCase{"glass", ""}));

// Repeats would cost needless lookups, and the word itself is no candidate since the list is for
// other forms to try. The set drops repeats, so equal sizes prove there were none.
TEST(ArchaicForms, CandidatesNeverRepeatOrIncludeTheWord) {
    for (const char* word : {"setteth", "blessed", "waters", "crieth", "hath"}) {
        const std::vector<std::string> candidates = ArchaicForms::Candidates(word);
        EXPECT_EQ(std::set<std::string>(candidates.begin(), candidates.end()).size(),
                  candidates.size())
            << word;
        // The elements are strings, so std::count compares the text with the word and not the
        // pointers.
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), word), 0) << word;
    }
}

// Numbers in a dictd index are written in base 64 with the highest digit first, from A for 0 to /
// for 63. "MLRU" has the digits 12, 11, 17 and 20, which make 3191892. Valid digits never give a
// negative number, so -1 is free to report an empty text or a character outside the alphabet.
TEST(DictdDictionary, DecodesBase64Numbers) {
    EXPECT_EQ(DictdDictionary::DecodeNumber("A"), 0);
    EXPECT_EQ(DictdDictionary::DecodeNumber("B"), 1);
    EXPECT_EQ(DictdDictionary::DecodeNumber("/"), 63);
    EXPECT_EQ(DictdDictionary::DecodeNumber("BA"), 64);
    EXPECT_EQ(DictdDictionary::DecodeNumber("MLRU"), ((12 * 64 + 11) * 64 + 17) * 64 + 20);
    EXPECT_EQ(DictdDictionary::DecodeNumber(""), -1);
    EXPECT_EQ(DictdDictionary::DecodeNumber("A-B"), -1);
}

// Looks up by index headword, which need not be the word the entry begins with: "begat" leads to
// the text of Beget. One headword can have several entries, as "thee" has two, and an unknown one
// gives an empty list.
TEST(DictdDictionary, ReadsEntriesByHeadwordInAnyCase) {
    FixtureDictionary fixture;
    ASSERT_TRUE(fixture.Ok());
    DictdDictionary dictionary;
    ASSERT_TRUE(dictionary.Open(fixture.File())) << dictionary.Error();
    ASSERT_EQ(dictionary.Entries("BEGAT").size(), 1u);
    EXPECT_EQ(dictionary.Entries("begat")[0].substr(0, 5), "Beget");
    EXPECT_EQ(dictionary.Entries("thee").size(), 2u);
    EXPECT_TRUE(dictionary.Entries("zebra").empty());
    // Either file names the dictionary.
    DictdDictionary byIndex;
    EXPECT_TRUE(byIndex.Open(fixture.IndexFile())) << byIndex.Error();
    // The lookup ignores case in Has as it does in Entries.
    EXPECT_TRUE(byIndex.Has("Firmament"));
}

// A missing file and a malformed index line must both make Open return false with a message that
// says where the trouble is.
TEST(DictdDictionary, RefusesMissingAndMalformedFiles) {
    DictdDictionary missing;
    EXPECT_FALSE(missing.Open("/nonexistent/gcide.dict.dz"));
    EXPECT_NE(missing.Error().find("cannot open"), std::string::npos) << missing.Error();

    // The first line has no tabs and so no offset or size. The second is well formed, but its size
    // "/////" is 64^5 - 1, or 1073741823 bytes, far past the end of the small fixture.
    for (const std::string& line : {std::string("word only"), std::string("word\tB\t/////")}) {
        FixtureDictionary fixture(
            std::vector<FixtureDictionary::Entry>{{{"Word"}, "Word \\Word\\, n. A word.\n"}});
        ASSERT_TRUE(fixture.Ok());
        // The fixture has one headword and so one index line, which makes the appended line the
        // second. The temporary stream is closed before Open reads the file.
        std::ofstream(fixture.IndexFile(), std::ios::app) << line << "\n";
        DictdDictionary dictionary;
        EXPECT_FALSE(dictionary.Open(fixture.File())) << line;
        EXPECT_NE(dictionary.Error().find("fixture.index:2:"), std::string::npos)
            << dictionary.Error();
    }
}

// Follows two sample entries from markup to the text a player sees. Definition numbers the senses
// when it shows more than one, and drops the numbers when a single sense is left.
TEST(GcideEntry, ReadsSensesWithoutQuotationsTagsOrMarkup) {
    const auto entries = FixtureDictionary::SampleEntries();
    const GcideEntry beget = GcideEntry::Parse(entries[0].second);
    EXPECT_EQ(beget.headword, "beget");
    ASSERT_EQ(beget.senses.size(), 2u);
    EXPECT_EQ(beget.senses[0],
              "To procreate, as a father or sire; to generate; -- commonly said of the father.");
    EXPECT_EQ(beget.senses[1], "To get (with child.)");
    EXPECT_FALSE(beget.obsolete);
    EXPECT_EQ(beget.Definition(300),
              "1. To procreate, as a father or sire; to generate; -- commonly said of the father. "
              "2. To get (with child.)");

    const GcideEntry firmament = GcideEntry::Parse(entries[1].second);
    EXPECT_EQ(firmament.Definition(300),
              "1. Fixed foundation; established basis. 2. The region of the air; the sky or "
              "heavens.");
    // The first sense alone when the second does not fit.
    EXPECT_EQ(firmament.Definition(50), "Fixed foundation; established basis.");
    // Cut at a clause, never in the middle of one.
    EXPECT_EQ(firmament.Definition(20), "Fixed foundation.");
    // Not even the first clause fits into 12 characters, so the cut falls after a whole word and
    // the dots count towards the limit.
    EXPECT_EQ(firmament.Definition(12), "Fixed...");
}

// These marks steer the finder: obsolete entries can be passed over, and seeAlso and formOf name
// the headword that holds the real meaning. The indexes depend on the order of the sample entries.
TEST(GcideEntry, TellsObsoleteEntriesReferencesAndInflectedForms) {
    const auto entries = FixtureDictionary::SampleEntries();
    const GcideEntry verb = GcideEntry::Parse(entries[3].second);
    EXPECT_TRUE(verb.obsolete);
    EXPECT_EQ(verb.header, "v. i. To thrive; to prosper.");
    const GcideEntry pronoun = GcideEntry::Parse(entries[4].second);
    EXPECT_FALSE(pronoun.obsolete);
    EXPECT_EQ(pronoun.header, "pron. The objective case of thou. See Thou.");
    EXPECT_EQ(pronoun.seeAlso, "");  // it says more than "See"
    // The name is taken from "objective case of thou", so an inflected form is recognised even
    // where seeAlso stays empty.
    EXPECT_EQ(pronoun.formOf, "thou");
    const GcideEntry shew = GcideEntry::Parse(entries[8].second);
    // The reference is given in lower case, ready to be used as a headword.
    EXPECT_EQ(shew.seeAlso, "show");
}

// A piece of dictionary markup and the text that must be left of it.
struct PlainCase {
    const char* markup;
    const char* plain;
};

// Braces go but their text stays. A bracket that spells a letter becomes that letter, so "[ae]"
// gives "ae" and "[=a]" gives "a", while a bracket with a note is dropped whole. Brackets nest:
// stopping at the first closing one in the last case would leave part of the etymology behind.
// Runs of spaces and line breaks become one space, with none at the end.
TEST(GcideEntry, PlainTextOfMarkup) {
    for (const PlainCase& c : {
             PlainCase{"See {Firm}, v. & a.", "See Firm, v. & a."},
             PlainCase{"the [ae]on of C[ae]sar", "the aeon of Caesar"},
             PlainCase{"r[=a]ment and caf['e]", "rament and cafe"},
             PlainCase{"An article of dress. [R. or Obs.]", "An article of dress."},
             PlainCase{"a  run   of\n   spaces ", "a run of spaces"},
             PlainCase{"nested [AS. [thorn]e['o]n] groups", "nested groups"},
         }) {
        EXPECT_EQ(GcideEntry::Plain(c.markup), c.plain) << c.markup;
    }
}

// Runs the finder on its own, without a pack. It returns the word asked for and, apart from it,
// the headword its meaning belongs to, so the two differ for old forms.
TEST(MeaningFinder, ChoosesTheMainEntryFollowsReferencesAndAppliesTheRules) {
    FixtureDictionary fixture;
    ASSERT_TRUE(fixture.Ok());
    DictdDictionary dictionary;
    ASSERT_TRUE(dictionary.Open(fixture.File())) << dictionary.Error();
    const MeaningFinder finder(dictionary);

    // "begat" is a headword of the index itself, yet the answer names "beget", the word its entry
    // defines.
    auto begat = finder.Find("begat");
    ASSERT_TRUE(begat);
    EXPECT_EQ(begat->word, "begat");
    EXPECT_EQ(begat->headword, "beget");
    // "thee": the table's gloss, neither the obsolete verb nor the dictionary's pronoun entry.
    auto thee = finder.Find("thee");
    ASSERT_TRUE(thee);
    EXPECT_EQ(thee->meaning.rfind("You (one person, as the object)", 0), 0u) << thee->meaning;
    // "shew" says only "See Show": the meaning is show's.
    auto shew = finder.Find("shew");
    ASSERT_TRUE(shew);
    EXPECT_EQ(shew->headword, "show");
    EXPECT_EQ(shew->meaning, "To exhibit or present to view; to place in sight; to display.");
    // Not headwords of the fixture: through the table and the rules.
    for (const auto& [word, headword] : std::vector<std::pair<std::string, std::string>>{
             {"wist", "wit"}, {"hath", "have"}, {"saith", "say"}, {"sheweth", "show"}}) {
        // All four forms end at a headword other than themselves, so the test compares the
        // headword and leaves the wording of the meaning open.
        auto meaning = finder.Find(word);
        ASSERT_TRUE(meaning) << word;
        EXPECT_EQ(meaning->headword, headword) << word;
    }
    // No entry, no table row and no rule leads anywhere, so the result is empty and not a meaning
    // without text.
    EXPECT_FALSE(finder.Find("zebra"));
    // Only the first sense fits: it stands alone, unnumbered.
    auto day = finder.Find("day");
    ASSERT_TRUE(day);
    EXPECT_LE(day->meaning.size(), WordMeaning::MAX_LENGTH);
    EXPECT_EQ(day->meaning.rfind("The time of light", 0), 0u) << day->meaning;
}

// Verses shared by the pack tests below. They must stay in canonical order, as the builder refuses
// a verse that is out of order. Between them they hold the words looked up later, such as "begat",
// "raiment" and "wist"; the "Thee" at the end was added to the verse to bring that word in.
const std::vector<std::string> VERSES = {
    "Ge1:6 And God said, Let there be a firmament in the midst of the waters, and let it divide "
    "the waters from the waters.",
    "Ge5:3 And Adam lived an hundred and thirty years, and begat a son in his own likeness, "
    "after his image; and called his name Seth:",
    "Mat6:28 And why take ye thought for raiment? Consider the lilies of the field, how they "
    "grow; they toil not, neither do they spin:",
    "Luke2:49 And he said unto them, How is it that ye sought me? wist ye not that I must be "
    "about my Father's business?",
    "John14:9 Jesus saith unto him, Have I been so long time with you, and yet hast thou not "
    "known me, Philip? he that hath seen me hath seen the Father; and how sayest thou then, Shew "
    "us the Father?",
    "Rev3:20 Behold, I stand at the door, and knock: if any man hear my voice, and open the "
    "door, I will come in to him, and will sup with him, and he with me.",
    "Rev22:21 The grace of our Lord Jesus Christ be with you all. Amen. Thee.",
};

// Builds a pack with the fixture dictionary and reads it in two ways: word by word as the game
// does, then as a whole through the opened file.
TEST(LevelPackBuilder, StoresTheMeaningsOfTheVerseWordsInTheirOwnFamily) {
    FixtureDictionary dictionary;
    ASSERT_TRUE(dictionary.Ok());
    FixturePack pack(VERSES, FixturePack::SampleDictionary(), dictionary.File());
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    for (const char* word :
         {"begat", "firmament", "raiment", "thee", "hath", "saith", "shew", "wist"}) {
        // The word comes back as it was asked for, even where its meaning belongs to another
        // headword.
        auto meaning = Meanings::Find(word);
        ASSERT_TRUE(meaning) << word;
        EXPECT_EQ(meaning->word, word);
        EXPECT_FALSE(meaning->meaning.empty()) << word;
    }
    // A capital at the start of a sentence must not hide the word, so the lookup ignores case.
    EXPECT_EQ(Meanings::Find("Wist")->headword, "wit");
    EXPECT_EQ(Meanings::Find("LORD's"), std::nullopt);  // no entry for lord in the fixture
    // Adam stands in the verses, but being a verse word does not promise a meaning: the lookup has
    // to come back empty.
    EXPECT_FALSE(Meanings::Find("adam"));

    auto opened = engine::ResourcePack::Open(pack.File());
    ASSERT_TRUE(opened);
    const std::vector<WordMeaning> all = Meanings::All(*opened);
    // At least the eight words checked above are there; other verse words may have meanings too,
    // so the exact number is left open.
    EXPECT_GE(all.size(), 8u);
    for (const WordMeaning& meaning : all) {
        EXPECT_LE(meaning.meaning.size(), WordMeaning::MAX_LENGTH) << meaning.word;
    }
    // Stored in blocks, none as a record of its own.
    size_t blocks = 0;
    // Looks at the record types, since reading through Meanings would not tell how the meanings
    // are stored. A single record of type WordMeaning would fail here.
    opened->ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        EXPECT_NE(record.type, WordMeaning::TYPE) << path;
        if (record.type == WordMeaningBlock::TYPE) ++blocks;
        return true;
    });
    EXPECT_GE(blocks, 1u);
}

// Every meaning the builder made reads back from the pack's blocks as it was made, and every
// lookup of a word of the verses answers as the builder's list says.
TEST(LevelPackBuilder, EveryMeaningReadsBackFromThePackAsBuilt) {
    // The builder inside FixturePack is out of reach, so the same sources are built a second time
    // by a builder whose lists can be compared with the pack.
    FixtureDictionary dictionary;
    ASSERT_TRUE(dictionary.Ok());
    FixturePack pack(VERSES, FixturePack::SampleDictionary(), dictionary.File());
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    LevelPackBuilder builder;
    // The dictionary must be named before Build, which makes the meanings.
    builder.SetDefinitions(dictionary.File());
    // The second pack goes into the folder of the first and is removed with it.
    const std::string again = pack.Folder() + "/again.pack";
    ASSERT_TRUE(builder.Build(pack.Folder() + "/kjv.txt", pack.Folder() + "/dict.txt", again))
        << builder.Error();
    auto opened = engine::ResourcePack::Open(again);
    ASSERT_TRUE(opened);
    const std::vector<WordMeaning>& built = builder.Meanings();
    ASSERT_GE(built.size(), 8u);
    const std::vector<WordMeaning> stored = Meanings::All(*opened);
    // The sizes must agree before the loop, which uses one index for both lists. Comparing by
    // index also requires the pack to keep the builder's order.
    ASSERT_EQ(stored.size(), built.size());
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(stored[i].word, built[i].word);
        EXPECT_EQ(stored[i].headword, built[i].headword) << built[i].word;
        EXPECT_EQ(stored[i].meaning, built[i].meaning) << built[i].word;
    }
    // The verse words include those without a meaning, so this also checks that a lookup does not
    // find something the builder never made.
    for (const std::string& word : builder.VerseWords()) {
        const auto made = std::find_if(built.begin(), built.end(),
                                       [&](const WordMeaning& m) { return m.word == word; });
        const auto found = Meanings::FindKey(*opened, word);
        // This has to be fatal: once it holds, a found word means that made points to an entry and
        // can be read below.
        ASSERT_EQ(found.has_value(), made != built.end()) << word;
        if (found) {
            EXPECT_EQ(found->meaning, made->meaning) << word;
        }
    }
}

// A sense, the most characters it may take and the text that must be shown.
struct ClipCase {
    const char* sense;
    size_t limit;
    const char* shown;
};

// Examples after "as," go even when the limit leaves room for them, and a semicolon or colon left
// at the end becomes a full stop. With a limit of 80, the semicolon inside the parentheses is
// passed over and the cut falls after the closing one, at 77 characters. With a limit of 40 there
// is no semicolon to use, so the cut falls at the last comma that fits, which gives 38 characters
// with the full stop.
TEST(GcideEntry, ClipsASenseAtAClauseAndDropsExamples) {
    for (const ClipCase& c : {
             ClipCase{"To aid; to assist; as, to help a man in his work; to help one to remember",
                      300, "To aid; to assist."},
             ClipCase{"Tender to the touch; painful; -- said of the body; as, a sore hand.", 300,
                      "Tender to the touch; painful; -- said of the body."},
             ClipCase{"To turn about a fixed point;", 300, "To turn about a fixed point."},
             ClipCase{"A limit, a bound, a goal:", 300, "A limit, a bound, a goal."},
             ClipCase{"First clause here; second clause runs on and on", 30, "First clause here."},
             ClipCase{"Short.", 300, "Short."},
             // Not inside parentheses, not after an abbreviation; a comma when nothing else fits.
             ClipCase{"a set piece of music, i.e. a sacred ode (accompanied with the voice; a "
                      "psalm); collectively, the book of the Psalms",
                      80, "a set piece of music, i.e. a sacred ode (accompanied with the voice; a "
                          "psalm)"},
             ClipCase{"with or together, i.e. by association, companionship, process, "
                      "resemblance",
                      40, "with or together, i.e. by association."},
         }) {
        EXPECT_EQ(GcideEntry::Clip(c.sense, c.limit), c.shown) << c.sense;
    }
}

// The fixes reach the pack, not only the finder: the table's forms, the King James sense of a
// word whose dictionary's main entry is another, and names.
TEST(LevelPackBuilder, ArchaicFormsKjvSensesAndNamesThroughThePack) {
    // The entries are set up to mislead. "Art" is a noun here, the first entry under "Ass" is
    // about a butt, "Slew" leads to a nautical verb and "Moses" is a boat. Taking the first entry
    // found under the word itself would give a wrong meaning in all four cases.
    FixtureDictionary dictionary({
        {{"Art"}, "Art \\Art\\, n.\n   The employment of means to accomplish some desired end.\n"},
        {{"Be"}, "Be \\Be\\, v. i.\n   1. To exist actually; to have existence.\n   2. To "
                 "take place; to happen.\n"},
        {{"Ass"}, "Butt \\Butt\\, n.\n   1. A limit; a bound; a goal.\n   2. The larger end of "
                  "anything.\n   3. A mark to be shot at.\n"},
        {{"Ass"}, "Ass \\Ass\\, n.\n   1. (Zool.) A quadruped of the genus Equus, smaller than "
                  "the horse.\n   2. A dull, heavy, stupid fellow.\n"},
        {{"Moses"}, "Moses \\Mo\"ses\\, n.\n   A large flatboat, used in the West Indies.\n"},
        {{"Slew"}, "Slue \\Slue\\, v. t.\n   1. (Naut.) To turn about a fixed point;\n"},
        {{"Slay"}, "Slay \\Slay\\, v. t.\n   To put to death; to kill.\n"},
    });
    ASSERT_TRUE(dictionary.Ok());
    FixturePack pack({"Exo2:10 And she called his name Moses: and she said, thou art my son, "
                      "and Moses slew the ass.",
                      "Exo2:11 And the ass was there."},
                     FixturePack::SampleDictionary(), dictionary.File());
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    const auto art = Meanings::Find("art");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->headword, "be");
    EXPECT_EQ(art->meaning.find("employment"), std::string::npos) << art->meaning;
    // The phrase does not occur in the entries above, so it must come from the table's own gloss.
    EXPECT_NE(art->meaning.find("thou art"), std::string::npos) << art->meaning;
    const auto slew = Meanings::Find("slew");
    ASSERT_TRUE(slew);
    // The nautical sense is the only text that holds "Naut", so its absence shows that the entry
    // for Slue was passed over.
    EXPECT_EQ(slew->meaning.find("Naut"), std::string::npos) << slew->meaning;
    const auto ass = Meanings::Find("ass");
    ASSERT_TRUE(ass);
    // The order of entries under a headword does not decide: the one that defines the word itself
    // comes before the one that merely lists it.
    EXPECT_EQ(ass->meaning.rfind("1. (Zool.) A quadruped", 0), 0u) << ass->meaning;
    // The fixture has no entry for "thou", so a meaning can be found without one.
    EXPECT_TRUE(Meanings::Find("thou"));
    // Written only capitalised: a name, with no common-noun sense.
    EXPECT_FALSE(Meanings::Find("moses"));
}

struct CommonWordCase {
    const char* word;
    const char* holds;    // the meaning holds this
    const char* lacks;    // and not this
    const char* headword;
};

// The commonest words of the text through the pack: the word's own entry before one that only
// mentions it (Watch for "gold watch"), the form's table headword before a look-alike headword
// (eyes: an island), the King James sense first (may: not the month), our gloss where every
// entry misleads (even: level), and no punctuation left in front.
TEST(LevelPackBuilder, TheCommonestWordsShowTheirKingJamesSense) {
    // For "gold", "may" and "no" the misleading entry comes first, so taking the first one would
    // fail. "eyes" has an entry of its own that must lose to "eye". The entry for "were" has a
    // pronunciation and an etymology in front, whose removal could leave a stray full stop.
    FixtureDictionary dictionary({
        {{"Gold"}, "Watch \\Watch\\, n.\n   1. The act of watching.\n   2. A guard.\n   3. A "
                   "small timepiece.\n"},
        {{"Gold"}, "Gold \\Gold\\, n.\n   A metallic element, the most precious metal.\n"},
        {{"Eyes"}, "Ey \\Ey\\, n.\n   An island.\n"},
        {{"Eye"}, "Eye \\Eye\\, n.\n   The organ of sight or vision.\n"},
        {{"May"}, "May \\May\\, n.\n   1. The fifth month of the year.\n   2. The early part "
                  "of life.\n"},
        {{"May"}, "May \\May\\, v.\n   An auxiliary verb qualifying the meaning of another "
                  "verb, by expressing ability.\n"},
        {{"Even"}, "Even \\E\"ven\\, a.\n   1. Level, smooth.\n   2. Equable; calm.\n"},
        {{"No"}, "No \\No\\, n.\n   1. A refusal by use of the word no.\n   2. A negative vote.\n"},
        {{"No"}, "No \\No\\, a.\n   Not any; not one; none; as, we have no bread.\n"},
        {{"Were"}, "Were \\Were\\ (w[~e]r; 277). [AS. w[=ae]re.]\n   The imperfect plural of the "
                   "verb be.\n"},
    });
    ASSERT_TRUE(dictionary.Ok());
    // One verse holds all six words, since the builder looks for meanings of words in the verses.
    FixturePack pack({"Exo2:10 And they may see the gold with their eyes, even the gold that "
                      "were there, and no other."},
                     FixturePack::SampleDictionary(), dictionary.File());
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    // Both texts are matched with their case, so "Level" stands for the first sense of "even" as
    // the entry writes it. For "were", the full stop followed by a space would be the punctuation
    // left in front. The meaning of "no" also has to lose its example, so it ends after "none".
    for (const CommonWordCase& c : {
             CommonWordCase{"gold", "metallic element", "watching", "gold"},
             CommonWordCase{"eyes", "organ of sight", "island", "eye"},
             CommonWordCase{"may", "An auxiliary verb", "month", "may"},
             CommonWordCase{"even", "even the LORD", "Level", "even"},
             CommonWordCase{"were", "The imperfect plural", ". ", "were"},
             CommonWordCase{"no", "Not any; not one; none.", "refusal", "no"},
         }) {
        const auto meaning = Meanings::Find(c.word);
        ASSERT_TRUE(meaning) << c.word;
        EXPECT_NE(meaning->meaning.find(c.holds), std::string::npos) << c.word << ": "
                                                                      << meaning->meaning;
        EXPECT_EQ(meaning->meaning.find(c.lacks), std::string::npos) << c.word << ": "
                                                                     << meaning->meaning;
        EXPECT_EQ(meaning->headword, c.headword) << c.word;
    }
}

// The dictionary is optional: without one the build succeeds, lookups find nothing, and the pack
// holds no record of either type, not even an empty block.
TEST(LevelPackBuilder, WithoutADictionaryThePackHoldsNoMeanings) {
    FixturePack pack(VERSES);
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    EXPECT_FALSE(Meanings::Find("begat"));
    auto opened = engine::ResourcePack::Open(pack.File());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(Meanings::All(*opened).empty());
    opened->ForEach([&](const std::string& path, const engine::ResourcePack::Record& record) {
        EXPECT_NE(record.type, WordMeaning::TYPE) << path;
        EXPECT_NE(record.type, WordMeaningBlock::TYPE) << path;
        return true;
    });
}

// A dictionary that was named but cannot be opened is an error, unlike one that was not named at
// all. Otherwise a mistyped path would give a pack that lacks its meanings without a word.
TEST(LevelPackBuilder, AMissingDictionaryFailsTheBuild) {
    FixturePack pack(VERSES, FixturePack::SampleDictionary(), "/nonexistent/gcide.dict.dz");
    EXPECT_FALSE(pack.Ok());
    // The message must name the file, since the builder reads several sources.
    EXPECT_NE(pack.Error().find("gcide.dict"), std::string::npos) << pack.Error();
}

}  // namespace
