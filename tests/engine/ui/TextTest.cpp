/*
 * Checks how labels find their fonts, measure and wrap text, read markup and map a point back to a
 * word. A test makes a label with the fixture's helper, changes its fields and then reads the
 * lines or preferred size, so a later change of text or size has to show in the next reading. Font
 * families are set through static calls on the font library, not on a label, so the tests that
 * swap a family set one again as their last step. The expected file names need the Garamond and
 * DejaVu fonts installed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/EngineTest.h"

using engine::FontFace;
using engine::FontLibrary;
using engine::GameObject;
using engine::TextAlign;
using engine::TextLayout;

namespace {

class TextTest : public EngineTest {
  protected:
    // Gives a label 400 high at font size 40. The rich variant is held through the plain Text
    // pointer, so tests read lines and sizes from both kinds in the same way.
    engine::Text* Label(const std::string& s, float width, bool rich = false) {
        auto* o = GameObject::Create("label");
        o->SetSize({width, 400});
        engine::Text* t =
            rich ? o->AddComponent<engine::RichText>() : o->AddComponent<engine::Text>();
        t->text = s;
        t->fontSize = 40;
        return t;
    }
};

TEST_F(TextTest, BothFacesResolveToInstalledFontFiles) {
    for (FontFace f : {FontFace::Serif, FontFace::Sans}) {
        for (bool bold : {false, true}) {
            std::string path = FontLibrary::FilePath(f, bold);
            EXPECT_FALSE(path.empty());
            // The path is printed on failure, which tells a file that would not open from a family
            // that was resolved wrongly.
            EXPECT_NE(FontLibrary::Font(f, bold, 24), nullptr) << path;
        }
    }
    EXPECT_NE(FontLibrary::FilePath(FontFace::Serif, false).find("Garamond"), std::string::npos);
    EXPECT_NE(FontLibrary::FilePath(FontFace::Sans, true).find("DejaVuSans-Bold"),
              std::string::npos);
}

TEST_F(TextTest, PreferredWidthComesFromTheFontAndScalesWithSize) {
    engine::Text* t = Label("WWWW", 1000);
    float wide = t->PreferredWidth();
    t->text = "iiii";
    float narrow = t->PreferredWidth();
    // Equal character counts with very different widths: an estimate from the number of letters
    // would fail here.
    EXPECT_GT(wide, narrow * 2);
    t->text = "WWWW";
    t->fontSize = 80;
    // From size 40 to 80 the width should double; the 5 percent leaves room for widths that do not
    // scale exactly.
    EXPECT_NEAR(t->PreferredWidth(), wide * 2, wide * 0.05f);
    t->bold = true;
    EXPECT_GT(t->PreferredWidth(), wide * 2 * 0.99f);
    // Empty text has no height either, not the height of one blank line.
    t->text = "";
    EXPECT_EQ(t->PreferredWidth(), 0);
    EXPECT_EQ(t->PreferredHeight(), 0);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidthAndKeepsTheIndent) {
    std::string verse = "     In the beginning God created the heaven and the earth.";
    engine::Text* t = Label(verse, 300);
    const auto& lines = t->Lines();
    ASSERT_GT(lines.size(), 2u);
    for (auto& l : lines) EXPECT_LE(l.width, 300.0f) << l.text;
    EXPECT_EQ(lines[0].text.rfind("     In", 0), 0u);  // the indent stays
    // Joining with one space must give back the verse, so a wrap drops just the space it breaks at
    // and loses nothing else, the five leading spaces included.
    std::string joined;
    for (auto& l : lines) joined += (joined.empty() ? "" : " ") + l.text;
    EXPECT_EQ(joined, verse);
    float lh = TextLayout::LineHeight(t->Style());
    EXPECT_FLOAT_EQ(t->PreferredHeight(), lh * lines.size());
    EXPECT_GT(t->PreferredWidth(), 300);  // unwrapped width

    // No wrap: one line per paragraph.
    t->wrap = false;
    EXPECT_EQ(t->Lines().size(), 1u);
    // The blank paragraph between the two newlines keeps a line of its own, hence three.
    t->text = "a\n\nb";
    EXPECT_EQ(t->Lines().size(), 3u);
}

TEST_F(TextTest, AWordWiderThanTheLineBreaksBetweenCharacters) {
    engine::Text* t = Label("Mahershalalhashbaz", 120);
    const auto& lines = t->Lines();
    ASSERT_GT(lines.size(), 1u);
    // Joined with no separator this time: a break inside a word adds no hyphen and drops no
    // letter.
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(l.width, 120.0f);
        joined += l.text;
    }
    EXPECT_EQ(joined, "Mahershalalhashbaz");
}

TEST_F(TextTest, RichTextAlignmentTagsSetTheAlignmentOfTheirLines) {
    struct Case {
        std::string markup;
        std::vector<std::string> texts;
        std::vector<TextAlign> aligns;
    };
    // The blank line takes the alignment in force where it stands: Center inside the tag in the
    // first case, Left outside any tag in the second. The last two show that <br> breaks a line,
    // an unknown tag stays as text, and tag names and values may be in capitals or quoted.
    std::vector<Case> cases = {
        {"<align=center>Word\n\n</align><align=right>-Introduction</align>",
         {"Word", "", "-Introduction"},
         {TextAlign::Center, TextAlign::Center, TextAlign::Right}},
        {"     Body\n\n<align=right>-Gen 1:1, King James (KJV)</align>",
         {"     Body", "", "-Gen 1:1, King James (KJV)"},
         {TextAlign::Left, TextAlign::Left, TextAlign::Right}},
        {"a<br>b <unknown> c", {"a", "b <unknown> c"}, {TextAlign::Left, TextAlign::Left}},
        {"<ALIGN=\"Center\">x</align>\ny", {"x", "y"}, {TextAlign::Center, TextAlign::Left}},
    };
    for (auto& c : cases) {
        // At 2000 wide nothing here wraps, so the line count is the paragraph count.
        engine::Text* t = Label(c.markup, 2000, true);
        const auto& lines = t->Lines();
        ASSERT_EQ(lines.size(), c.texts.size()) << c.markup;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.texts[i]) << c.markup;
            EXPECT_EQ(lines[i].align, c.aligns[i]) << c.markup << " line " << i;
        }
    }
    // A plain label shows tags as written.
    engine::Text* plain = Label("<align=right>x</align>", 2000);
    EXPECT_EQ(plain->Lines()[0].text, "<align=right>x</align>");
}

TEST_F(TextTest, SmallCapsTagsSetTheParagraphsThatStartInsideThemInTheSmallCapsFace) {
    // A small-caps family unlike the serif, so a measure in the wrong face shows.
    FontLibrary::SetFamilies(FontFace::SmallCaps, {"DejaVu Sans"});
    engine::Text* t = Label("Verse words here\n\n<align=right><smallcaps>\u2014 John 11:35, "
                            "King James Version</smallcaps></align>\nafter",
                            420, true);
    t->font = FontFace::Serif;
    const auto& lines = t->Lines();
    // Verse, blank line, at least two lines of the wrapped reference, then "after": five or more.
    // The loop below starts at 2 and stops before the last line to cover just the reference.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].face, FontFace::Serif);
    EXPECT_EQ(lines.back().text, "after");
    EXPECT_EQ(lines.back().face, FontFace::Serif);
    // The reference wraps, every line of it in small capitals, each measured in that face and
    // within the width.
    for (size_t i = 2; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].face, FontFace::SmallCaps) << lines[i].text;
        EXPECT_FLOAT_EQ(lines[i].width,
                        FontLibrary::TextWidth(FontFace::SmallCaps, false, 40, lines[i].text));
        EXPECT_LE(lines[i].width, 420.0f) << lines[i].text;
    }
    // A tap finds the words of a small-caps line where that face draws them.
    const engine::Vec2 origin = t->LineOrigin(2);
    // The width of the dash and space before "John", measured in the small-caps face. The tap goes
    // 10 to the right of that and 20 below the line's origin, which lands inside the word.
    const float before = FontLibrary::TextWidth(FontFace::SmallCaps, false, 40,
                                                lines[2].text.substr(0, lines[2].text.find("John")));
    // Starts at a value no line can have, so the 2 below proves that WordAt wrote it.
    int line = -1;
    EXPECT_EQ(t->WordAt(t->gameObject()->TransformPoint({origin.x + before + 10, origin.y - 20}),
                        &line),
              "John");
    EXPECT_EQ(line, 2);
    FontLibrary::SetFamilies(FontFace::SmallCaps, {"EB Garamond"});
}

TEST_F(TextTest, RightAlignedLineEndsAtTheRectangleEdge) {
    engine::Text* t = Label("<align=right>end</align>", 500, true);
    {
        engine::Vec2 o = t->LineOrigin(0);
        // The label's local origin is its centre, so a width of 500 puts the right edge at 250.
        EXPECT_NEAR(o.x + t->Lines()[0].width, 250, 1e-3);
    }
}

TEST_F(TextTest, AMissingFamilyFallsBackWithALogLine) {
    FontLibrary::SetFamily(FontFace::Sans, "No Such Family Velmora");
    // Text must still have a width when the family is missing; the log line names the family that
    // was asked for.
    EXPECT_GT(FontLibrary::TextWidth(FontFace::Sans, false, 30, "Hello"), 0);
    EXPECT_TRUE(engine::Log::Contains("No Such Family Velmora"));
    FontLibrary::SetFamily(FontFace::Sans, "DejaVu Sans");
}

// A family list takes the first installed family, quietly.
TEST_F(TextTest, AFamilyListTakesTheFirstInstalledFamily) {
    engine::FontLibrary::SetFamilies(engine::FontFace::Sans,
                                     {"No Such Family Velmora", "DejaVu Sans"});
    EXPECT_NE(engine::FontLibrary::FilePath(engine::FontFace::Sans, false).find("DejaVuSans"),
              std::string::npos);
    // The missing first name is expected in a list, so it is not logged. This check needs a log
    // that does not still hold the line from the test before.
    EXPECT_FALSE(engine::Log::Contains("No Such Family Velmora"));
    engine::FontLibrary::SetFamily(engine::FontFace::Sans, "DejaVu Sans");
}

}  // namespace
