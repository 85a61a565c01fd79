#include <cstdlib>
#include <string>

#include "content/Utils.h"
#include "engine/render/Offscreen.h"
#include "menus/DivisionChild.h"
#include "menus/DivisionsController.h"
#include "menus/NextUp.h"
#include "menus/SnapScrollRect.h"
#include "progress/Prefs.h"
#include "tests/menus/MenuFixture.h"
#include "ui/NextUpMark.h"

// Where a finished verse's Next lands on a list, the chapter or book to play next is marked,
// pulsing and in view, one tap away.
class NextUpTest : public MenuFixture {
  protected:
    // With VELMORA_SHOT_DIR set, writes the screen as it stands as a PNG to look at.
    static void SaveShot(const std::string& name) {
        const char* dir = std::getenv("VELMORA_SHOT_DIR");
        if (!dir) return;
        engine::Offscreen target;
        ASSERT_TRUE(target.ok());
        target.Draw();
        EXPECT_TRUE(target.SavePng(std::string(dir) + "/" + name));
    }
    // Finishes a level in a mode and presses Next through its pages.
    std::string FinishAndNext(ModeType mode, int32_t w, int32_t s, int32_t l) {
        SetMode(mode);
        GameState::currentWorld = w;
        GameState::currentSubWorld = s;
        GameState::currentLevel = l;
        Load("PreviewVerse");
        for (int i = 0; i < 3 && Scene() == "PreviewVerse"; ++i) Tap("NextButton");
        return Scene();
    }
    // The worlds whose book button carries the mark.
    std::vector<int32_t> MarkedBooks() {
        std::vector<int32_t> out;
        for (DivisionChild* c : All<DivisionChild>()) {
            if (c->gameObject()->GetComponent<NextUpMark>()) out.push_back(c->world);
        }
        return out;
    }
    // The chapter rows carrying the mark.
    std::vector<std::string> MarkedChapters() {
        std::vector<std::string> out;
        for (NextUpMark* m : All<NextUpMark>()) out.push_back(m->gameObject()->name());
        return out;
    }
};

TEST_F(NextUpTest, AChaptersEndMarksTheNextChapter) {
    EXPECT_EQ(FinishAndNext(ModeType::CLASSIC, 1, 0, Zenivo::Utils::GetNumLevels(1, 0) - 1),
              "SelectSubworld");
    EXPECT_EQ(MarkedChapters(), std::vector<std::string>{"Chapter_1"});
    // It pulses.
    engine::GameObject* row = engine::GameObject::Find("Chapter_1");
    ASSERT_NE(row, nullptr);
    float least = 10, most = 0;
    for (int i = 0; i < 90; ++i) {
        driver.Step();
        least = std::min(least, row->localScale().x);
        most = std::max(most, row->localScale().x);
    }
    EXPECT_LT(least, 1.01f);
    EXPECT_GT(most, 1.04f);
    SaveShot("next-chapter.png");
    // Shown once: the list opened again has no mark.
    Load("SelectSubworld");
    EXPECT_TRUE(MarkedChapters().empty());
}

TEST_F(NextUpTest, TheIntroductionsAndABooksEndMarkTheNextBookOnItsDivisionsPage) {
    const struct {
        const char* what;
        ModeType mode;
        int32_t w, s, l;
        int32_t next;
    } cases[] = {
        {"the Introduction", ModeType::CLASSIC, 0, Zenivo::Utils::GetNumSubworlds(0) - 1,
         Zenivo::Utils::GetNumLevels(0, Zenivo::Utils::GetNumSubworlds(0) - 1) - 1, 1},
        {"Genesis", ModeType::CLASSIC, 1, Zenivo::Utils::GetNumSubworlds(1) - 1,
         Zenivo::Utils::GetNumLevels(1, Zenivo::Utils::GetNumSubworlds(1) - 1) - 1, 2},
        // John 11 is this pack's whole John; the book mode goes on to the next book with verses
        // (1 Thessalonians here).
        {"John in the book mode", ModeType::BOOK, 43, 10, 0, 52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Prefer another page first, so the mark has to bring its own.
        Prefs::lastDivisionSelected = 3;
        EXPECT_EQ(FinishAndNext(c.mode, c.w, c.s, c.l), "SelectWorld");
        EXPECT_EQ(MarkedBooks(), std::vector<int32_t>{c.next});
        DivisionChild* marked = nullptr;
        for (DivisionChild* child : All<DivisionChild>()) {
            if (child->world == c.next) marked = child;
        }
        ASSERT_NE(marked, nullptr);
        // Its division's page is the one on screen.
        driver.StepSeconds(1.0f);
        const float x = marked->gameObject()->position().x * 100;
        EXPECT_LT(std::abs(x), 360) << "the marked book is on the page shown";
        SaveShot(std::string("next-book-") + std::to_string(c.next) + ".png");
    }
}

TEST_F(NextUpTest, NothingIsMarkedWhereNextStartsAVerse) {
    EXPECT_EQ(FinishAndNext(ModeType::CLASSIC, 1, 0, 0), "MainEx");
    EXPECT_FALSE(NextUp::TakeBook().has_value());
    EXPECT_FALSE(NextUp::TakeChapter(1).has_value());
}
