#pragma once

#include <string>
#include <vector>

// A small level pack for tests, built by the real level builder from a few verse lines into a
// fresh temporary folder that is removed again with the object.
//
//   FixturePack pack;               // the sample verses and dictionary below
//   ASSERT_TRUE(pack.Ok()) << pack.Error();
//   pack.Use();                     // the game now reads this pack (Zenivo::Utils, Resources)
//
// Verse lines take the form the bible program prints: "Ge1:1 In the beginning ...", books
// named as that program names them ("Psa", "John", "1Th"), in canonical order.
class FixturePack {
  public:
    // Builds the pack from the sample verses and the sample dictionary.
    FixturePack();
    // Builds the pack from the given verse lines and dictionary entries (one word each), with
    // the meanings of a dictd dictionary when definitions names one, and the original words of
    // the SWORD modules in the folder originals names.
    explicit FixturePack(const std::vector<std::string>& verseLines,
                         const std::vector<std::string>& dictionary = SampleDictionary(),
                         const std::string& definitions = "", const std::string& originals = "");
    FixturePack(const FixturePack&) = delete;
    FixturePack& operator=(const FixturePack&) = delete;
    ~FixturePack();

    // True when the pack was built.
    bool Ok() const { return ok; }
    // The builder's message when it was not.
    const std::string& Error() const { return error; }
    // The pack file.
    const std::string& File() const { return file; }
    // The temporary folder holding the pack and its sources.
    const std::string& Folder() const { return folder; }
    // Makes this pack the one the game reads from.
    void Use() const;

    // One pack of the sample verses shared by the whole test program (built on first use,
    // removed at exit); Sample().Use() is the quickest way to give a test the sample content.
    static const FixturePack& Sample();

    // Genesis 1:1-5, Psalm 23:1-3, John 11:35-36 and 1 Thessalonians 5:16-18 as the bible
    // program prints them. They build 13 levels: 2 in the introduction, 5 in Genesis 1
    // (world 1, subworld 0), 3 in Psalm 23 (world 19, subworld 22; subworlds 0-21 hold none),
    // 1 in John 11 (world 43, subworld 10: verses 35 and 36 together) and 2 in 1 Thessalonians
    // 5 (world 52, subworld 4: verses 16 and 17 together, then verse 18).
    static std::vector<std::string> SampleVerses();
    // A few dictionary entries, some of which the pack leaves out (capitals, apostrophes,
    // letters beyond a-z, lengths outside 2-7). Kept: an at dog god earth light zebra heaven
    // quartz jumping; of these god, earth, light and heaven are also hidden words of the
    // sample verses (so in "Database/bible/n"), the others are dictionary words only.
    static std::vector<std::string> SampleDictionary();

  private:
    std::string folder;
    std::string file;
    std::string error;
    bool ok = false;
};
