/*
 * Builds the state of the book screen from saved progress. Next styles the buttons, sizes the
 * pager, applies a pending next book and only then places the pager on its page; Update repeats
 * just the sizing. Page numbers come in two forms: the stored one counts the Introduction's page
 * as 0, while the pager's leaves that page out when the mode is not classic. PageOfDivision and
 * VisiblePages convert between them and must agree with the hiding of page 0 in
 * UpdateDivisionChildren.
 */
#include "menus/DivisionsController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "menus/Division.h"
#include "menus/DivisionChild.h"
#include "menus/MenuAds.h"
#include "menus/ModeController.h"
#include "menus/NextUp.h"
#include "menus/SnapScrollRect.h"
#include "progress/CUtils.h"
#include "progress/ContinuePoint.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "ui/NextUpMark.h"

namespace {

// A book's chapter progress: "n of m chapters".
std::string ChaptersLabel(int32_t done, int32_t chapters) {
    // Only the total decides the plural: "1 of 1 chapter", but "1 of 50 chapters".
    return std::to_string(done) + " of " + std::to_string(chapters) +
           (chapters == 1 ? " chapter" : " chapters");
}

}  // namespace

int32_t DivisionsController::PageOfDivision(int32_t storedDivision, bool classic) {
    // With the Introduction's page hidden the others move down by one, so stored division 3 is
    // page 2 in a random mode and page 3 in the classic mode.
    return classic ? storedDivision : storedDivision - 1;
}

int32_t DivisionsController::VisiblePages() const {
    if (!scrollContent) return 0;
    // The child count includes the hidden page, hence the subtraction: 9 children give 9 pages in
    // the classic mode and 8 in the others.
    int32_t pages = scrollContent->childCount();
    return ModeController::Current() == ModeType::CLASSIC ? pages : pages - 1;
}

void DivisionsController::Next() {
    UpdateDivisionChildren();
    UpdateUI();
    // The book a finished book's (or the Introduction's) Next leads to: marked, pulsing, and its
    // division's page the one shown.
    if (const std::optional<int32_t> book = NextUp::TakeBook(); book && scrollContent) {
        for (int p = 0; p < scrollContent->childCount(); ++p) {
            engine::GameObject* page = scrollContent->GetChild(p);
            for (DivisionChild* child : page->GetComponentsInChildren<DivisionChild>(true)) {
                if (child->world != *book) continue;
                child->gameObject()->AddComponent<NextUpMark>();
                // Stored as the raw child index, the same numbering a button press stores, so the
                // SetPage call below can convert either. This has to happen before that call.
                Prefs::lastDivisionSelected = p;
            }
        }
    }
    if (snapScroll) {
        snapScroll->ManualAwake(VisiblePages());
        snapScroll->SetPage(PageOfDivision(Prefs::lastDivisionSelected,
                                           ModeController::Current() == ModeType::CLASSIC));
    }
    MenuAds::ShowBanner(SceneNames::SELECT_WORLD);
}

void DivisionsController::Update() {
    // Repeated each frame so that the pages follow a change in the width of mainUI.
    UpdateUI();
}

void DivisionsController::UpdateUI() {
    if (!mainUI || !scrollContent) return;
    float width = mainUI->size().x;
    engine::Vec2 size = scrollContent->size();
    // The width is one screen per visible page, 8 pages of 400 making 3200. At least one page is
    // kept, since VisiblePages can be 0 or less when there are no children. The height is left as
    // it is.
    scrollContent->SetSize({width * std::max(1, VisiblePages()), size.y});
    if (contentLayoutGroup) contentLayoutGroup->cellSize = {width, size.y};
}

