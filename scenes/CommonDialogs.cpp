#include "scenes/CommonDialogs.h"

#include "engine/core/Ref.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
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

void CommonDialogs::Register(DialogController* controller) {
    if (!controller) return;
    controller->SetTemplate(DialogType::YesNo, YesNo());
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
