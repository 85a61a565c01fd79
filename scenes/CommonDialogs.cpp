#include "scenes/CommonDialogs.h"

#include "engine/core/Ref.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/MeaningDialog.h"
#include "ui/YesNoDialog.h"

using engine::GameObject;
using engine::Vec2;

engine::Template CommonDialogs::YesNo() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 430};
        auto* dialog = UiFactory::DialogCard<YesNoDialog>(parent, "YesNoDialog", cardSize, "");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        float inner = cardSize.x - 2 * Theme::PADDING;
        engine::Text* msg = UiFactory::Label(card, "Message", "", {0, 4}, {inner, 150},
                                             Theme::TEXT_BODY, Theme::INK_SOFT);
        msg->lineSpacing = 1.15f;
        dialog->message = msg->gameObject();
        // Without a title the message sits in the middle of the space above the buttons.
        dialog->messageLiftWithoutTitle = 62;
        float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        float w = (inner - Theme::GAP_M) / 2;
        auto* no =
            UiFactory::LabelButton(card, "No", "No", {-(w + Theme::GAP_M) / 2, buttonY},
                                   {w, Theme::BUTTON_HEIGHT}, UiFactory::ButtonStyle::Secondary);
        auto* yes = UiFactory::LabelButton(card, "Yes", "Yes", {(w + Theme::GAP_M) / 2, buttonY},
                                           {w, Theme::BUTTON_HEIGHT});
        engine::Ref<YesNoDialog> ref(dialog);
        yes->onClick.Add([ref] {
            if (ref) ref->OnYesClick();
        });
        no->onClick.Add([ref] {
            if (ref) ref->OnNoClick();
        });
        return dialog->gameObject();
    });
}

engine::Template CommonDialogs::Meaning() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 600};
        auto* dialog = UiFactory::DialogCard<MeaningDialog>(parent, "MeaningDialog", cardSize, "");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        dialog->headwordText = UiFactory::Label(card, "Headword", "", {0, cardSize.y / 2 - 150},
                                                {inner, 40}, Theme::TEXT_SMALL, Theme::GOLD_DEEP);
        engine::Text* meaning = UiFactory::Label(card, "Meaning", "", {0, -5}, {inner, 250},
                                                 Theme::TEXT_SMALL + 2, Theme::INK_SOFT);
        meaning->lineSpacing = 1.12f;
        meaning->alignment = engine::TextAlign::Left;
        dialog->meaningText = meaning;
        dialog->message = meaning->gameObject();
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        engine::Ref<MeaningDialog> ref(dialog);
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        return dialog->gameObject();
    });
}

void CommonDialogs::Register(DialogController* controller) {
    if (!controller) return;
    controller->SetTemplate(DialogType::YesNo, YesNo());
    controller->SetTemplate(DialogType::Meaning, Meaning());
    ServicesSetup::RegisterDialogs(controller);
}

DialogController* CommonDialogs::DialogLayer(engine::GameObject* canvas) {
    Vec2 full = canvas->size();
    engine::Image* dim = UiFactory::Panel(canvas, "DialogOverlay", {0, 0}, full, Theme::OVERLAY);
    // While on, the overlay takes every press that misses the dialogs.
    dim->raycastTarget = true;
    dim->gameObject()->AddComponent<DialogOverlay>();
    GameObject* layer = UiFactory::Node(canvas, "Dialogs", {0, 0}, full);
    auto* controller = layer->AddComponent<DialogController>();
    Register(controller);
    UiFactory::MakeToast(canvas);
    return controller;
}
