/*
 * Checks how a word of the verse text gets its Hebrew or Greek original, from single parsers up to
 * a finished pack. The early tests feed literal markup to StrongsEntry and SwordBible and
 * hand-made word lists to VerseAligner, so they need nothing installed. The last two build packs
 * through FixturePack and call Use() before asking Originals, because ForWord is given no pack of
 * its own. The test that needs the real modules skips itself when their folder is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Originals.h"
#include "engine/storage/ResourcePack.h"
#include "tests/support/FixturePack.h"
#include "tools/levels/StrongsEntry.h"
#include "tools/levels/SwordBible.h"
#include "tools/levels/VerseAligner.h"

namespace {

// Serves both as the folder probed for mods.d and as the folder given to the builder, so the skip
// and the build look in the same place.
constexpr const char* SWORD = "/usr/share/sword";

// The two dictionaries lay out the same facts differently. The Hebrew entry has its derivation as
// plain text up to the first semicolon and its renderings after ": -"; the Greek one wraps the
// derivation in an orig element, puts the renderings after ":--" and adds a second orth of type
// "writing" that must not replace the word.
TEST(StrongsEntry, ReadsHebrewAndGreekEntries) {
    const OriginalWord moses = StrongsEntry::Parse(
        "H4872",
        "<entryFree n=\"4872\"> <orth>משׁה</orth><lb/> <orth rend=\"bold\" type=\"trans\">môsheh"
        "</orth> <pron rend=\"italic\">mo-sheh'</pron><lb/> <def>From <ref target=\"StrongsHebrew:"
        "4871\">H4871</ref>; <hi rend=\"italic\">drawing</hi> out (of the {water}) that {is} <hi "
        "rend=\"italic\">rescued</hi>;<lb/> <hi rend=\"italic\">{Mosheh}</hi> the Israelitish <hi "
        "rend=\"bold\">lawgiver:</hi> - Moses.</def> </entryFree>");
    EXPECT_EQ(moses.word, "משׁה");
    EXPECT_EQ(moses.transliteration, "môsheh");
    EXPECT_EQ(moses.pronunciation, "mo-sheh'");
    // The comma a brace stands for moves past a closing parenthesis, so "(of the {water}) that
    // {is}" becomes "(of the water), that is,". The colon left after "lawgiver" goes too, since it
    // belongs to the break before the renderings.
    EXPECT_EQ(moses.definition, "drawing out (of the water), that is, rescued; Mosheh, the "
                                "Israelitish lawgiver");
    EXPECT_EQ(moses.renderings, "Moses");
    EXPECT_EQ(moses.Language(), "Hebrew");

    const OriginalWord kolyo = StrongsEntry::Parse(
        "G2967",
        "<entryFree n=\"02967\"> <orth>κωλύω</orth> <orth type=\"writing\">KWLU/W</orth> <orth "
        "rend=\"bold\" type=\"trans\">kōlýō</orth> <pron rend=\"italic\">ko-loo'-o</pron><lb/> "
        "<lb/> <def><orig>from the base of <ref target=\"StrongsGreek:2849\">G2849</ref>;</orig>"
        "<lb/> to estop, i.e. prevent (by word or act):--forbid, hinder, keep from, let, not "
        "suffer, withstand. </def> </entryFree>");
    EXPECT_EQ(kolyo.word, "κωλύω");
    EXPECT_EQ(kolyo.transliteration, "kōlýō");
    EXPECT_EQ(kolyo.definition, "to estop, i.e. prevent (by word or act)");
    // The full stop and the space that end the Greek entry are trimmed from the last rendering.
    EXPECT_EQ(kolyo.renderings, "forbid, hinder, keep from, let, not suffer, withstand");
    EXPECT_FALSE(StrongsEntry::Unrendered(kolyo));
    // A remark that English has no word for the original is not a list of renderings, so such an
    // entry counts as unrendered, while kolyo, with a real list, does not.
    EXPECT_TRUE(StrongsEntry::Unrendered({"H853", "את", "", "", "", "(As such unrepresented in "
                                                                     "English.)"}));
}

// One row of the table below: the loop wraps def in a minimal entry and compares the two texts
// parsed from it.
struct DefinitionCase {
    const char* def;  // the <def> element's content
    const char* definition;
    const char* renderings;
};

// The Hebrew dictionary's quirks: braces stand for the commas of the printed text, a "6" for a
// comma now and then, and a clause in parentheses opens a sense as often as it is a remark.
TEST(StrongsEntry, RestoresTheHebrewDictionarysPunctuation) {
    // The opening derivation is dropped, as in "A primitive root;" or "(Chaldee); corresponding to
    // H776;", yet "(absolutely)" stays because it opens a sense. In the first row "({-est}) first"
    // becomes "(-est), first", the comma again moving outside, and in the second "select6 feed"
    // becomes "select, feed".
    for (const DefinitionCase& c : {
             DefinitionCase{"From the same as <ref target=\"StrongsHebrew:7218\">H7218</ref>; the "
                            "<hi rend=\"italic\">{first}</hi> in {place} {time} order or rank "
                            "(specifically a <hi rend=\"italic\">firstfruit</hi>): - {beginning} "
                            "chief ({-est}) first ({-fruits} {part} {time}) principal thing.",
                            "the first, in place, time, order or rank (specifically a firstfruit)",
                            "beginning, chief (-est), first (-fruits, part, time), principal thing"},
             DefinitionCase{"A primitive root; (absolutely) to <hi rend=\"italic\">create</hi>; "
                            "(qualified) to <hi rend=\"italic\">cut</hi> down (a {wood}) <hi "
                            "rend=\"italic\">select</hi>6<lb/> feed: - {choose} create.",
                            "(absolutely) to create; (qualified) to cut down (a wood), select, feed",
                            "choose, create"},
             DefinitionCase{"(Chaldee); corresponding to <ref>H776</ref>; the <hi>earth</hi>: - "
                            "earth.",
                            "the earth", "earth"},
         }) {
        // The entry has no transliteration or pronunciation element, so the parser must also cope
        // with their absence. The number and the word are the same for each row, as only the
        // definition is under test.
        const OriginalWord entry = StrongsEntry::Parse(
            "H1", std::string("<entryFree n=\"1\"> <orth>אב</orth> <def>") + c.def +
                      "</def> </entryFree>");
        EXPECT_EQ(entry.definition, c.definition) << c.def;
        EXPECT_EQ(entry.renderings, c.renderings) << c.def;
    }
    // The raised letter of a transliteration stays inside its word.
    EXPECT_EQ(StrongsEntry::Plain("y<hi rend=\"super\">e</hi>hôvâh"), "yehôvâh");
}

// One verse gathers the awkward cases: a title with a tagged word of its own, a footnote, a divine
// name around a tagged word, a tag with two numbers and a possessive with a curly apostrophe.
TEST(SwordBible, ReadsTaggedWordsWithoutNotesOrTitles) {
    const auto words = SwordBible::ParseOsis(
        "<title type=\"psalm\">A <w lemma=\"strong:H4210\">Psalm</w></title><divineName><w "
        "lemma=\"strong:H3068\">LORD</w></divineName>, how are they <w lemma=\"strong:H7231 "
        "strong:H0853\">increased</w>!<note placement=\"foot\">Or, multiplied</note> <w "
        "lemma=\"strong:H6547\">Pharaoh’s</w> <milestone/>daughter");
    std::vector<std::string> texts;
    for (const auto& word : words) texts.push_back(word.text);
    // Words come out in lower case and without punctuation. The apostrophe splits "Pharaoh’s" into
    // "pharaoh" and "s", which is why eight words are expected.
    EXPECT_EQ(texts, (std::vector<std::string>{"lord", "how", "are", "they", "increased",
                                               "pharaoh", "s", "daughter"}));
    EXPECT_EQ(words[0].numbers, std::vector<std::string>{"H3068"});
    EXPECT_TRUE(words[1].numbers.empty());
    // A tag with several lemmas keeps them all in their order, and the padding zero goes: H0853
    // becomes H853, the form the dictionary numbers use.
    EXPECT_EQ(words[4].numbers, (std::vector<std::string>{"H7231", "H853"}));
    EXPECT_EQ(words[5].numbers, std::vector<std::string>{"H6547"});
    EXPECT_EQ(SwordBible::Number("strong:G02967"), "G2967");
    // A lemma of another scheme gives an empty string, not an error.
    EXPECT_EQ(SwordBible::Number("lemma.TR:x"), "");
}

// Open reports failure by its return value and leaves the reason in Error(), which has to name the
// folder it looked for.
TEST(SwordBible, RefusesAFolderWithoutTheModules) {
    SwordBible bible;
    EXPECT_FALSE(bible.Open("/nonexistent"));
    EXPECT_NE(bible.Error().find("mods.d"), std::string::npos) << bible.Error();
}

// The numbers hold one list for each word of ours. An empty list does not by itself mean
// unaligned: "how" meets an untagged "how" and is aligned without a number, so its row expects 0,
// while "was" has no partner and counts as 1.
struct AlignCase {
    const char* ours;
    std::vector<std::pair<std::string, std::vector<std::string>>> tagged;
    std::vector<std::vector<std::string>> numbers;
    size_t unaligned;
};

TEST(VerseAligner, MatchesWordsAcrossTheTwoEditions) {
    // When one word of ours covers two tagged ones, their numbers are merged without repeats:
    // "Baalgad" takes H1171 once from "baal" and "gad". When two of ours cover one, both take its
    // number, as "to" and "day" each get G4594.
    for (const AlignCase& c : std::vector<AlignCase>{
             // word for word; a word of ours only (an added word) stays unaligned
             {"was let hitherto", {{"let", {"G2967"}}, {"hitherto", {"G891"}}}, {{}, {"G2967"}, {"G891"}}, 1},
             // the tagged text's psalm title before the verse is skipped
             {"Lord how", {{"a", {}}, {"psalm", {"H4210"}}, {"lord", {"H3068"}}, {"how", {}}}, {{"H3068"}, {}}, 0},
             // joined here, split there, and the other way round
             {"to Baalgad", {{"to", {}}, {"baal", {"H1171"}}, {"gad", {"H1171"}}}, {{}, {"H1171"}}, 0},
             {"to day", {{"today", {"G4594"}}}, {{"G4594"}, {"G4594"}}, 0},
             // spelled another way
             {"the publick way", {{"the", {}}, {"public", {"G1"}}, {"way", {"G2"}}}, {{}, {"G1"}, {"G2"}}, 0},
         }) {
        std::vector<SwordBible::Word> tagged;
        for (const auto& [text, numbers] : c.tagged) tagged.push_back({text, numbers});
        // Our text goes through Words() first, so "Lord" can meet the lower-case "lord" of the
        // tagged side.
        const auto result = VerseAligner::Align(VerseAligner::Words(c.ours), tagged);
        EXPECT_EQ(result.numbers, c.numbers) << c.ours;
        EXPECT_EQ(result.unaligned, c.unaligned) << c.ours;
    }
}

// Books count from 1 and chapters from 0, so Matthew 19:14 is world 40, subWorld 18. The level is
// 0 in each row because the fixture gives each chapter a single verse.
struct VerseCase {
    const char* word;
    int32_t world, subWorld, level;
    const char* number;
    const char* holds;  // in the definition or the renderings
};

// The whole path: the real SWORD modules, the builder, the pack and the game's lookup.
TEST(OriginalsBuild, EachWordTakesTheOriginalOfItsOwnVerse) {
    // This must come before the build, since naming a folder without modules makes the build fail,
    // as the next test shows.
    if (!std::filesystem::exists(std::string(SWORD) + "/mods.d")) {
        GTEST_SKIP() << "the SWORD modules are not installed (scripts/setup)";
    }
    FixturePack pack(
        {"Ge1:6 And God said, Let there be a firmament in the midst of the waters, and let it "
         "divide the waters from the waters.",
         "Exo2:10 And the child grew, and she brought him unto Pharaoh's daughter, and he became "
         "her son. And she called his name Moses: and she said, Because I drew him out of the "
         "water.",
         "Mat19:14 But Jesus said, Suffer little children, and forbid them not, to come unto me: "
         "for of such is the kingdom of heaven.",
         "Rom1:13 Now I would not have you ignorant, brethren, that oftentimes I purposed to come "
         "unto you, (but was let hitherto,) that I might have some fruit among you also, even as "
         "among other Gentiles.",
         "1Cor13:4 Charity suffereth long, and is kind; charity envieth not; charity vaunteth not "
         "itself, is not puffed up,",
         "1Th4:15 For this we say unto you by the word of the Lord, that we which are alive and "
         "remain unto the coming of the Lord shall not prevent them which are asleep.",
         "2Th2:7 For the mystery of iniquity doth already work: only he who now letteth will let, "
         "until he be taken out of the way."},
        FixturePack::SampleDictionary(), "", SWORD);
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    // The rows favour words whose sense has shifted: "let" means hinder in Romans, while "Suffer"
    // in Matthew means let. Capitals in the query must make no difference.
    for (const VerseCase& c : {
             VerseCase{"let", 45, 0, 0, "G2967", "hinder"},
             VerseCase{"letteth", 53, 1, 0, "G2722", "hold"},
             VerseCase{"Suffer", 40, 18, 0, "G863", "let"},
             VerseCase{"prevent", 52, 3, 0, "G5348", "precede"},
             VerseCase{"Moses", 2, 1, 0, "H4872", "lawgiver"},
             VerseCase{"firmament", 1, 0, 0, "H7549", "expanse"},
             VerseCase{"Charity", 46, 12, 0, "G26", "love"},
             VerseCase{"God", 1, 0, 0, "H430", "God"},
         }) {
        const auto found = Originals::ForWord(c.world, c.subWorld, c.level, c.word);
        // Asserted, not merely expected, because the lines below read found[0].
        ASSERT_EQ(found.size(), 1u) << c.word;
        EXPECT_EQ(found[0].number, c.number) << c.word;
        // The two texts are joined because the telling word may stand in either one.
        EXPECT_NE((found[0].definition + " " + found[0].renderings).find(c.holds), std::string::npos)
            << c.word << ": " << found[0].definition << " / " << found[0].renderings;
        EXPECT_FALSE(found[0].word.empty()) << c.word;
    }
    // A word of grammar, and a word the verse does not tag, have none.
    EXPECT_TRUE(Originals::ForWord(1, 0, 0, "the").empty());
    EXPECT_TRUE(Originals::ForWord(1, 0, 0, "let").empty());
    EXPECT_TRUE(Originals::ForWord(1, 0, 0, "zebra").empty());
    // "let" renders a Greek word in Romans and none in 2 Thessalonians ("will let"): the one is
    // its usual, the other is stored with its level.
    auto opened = engine::ResourcePack::Open(pack.File());
    ASSERT_TRUE(opened);
    // This lookup goes by book and word, without a chapter or level, and takes the opened pack as
    // an argument.
    EXPECT_EQ(Originals::UsualNumbers(*opened, 45, "let"), std::vector<std::string>{"G2967"});
    EXPECT_TRUE(Originals::ForWord(53, 1, 0, "let").empty());
    EXPECT_TRUE(opened->Find(Originals::ALIGNMENT_PATH).has_value());
}

// Having no modules can mean two things. If no folder is named, the build succeeds and lookups
// find nothing; if a folder is named but absent, the build fails and the error gives its path.
TEST(OriginalsBuild, WithoutTheModulesThePackHoldsNone) {
    FixturePack pack({"Ge1:1 In the beginning God created the heaven and the earth."});
    ASSERT_TRUE(pack.Ok()) << pack.Error();
    pack.Use();
    EXPECT_TRUE(Originals::ForWord(1, 0, 0, "God").empty());
    FixturePack missing({"Ge1:1 In the beginning God created the heaven and the earth."},
                        FixturePack::SampleDictionary(), "", "/nonexistent");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("/nonexistent"), std::string::npos) << missing.Error();
}

}  // namespace
