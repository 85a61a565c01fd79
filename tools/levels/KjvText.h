#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// The King James text as Debian's bible program prints it: one verse a line, the program's book
// name, chapter:verse, a space and the verse ("Ge1:1 In the beginning ..."). The program's 66
// book names map, in their order, to worlds 1 to 66. Books must come in canonical order, and
// within a book chapters and verses in ascending order; gaps are allowed (fixtures use them).
class KjvText {
  public:
    // One verse of the text.
    struct Verse {
        int32_t world = 0;
        int32_t chapter = 0;  // 1-based
        int32_t verse = 0;    // 1-based
        std::string text;     // the verse's own words, without the reference
    };

    // Reads every line of the stream; name is used in messages. False on the first bad line,
    // with Error() naming the file and the line.
    bool Read(std::istream& in, const std::string& name);
    // The verses read so far, in text order.
    const std::vector<Verse>& Verses() const { return verses; }
    // The words (lower case, ASCII letters) that the text writes only with a capital letter,
    // sorted: its names ("moses", "job", "dan"); a word it also writes in lower case anywhere
    // ("god", "lord", "let") is none, and so is one it writes only in capitals ("KING OF KINGS").
    std::vector<std::string> Names() const { return NamesOf(verses); }
    // The same for any verses' words.
    static std::vector<std::string> NamesOf(const std::vector<Verse>& verses);
    // What went wrong ("file:line: ...").
    const std::string& Error() const { return error; }

    // The world of one of the program's book names ("Ge" gives 1, "Rev" 66), or -1.
    static int32_t WorldOf(std::string_view bookName);
    // The program's book name of a world 1 to 66 ("Psa" for 19); empty otherwise.
    static std::string_view BookNameOf(int32_t world);
    // A verse in the game's reference form: "Gen 1:1 In the beginning ...".
    static std::string VerseLine(const Verse& verse);

  private:
    bool Fail(const std::string& name, size_t line, const std::string& why);

    std::vector<Verse> verses;
    std::string error;
};
