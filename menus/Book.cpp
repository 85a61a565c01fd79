/*
 * Builds the chapter list of one book and scrolls it to the chapter to look at next. Start settles
 * the world first, because the title, the rows and both scroll targets depend on it, and fills the
 * list before picking a row by index. The scrolling is left to a routine that waits for the end of
 * the frame.
 */
#include "menus/Book.h"

#include <algorithm>
#include <optional>

#include "content/GameState.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"
#include "menus/ModeController.h"
#include "menus/NextUp.h"
#include "menus/WorldItem.h"
#include "progress/Prefs.h"
#include "ui/NextUpMark.h"

// An entry's place is its world number, so moving one gives worlds the wrong title. Leaving one
// out still compiles and makes the last title empty.
const std::array<std::string_view, BOOK_COUNT> Book::names = {
    "Introduction",
    "Genesis",
    "Exodus",
    "Leviticus",
    "Numbers",
    "Deuteronomy",
    "Joshua",
    "Judges",
    "Ruth",
    "1 Samuel",
    "2 Samuel",
    "1 Kings",
    "2 Kings",
    "1 Chronicles",
    "2 Chronicles",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job",
    "Psalms",
    "Proverbs",
    "Ecclesiastes",
    "Song of Songs",
    "Isaiah",
    "Jeremiah",
    "Lamentations",
    "Ezekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadiah",
    "Jonah",
    "Micah",
    "Nahum",
    "Habakkuk",
    "Zephaniah",
    "Haggai",
    "Zechariah",
    "Malachi",
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galatians",
    "Ephesians",
    "Philippians",
    "Colossians",
    "1 Thessalonians",
    "2 Thessalonians",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelation",
};

std::string_view Book::DisplayName(int32_t world) {
    if (world < 0 || world >= BOOK_COUNT) return {};
    return names[world];
}

void Book::Start() {
    world = GameState::currentWorld;
    // The replacement goes into GameState as well, so that later readers of the current world
    // agree with the book on screen.
    if (world < 0 || world >= Zenivo::Utils::GetNumWorlds()) {
        engine::Log::Warning("Book: world " + std::to_string(world) +
                             " is not in the catalogue; showing the introduction");
        world = 0;
        GameState::currentWorld = 0;
    }
    if (nameText) {
        nameText->text = MenuText::Upper(DisplayName(world));
        MenuText::FitWidth(nameText, 36);
    }
    if (modeText) modeText->SetActive(ModeController::Current() != ModeType::CLASSIC);
    // The chapter a finished chapter's Next leads to: marked, pulsing and in view.
    const std::optional<int32_t> marked = NextUp::TakeChapter(world);
    Populate();
    // The mark is checked against the rows really built, since Populate can stop early or build
    // none. A mark without a row falls through to the classic case; in the other modes the list
    // then stays where it is.
    if (marked && scTransform && *marked >= 0 && *marked < scTransform->childCount()) {
        scTransform->GetChild(*marked)->AddComponent<NextUpMark>();
        StartRoutine(ScrollToRow(*marked));
    } else if (ModeController::Current() == ModeType::CLASSIC) {
        StartRoutine(ScrollToRow(Prefs::GetUnlockedSubworldAndLevel(world).first));
    }
}

engine::Routine Book::ScrollToRow(int32_t current) {
    co_await engine::Routine::EndOfFrame();
    if (!scTransform || !scrollRect) co_return;
    // The first row already stands at the top, and an index past the last row has nothing to
    // scroll to.
    if (current <= 0 || current >= scTransform->childCount()) co_return;
    // Places the rows now, so that the position read next is the row's place in the grid.
    if (auto* grid = scTransform->GetComponent<engine::GridLayout>()) grid->Apply();
    float y = scTransform->GetChild(current)->localPosition().y;
    float h = scrollRect->gameObject()->size().y;
    float range = scTransform->size().y - h;
    // Content no taller than the view cannot scroll, and a range of 0 would divide by zero below.
    if (range <= 0) co_return;
    // Distance scrolled down from the top that puts the chapter in progress in the middle.
    float offset = std::clamp(-0.5f * h - y, 0.0f, range);
    // 1 is the top and 0 the bottom. With a view of 800, content of 2000 and a row at y -1000, the
    // range is 1200 and the offset 600, giving 0.5. A row at -300 gives -100, which is clamped to
    // 0 and so keeps the top.
    scrollRect->SetVerticalNormalizedPosition(1.0f - offset / range);
}

void Book::Populate() {
    if (!scTransform || !bookChildRef) return;
    int32_t chapters = Zenivo::Utils::GetNumSubworlds(world);
    for (int32_t i = 0; i < chapters; ++i) {
        engine::GameObject* row = bookChildRef.Instantiate(scTransform);
        if (!row) break;
        row->SetName("Chapter_" + std::to_string(i));
        if (i == chapters - 1) {
            if (auto* item = row->GetComponent<WorldItem>()) item->ActivateBottomLine();
        }
    }
}
