/*
 * Fills the verse screen for the chapter held in GameState and scrolls it to the verse in
 * progress. Next creates the buttons, stores the world's unlocked position in two fields and
 * writes the labels. The scrolling waits in a routine until the end of the frame and works from
 * those fields, so they are set before it starts.
 */
#include "menus/SelectLevelController.h"

#include <algorithm>

#include "content/BookNames.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuAds.h"
#include "menus/MenuText.h"
#include "menus/WorldItem.h"
#include "progress/Prefs.h"

namespace {

// The chapter's progress under the title.
std::string MenuScreenText(int32_t done, int32_t total) {
    if (total > 0 && done >= total) return "Chapter complete \u2013 every verse found";
    return std::to_string(done) + " of " + std::to_string(total) +
           (total == 1 ? " verse found" : " verses found");
}

}  // namespace

std::string SelectLevelController::Title(int32_t world, int32_t subWorld) {
    // The Introduction's chapters carry the names of their rows on the chapter screen.
    if (world == 0) return WorldItem::ChapterName(world, subWorld);
    // One psalm is "Psalm 23", the book "Psalms".
    if (world == 19) return "Psalm " + std::to_string(subWorld + 1);
    return BookLongName(world) + " " + std::to_string(subWorld + 1);
}

void SelectLevelController::Start() {
    MenuAds::ShowBanner(SceneNames::SELECT_LEVEL);
    BaseController::Start();
}

void SelectLevelController::Next() {
    int32_t world = GameState::currentWorld;
    int32_t sub = GameState::currentSubWorld;
    int32_t n = Zenivo::Utils::GetNumLevels(world, sub);
    if (scrollContent && levelButton) {
        for (int32_t i = 0; i < n; ++i) {
            engine::GameObject* b = levelButton.Instantiate(scrollContent);
            if (!b) break;
            b->SetLocalScale(1.0f);
        }
    }
    auto [u, v] = Prefs::GetUnlockedSubworldAndLevel(world);
    unlockedSubWorld = u;
    unlockedLevel = v;
    StartRoutine(UpdateGrid());
    if (bookChapterText) {
        bookChapterText->text = Title(world, sub);
        MenuText::FitWidth(bookChapterText, 36);
    }
    if (progressText) {
        // Chapters before the unlocked one count as full, later ones as empty. With position (2,
        // 5), a 31-verse chapter shows 31 at index 1, 5 at index 2 and 0 at index 3.
        int32_t done = sub < u ? n : (sub == u ? std::min(v, n) : 0);
        progressText->text = MenuScreenText(done, n);
    }
}

engine::Routine SelectLevelController::UpdateGrid() {
    co_await engine::Routine::EndOfFrame();
    if (!scrollContent || !scrollRect) co_return;
    if (unlockedSubWorld != GameState::currentSubWorld) co_return;
    // The level doubles as the child index, so the content must hold the verse buttons alone, in
    // order.
    if (unlockedLevel < 0 || unlockedLevel >= scrollContent->childCount()) co_return;
    if (auto* grid = scrollContent->GetComponent<engine::GridLayout>()) grid->Apply();
    float y = scrollContent->GetChild(unlockedLevel)->localPosition().y;
    float h = scrollRect->gameObject()->size().y;
    float range = scrollContent->size().y - h;
    // Content no taller than the view cannot scroll, and a zero range would divide by zero below.
    if (range <= 0) co_return;
    // Distance scrolled down from the top that puts the current verse in the middle.
    float offset = std::clamp(-0.5f * h - y, 0.0f, range);
    // Position 1 is the top, 0 the bottom. A view 800 high over content 2000 high, with the button
    // at y = -1000, gives offset 600 of 1200 and so 0.5.
    scrollRect->SetVerticalNormalizedPosition(1.0f - offset / range);
}