void DivisionsController::UpdateDivisionChildren() {
    if (!scrollContent) return;
    std::vector<std::string> completed = Prefs::GetClassicWorldsCompleted();
    ModeType mode = ModeController::Current();
    auto* rp = RandomProgressController::instance();
    // The chapter file is read once for every book of the screen.
    std::vector<int32_t> chaptersDone;
    // Without the controller the list stays empty, and every book then counts 0 chapters done.
    if (rp && mode == ModeType::CHAPTER) chaptersDone = rp->GetDoneChaptersPerWorldInChapterMode();
    // The book holding the player's place: the classic farthest one, or a random mode's last.
    int32_t placeWorld = Prefs::unlockedWorld;
    if (mode == ModeType::CHAPTER || mode == ModeType::BOOK) {
        const std::optional<ContinuePoint::Verse> place = ContinuePoint::Place(mode);
        // No place gives -1, which matches no real book, so no rim is shown.
        placeWorld = place ? place->world : -1;
    }
    for (int p = 0; p < scrollContent->childCount(); ++p) {
        engine::GameObject* page = scrollContent->GetChild(p);
        for (DivisionChild* child : page->GetComponentsInChildren<DivisionChild>(true)) {
            int32_t w = child->world;
            std::string progress;
            switch (mode) {
                case ModeType::CLASSIC: {
                    // The finished list holds book numbers as text, so the number is converted for
                    // the search.
                    bool done = std::find(completed.begin(), completed.end(), std::to_string(w)) !=
                                completed.end();
                    int32_t chapters = Zenivo::Utils::GetNumSubworlds(w);
                    int32_t reached = chapters;
                    // An unfinished book's own unlock position, read without touching the cached
                    // one. A finished book needs none: each read derives the key's cipher, which
                    // costs tens of milliseconds over every book of a late-game save.
                    if (!done) {
                        // The first number is the chapter reached, counted from 0, and so equals
                        // the chapters finished before it: "3|5" in a book of 50 reads "3 of 50
                        // chapters". A book with nothing stored starts at "0|0".
                        auto pair = CUtils::BuildListFromString<int32_t>(SecurePrefs::GetString(
                            Prefs::UNLOCKED_INFO_WORLD + std::to_string(w), "0|0"));
                        // An empty list counts as 0, and a position past the end is capped at the
                        // chapter count.
                        reached = pair.empty() ? 0 : std::min(pair[0], chapters);
                    }
                    // The Introduction is kept out of the finished books' list (it counts as no
                    // book); it is done once its position has passed its last chapter.
                    if (w == 0 && chapters > 0 && reached >= chapters) done = true;
                    child->SetImage(done ? goldSprite : classicSprite);
                    child->SetDone(done);
                    // Gold and the tick take precedence: a finished book never gets the rim, even
                    // when it holds the place.
                    child->SetCurrent(!done && w == placeWorld);
                    progress = ChaptersLabel(reached, chapters);
                    break;
                }
                case ModeType::CHAPTER: {
                    int32_t chapters = Zenivo::Utils::GetNumSubworlds(w);
                    // The index is checked because a button not set up has book -1 and the list
                    // may be shorter than the books shown. The cap keeps the label from exceeding
                    // the total.
                    int32_t done = w >= 0 && w < static_cast<int32_t>(chaptersDone.size())
                                       ? std::min(chaptersDone[static_cast<size_t>(w)], chapters)
                                       : 0;
                    // The rp test keeps a book from turning gold when there is no progress to
                    // read, even if its chapter count is 0.
                    child->SetImage(rp && done >= chapters ? goldSprite : randomSprite);
                    child->SetDone(rp && done >= chapters);
                    child->SetCurrent(!(rp && done >= chapters) && w == placeWorld);
                    progress = ChaptersLabel(done, chapters);
                    break;
                }
                case ModeType::BOOK: {
                    int32_t done = rp ? rp->DistinctDoneInBookMode(w) : 0;
                    int32_t total = Zenivo::Utils::GetNumLevelsInWorld(w);
                    // The finished test uses the raw count, and only the label is capped: 52 done
                    // of 50 is gold and reads "50 of 50 done".
                    child->SetImage(done >= total ? goldSprite : randomSprite);
                    child->SetDone(done >= total);
                    child->SetCurrent(done < total && w == placeWorld);
                    progress = std::to_string(std::min(done, total)) + " of " +
                               std::to_string(total) + " done";
                    break;
                }
                case ModeType::BIBLE:
                    // Bible mode has no progress per book; progress stays empty, so the assignment
                    // after the switch clears the label.
                    child->SetImage(randomSprite);
                    child->SetDone(false);
                    child->SetCurrent(false);
                    break;
            }
            if (child->progressText) child->progressText->text = progress;
        }
        // Page 0 is the Introduction's. One dot is hidden or shown along with it, the last in the
        // row, so the number of dots changes in step with the pages.
        if (p == 0) {
            page->SetActive(mode == ModeType::CLASSIC);
            if (indicators && indicators->childCount() > 0) {
                indicators->GetChild(indicators->childCount() - 1)
                    ->SetActive(mode == ModeType::CLASSIC);
            }
        }
    }
}
