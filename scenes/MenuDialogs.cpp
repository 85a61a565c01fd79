/*
 * Builds the menu dialogs from code and hands them to the dialog controller as templates. Register
 * stores one template per dialog type. Running a template creates the card under the given parent,
 * fills the dialog component's fields with the labels and bar it works on, wires the buttons and
 * returns the dialog's object. The mode dialogs share one builder and differ only in the strings
 * TextOf picks.
 */
#include "scenes/MenuDialogs.h"

#include "engine/core/Ref.h"
#include "menus/ModeInfoDialog.h"
#include "menus/ResetRandomDialog.h"
#include "scenes/UiFactory.h"
#include "ui/DialogController.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// Holds bare pointers, so fill it only with strings that outlive the dialog build, as the literals
// in TextOf do.
struct InfoText {
    const char* title;
    const char* body;
    const char* unit;
};

// BibleModeInfo has no case of its own: it takes the default branch, as does any type not listed,
// so a new mode shows the Bible texts until it gets a case.
InfoText TextOf(DialogType type) {
    switch (type) {
        case DialogType::ChapterModeInfo:
            return {"Chapter mode",
                    "Pick a chapter and read its verses in random order until every verse is "
                    "found.",
                    "chapters completed"};
        case DialogType::BookModeInfo:
            return {"Book mode",
                    "Pick a book and meet its verses in random order until the whole book is "
                    "done.",
                    "books completed"};
        default:
            return {"Bible mode",
                    "Verses come from anywhere in the Bible, each one only once, until all are "
                    "found.",
                    "verses found"};
    }
}

}  // namespace

engine::Template MenuDialogs::ModeInfo(DialogType type) {
    // The type is captured by value because the lambda runs after ModeInfo has returned.
    return engine::Template([type](GameObject* parent) -> GameObject* {
        InfoText text = TextOf(type);
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 620};
        auto* dialog =
            UiFactory::DialogCard<ModeInfoDialog>(parent, "ModeInfoDialog", cardSize, text.title);
        // The lookup goes by name, so it depends on DialogCard naming its panel "Card"; everything
        // below is parented to it.
        GameObject* card = dialog->gameObject()->FindChild("Card");
        float inner = cardSize.x - 2 * Theme::PADDING;
        engine::Text* body = UiFactory::Label(card, "Message", text.body, {0, 95}, {inner, 150},
                                              Theme::TEXT_BODY, Theme::INK_SOFT);
        body->lineSpacing = 1.1f;
        dialog->message = body->gameObject();
        UiFactory::Panel(card, "BarBack", {0, -25}, {inner, 34}, Theme::PARCHMENT_DEEP,
                         Image::Shape::RoundedRectangle, 17);
        Image* bar = UiFactory::Panel(card, "Bar", {0, -25}, {inner, 34}, Theme::GOLD,
                                      Image::Shape::RoundedRectangle, 17);
        // The bar has the same centre and size as BarBack, and its fill starts at 0, so the track
        // looks empty until progressBar's fillAmount is raised.
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->fillAmount = 0;
        dialog->progressBar = bar;
        dialog->progressText =
            UiFactory::Label(card, "Progress", "0", {0, -85}, {inner, 56}, Theme::TEXT_BODY,
                             Theme::INK, Theme::LETTER_FACE, true);
        UiFactory::Label(card, "Unit", text.unit, {0, -130}, {inner, 40}, Theme::TEXT_SMALL,
                         Theme::INK_MUTED);
        // Measured from the card's centre: half the height down, then up by the padding and half a
        // button, which leaves the button's lower edge exactly PADDING above the card's edge.
        float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        // The handler holds a Ref instead of the raw pointer and tests it at each click, so a
        // click without a live dialog does nothing.
        engine::Ref<ModeInfoDialog> ref(dialog);
        close->onClick.Add([ref] {
            if (!ref) return;
            ref->PlayButton();
            ref->Close();
        });
        return dialog->gameObject();
    });
}

engine::Template MenuDialogs::ResetRandom() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 520};
        auto* dialog = UiFactory::DialogCard<ResetRandomDialog>(parent, "ResetRandomDialog",
                                                                cardSize, "Start again?");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        float inner = cardSize.x - 2 * Theme::PADDING;
        engine::Text* msg = UiFactory::Label(card, "Message", "", {0, 25}, {inner, 220},
                                             Theme::TEXT_BODY, Theme::INK_SOFT);
        msg->lineSpacing = 1.15f;
        // Both fields lead to the same label, one as its object and one as its text; it starts
        // empty, so the wording has to be set through them.
        dialog->message = msg->gameObject();
        dialog->resetDialogText = msg;
        float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // Two buttons and one gap fill the inner width: with inner 620 and a gap of 20, each is
        // 300 wide and centred at -160 and 160.
        float w = (inner - Theme::GAP_M) / 2;
        auto* no =
            UiFactory::LabelButton(card, "No", "No", {-(w + Theme::GAP_M) / 2, buttonY},
                                   {w, Theme::BUTTON_HEIGHT}, UiFactory::ButtonStyle::Secondary);
        auto* yes = UiFactory::LabelButton(card, "Yes", "Reset", {(w + Theme::GAP_M) / 2, buttonY},
                                           {w, Theme::BUTTON_HEIGHT});
        engine::Ref<ResetRandomDialog> ref(dialog);
        yes->onClick.Add([ref] {
            if (ref) ref->OnYesClick();
        });
        no->onClick.Add([ref] {
            if (ref) ref->OnNoClick();
        });
        return dialog->gameObject();
    });
}

void MenuDialogs::Register(DialogController* controller) {
    if (!controller) return;
    // Each type needs its own template, since the type is fixed when ModeInfo is called.
    for (DialogType t :
         {DialogType::ChapterModeInfo, DialogType::BookModeInfo, DialogType::BibleModeInfo}) {
        controller->SetTemplate(t, ModeInfo(t));
    }
    controller->SetTemplate(DialogType::ResetRandom, ResetRandom());
}
