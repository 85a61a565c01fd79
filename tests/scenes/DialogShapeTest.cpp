#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/MenuDialogs.h"
#include "scenes/UiFactory.h"
#include "tests/play/PlayScene.h"
#include "tests/scenes/ShapeSizes.h"
#include "ui/Box.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/ShapeLayout.h"

namespace {

// Every dialog of the game, opened over the play screen in every window shape.
class DialogShapeTest : public PlayScene {
  protected:
    // A node's box on the canvas (canvas pixels from its centre).
    static Box CanvasBox(engine::GameObject* o) {
        const engine::Vec2 scale = o->lossyScale() * engine::Camera::PIXELS_PER_UNIT;
        return {o->position() * engine::Camera::PIXELS_PER_UNIT,
                {o->size().x * scale.x, o->size().y * scale.y}};
    }

    // The dialog's buttons that a press can reach now, with their hit boxes, and whether each
    // lies in a scrolled list (where rows beyond the viewport are meant to be out of sight).
    struct Target {
        engine::GameObject* node;
        Box box;
        bool scrolled;
    };
    static void Collect(engine::GameObject* o, bool scrolled, std::vector<Target>& out) {
        if (!o->activeSelf()) return;
        if (o->GetComponent<engine::ScrollView>()) scrolled = true;
        if (o->GetComponent<engine::Button>()) {
            Box hit = CanvasBox(o);
            bool any = false;
            HitArea(o, true, hit, any);
            out.push_back({o, hit, scrolled});
        }
        for (int i = 0; i < o->childCount(); ++i) Collect(o->GetChild(i), scrolled, out);
    }
    // The bounds of what a press hits for a button: its raycast targets, short of a button
    // nested in it.
    static void HitArea(engine::GameObject* o, bool top, Box& hit, bool& any) {
        if (!o->activeSelf() || (!top && o->GetComponent<engine::Button>())) return;
        auto* img = o->GetComponent<engine::Image>();
        if (img && img->raycastTarget) {
            const Box b = CanvasBox(o);
            if (!any) {
                hit = b;
            } else {
                const float l = std::min(hit.Left(), b.Left()), r = std::max(hit.Right(), b.Right());
                const float d = std::min(hit.Bottom(), b.Bottom()), u = std::max(hit.Top(), b.Top());
                hit = {{(l + r) / 2, (d + u) / 2}, {r - l, u - d}};
            }
            any = true;
        }
        for (int i = 0; i < o->childCount(); ++i) HitArea(o->GetChild(i), false, hit, any);
    }
};

TEST_F(DialogShapeTest, EveryDialogFitsEveryShapeReadablyWithItsButtonsApart) {
    struct Portrait {
        ~Portrait() { engine::Camera::SetScreenSize(720, 1280); }
    } restore;
    Start(1, 0, 0);
    DialogController* dc = DialogController::instance();
    ASSERT_NE(dc, nullptr);
    MenuDialogs::Register(dc);
    for (const ShapeSize& s : ShapeSizes()) {
        engine::Camera::SetScreenSize(static_cast<int>(s.w), static_cast<int>(s.h));
        driver.Step();
        const engine::Vec2 canvas = s.Canvas();
        for (int t = 0; t < DIALOG_TYPE_COUNT; ++t) {
            const auto type = static_cast<DialogType>(t);
            if (!dc->HasTemplate(type)) continue;
            SCOPED_TRACE(s.name + ", dialog " + std::to_string(t));
            Dialog* dialog = dc->GetDialog(type);
            ASSERT_NE(dialog, nullptr);
            dc->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
            driver.StepSeconds(0.5f);
            engine::GameObject* root = dialog->gameObject();
            engine::GameObject* card = root->FindChild("Card");
            ASSERT_NE(card, nullptr);
            // Centred and inside the page's frame; its text never smaller on screen than in the
            // old letterboxed canvas, nor in a landscape window than in a portrait window of
            // the same height, where it also keeps near its full size (arranged for the width,
            // not shrunk to fit).
            const Box cardBox = CanvasBox(card);
            EXPECT_NEAR(cardBox.pos.x, 0, 0.5f);
            EXPECT_TRUE(cardBox.Inside(canvas, 24)) << cardBox.size.x << "x" << cardBox.size.y;
            const float k = card->lossyScale().x * engine::Camera::PIXELS_PER_UNIT;
            const bool landscape = ShapeLayout::IsLandscape(canvas);
            const float reference = UiFactory::CardScale(card->size(), {720, 1280});
            const float least = (landscape ? s.h / 1280 : s.OldScale()) * reference;
            EXPECT_GE(k * s.Scale(), least - 1e-4f) << "scale " << k;
            if (landscape) {
                EXPECT_GE(k, 0.9f) << "scale " << k;
            }
            // Buttons: targets of 44 window pixels, on the card, none over another.
            std::vector<Target> targets;
            Collect(card, false, targets);
            for (size_t i = 0; i < targets.size(); ++i) {
                const Target& a = targets[i];
                SCOPED_TRACE(a.node->name());
                EXPECT_GE(std::min(a.box.size.x, a.box.size.y) * s.Scale(), 44.0f - 1e-3f);
                if (!a.scrolled) {
                    EXPECT_TRUE(a.box.Inside(canvas, 24));
                    const Box inCard{a.box.pos - cardBox.pos, a.box.size};
                    EXPECT_TRUE(inCard.Inside(cardBox.size)) << a.box.pos.x << "," << a.box.pos.y;
                }
                for (size_t j = i + 1; j < targets.size(); ++j) {
                    EXPECT_FALSE(a.box.Overlaps(targets[j].box)) << "and " << targets[j].node->name();
                }
            }
            dc->CloseCurrentDialog();
            driver.StepSeconds(0.5f);
        }
    }
}

// Every dialog's heading is in one case, as "Chapter mode": a capital only on its first word and
// on names (the Bible's, the game's, a book's), so no card reads "Start Again?" beside
// "Daily reward".
TEST_F(DialogShapeTest, EveryDialogHeadingCapitalisesOnlyItsFirstWordAndNames) {
    Start(1, 0, 0);
    DialogController* dc = DialogController::instance();
    ASSERT_NE(dc, nullptr);
    MenuDialogs::Register(dc);
    const std::vector<std::string> names = {"Bible", "Velmora", "King", "James", "Introduction",
                                            "Genesis", "I", "My"};
    int headings = 0;
    for (int t = 0; t < DIALOG_TYPE_COUNT; ++t) {
        const auto type = static_cast<DialogType>(t);
        if (!dc->HasTemplate(type)) continue;
        Dialog* dialog = dc->GetDialog(type);
        ASSERT_NE(dialog, nullptr);
        dc->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
        driver.StepSeconds(0.5f);
        engine::GameObject* card = dialog->gameObject()->FindChild("Card");
        engine::GameObject* title = card ? card->FindChild("Title") : nullptr;
        const engine::Text* text = title ? title->GetComponent<engine::Text>() : nullptr;
        if (text && !text->text.empty()) {
            ++headings;
            SCOPED_TRACE(text->text);
            std::istringstream words(text->text);
            std::string word;
            words >> word;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0])));
            while (words >> word) {
                if (!std::isupper(static_cast<unsigned char>(word[0]))) continue;
                std::string bare = word;
                while (!bare.empty() && !std::isalpha(static_cast<unsigned char>(bare.back()))) {
                    bare.pop_back();
                }
                EXPECT_NE(std::find(names.begin(), names.end(), bare), names.end()) << word;
            }
        }
        dc->CloseCurrentDialog();
        driver.StepSeconds(0.5f);
    }
    EXPECT_GT(headings, 0);
}

}  // namespace
