#include "scenes/CommonDialogs.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/Credits.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "scenes/MenuScreen.h"
#include "scenes/MilestonesCard.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/MeaningDialog.h"
#include "ui/SettingsDialog.h"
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
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 720};
        auto* dialog = UiFactory::DialogCard<MeaningDialog>(parent, "MeaningDialog", cardSize, "");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        dialog->headwordText = UiFactory::Label(card, "Headword", "", {0, cardSize.y / 2 - 150},
                                                {inner, 40}, Theme::TEXT_SMALL, Theme::GOLD_DEEP);
        engine::Text* meaning = UiFactory::Label(card, "Meaning", "", {0, 80}, {inner, 200},
                                                 Theme::TEXT_SMALL, Theme::INK_SOFT);
        meaning->lineSpacing = 1.1f;
        meaning->alignment = engine::TextAlign::Left;
        dialog->meaningText = meaning;
        // The original word of this verse: the word large in its script's own face, its line
        // beneath.
        engine::Text* word = UiFactory::Label(card, "OriginalWord", "", {0, -52}, {inner, 60},
                                              Theme::TEXT_BODY + 4, Theme::GOLD_DEEP);
        word->font = engine::FontFace::Greek;
        dialog->originalWordText = word;
        engine::Text* original = UiFactory::Label(card, "Original", "", {0, -148}, {inner, 116},
                                                  Theme::TEXT_MIN, Theme::INK_SOFT);
        original->font = engine::FontFace::Greek;
        original->lineSpacing = 1.05f;
        original->alignment = engine::TextAlign::Left;
        dialog->originalText = original;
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

namespace {

// A pill button of the settings card running fn on the dialog.
engine::Button* SettingsButton(GameObject* parent, const std::string& name,
                               const std::string& label, Vec2 pos, Vec2 size,
                               engine::Ref<SettingsDialog> ref,
                               std::function<void(SettingsDialog*)> fn,
                               UiFactory::ButtonStyle style = UiFactory::ButtonStyle::Secondary) {
    auto* button = UiFactory::LabelButton(parent, name, label, pos, size, style);
    button->onClick.Add([ref, fn] {
        if (ref) fn(ref.Get());
    });
    return button;
}

// The text label of a labelled button.
engine::Text* LabelOf(engine::Button* button) {
    return button->gameObject()->FindChild("Label")->GetComponent<engine::Text>();
}

}  // namespace

engine::Template CommonDialogs::Settings() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH + 40, 1000};
        auto* dialog =
            UiFactory::DialogCard<SettingsDialog>(parent, "SettingsDialog", cardSize, "Settings");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        engine::Ref<SettingsDialog> ref(dialog);
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float left = -inner / 2;
        const Vec2 small{96, Theme::TOUCH_MIN};
        using D = SettingsDialog;

        GameObject* page = UiFactory::Node(card, "SettingsPage", {0, 0}, cardSize);
        dialog->settingsPage = page;
        float y = UiFactory::CardTitleY(cardSize) - 120;
        auto rowLabel = [&](const std::string& name, const std::string& text) {
            UiFactory::Label(page, name, text, {left + 130, y}, {260, 56}, Theme::TEXT_BODY,
                             Theme::INK, Theme::TITLE_FACE, false, engine::TextAlign::Left);
        };
        // The two switches: a pill that reads the state and flips it.
        rowLabel("MusicLabel", "Music");
        dialog->musicState =
            LabelOf(SettingsButton(page, "Music", "On", {inner / 2 - 90, y},
                                   {180, Theme::TOUCH_MIN}, ref, [](D* d) { d->ToggleMusic(); }));
        y -= 104;
        rowLabel("SoundLabel", "Sound");
        dialog->soundState =
            LabelOf(SettingsButton(page, "Sound", "On", {inner / 2 - 90, y},
                                   {180, Theme::TOUCH_MIN}, ref, [](D* d) { d->ToggleSound(); }));
        // The two volumes: minus, the percentage, plus.
        auto volumeRow = [&](const std::string& name, const std::string& text, bool music) {
            y -= 104;
            rowLabel(name + "Label", text);
            SettingsButton(
                page, name + "Down", "\u2212", {inner / 2 - 260, y}, small, ref,
                [music](D* d) { music ? d->StepMusicVolume(-1) : d->StepSoundVolume(-1); });
            engine::Text* value =
                UiFactory::Label(page, name + "Value", "", {inner / 2 - 154, y}, {116, 56},
                                 Theme::TEXT_BODY, Theme::INK, Theme::LETTER_FACE, true);
            SettingsButton(page, name + "Up", "+", {inner / 2 - 48, y}, small, ref, [music](D* d) {
                music ? d->StepMusicVolume(1) : d->StepSoundVolume(1);
            });
            return value;
        };
        dialog->musicVolumeText = volumeRow("MusicVolume", "Music volume", true);
        dialog->soundVolumeText = volumeRow("SoundVolume", "Effects volume", false);
        // The verse text size: three choices, the chosen one marked.
        y -= 104;
        rowLabel("TextSizeLabel", "Verse text");
        y -= 96;
        const char* sizes[3] = {"Normal", "Large", "Larger"};
        const float w = (inner - 2 * Theme::GAP_S) / 3;
        for (int i = 0; i < 3; ++i) {
            auto* b = SettingsButton(page, std::string("TextSize") + sizes[i], sizes[i],
                                     {left + w / 2 + static_cast<float>(i) * (w + Theme::GAP_S), y},
                                     {w, Theme::TOUCH_MIN}, ref, [i](D* d) { d->SetTextSize(i); });
            // The chosen one gains a bullet: one line that fits the narrow button with it.
            engine::Text* label = LabelOf(b);
            label->wrap = false;
            label->fontSize = Theme::TEXT_SMALL + 2;
            dialog->textSizeLabels[static_cast<size_t>(i)] = label;
        }
        // The chosen size is set in the selection colour with a bullet before it.
        dialog->chosenColor = Theme::SELECTION;
        dialog->unchosenColor = Theme::INK;
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        SettingsButton(page, "Credits", "Credits", {-(inner / 4 + Theme::GAP_S / 2), buttonY},
                       {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref, [](D* d) {
                           d->PlayButton();
                           d->ShowCredits(true);
                       });
        SettingsButton(
            page, "Close", "Close", {inner / 4 + Theme::GAP_S / 2, buttonY},
            {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref,
            [](D* d) {
                d->PlayButton();
                d->Close();
            },
            UiFactory::ButtonStyle::Primary);

        // The credits: the text of CREDITS.md, scrolling, and a way back.
        GameObject* credits = UiFactory::Node(card, "CreditsPage", {0, 0}, cardSize);
        dialog->creditsPage = credits;
        const float listTop = UiFactory::CardTitleY(cardSize) - 70;
        const float listBottom = buttonY + Theme::BUTTON_HEIGHT / 2 + Theme::GAP_M;
        engine::ScrollView* view = MenuScreen::VerticalList(
            credits, "CreditsText", {0, (listTop + listBottom) / 2}, {inner, listTop - listBottom});
        GameObject* content = view->content.Get();
        auto* text = content->AddComponent<engine::Text>();
        text->font = Theme::TITLE_FACE;
        text->fontSize = Theme::TEXT_SMALL;
        text->color = Theme::INK;
        text->wrap = true;
        text->alignment = engine::TextAlign::Left;
        text->verticalAlignment = engine::TextVerticalAlign::Top;
        text->text = Credits::PlainText();
        content->SetSize({inner, listTop - listBottom});
        content->SetSize({inner, std::max(listTop - listBottom, text->PreferredHeight() + 20)});
        SettingsButton(
            credits, "Back", "Back", {0, buttonY},
            {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT}, ref,
            [](D* d) {
                d->PlayButton();
                d->ShowCredits(false);
            },
            UiFactory::ButtonStyle::Primary);
        return dialog->gameObject();
    });
}

void CommonDialogs::Register(DialogController* controller) {
    if (!controller) return;
    controller->SetTemplate(DialogType::Settings, Settings());
    controller->SetTemplate(DialogType::YesNo, YesNo());
    controller->SetTemplate(DialogType::Meaning, Meaning());
    controller->SetTemplate(DialogType::Milestone, MilestonesCard::EarnedTemplate());
    ServicesSetup::RegisterDialogs(controller);
}

DialogController* CommonDialogs::DialogLayer(engine::GameObject* canvas) {
    Vec2 full = canvas->size();
    if (!engine::SortingLayer::IsDefined(DIALOG_LAYER)) {
        engine::SortingLayer::Define(DIALOG_LAYER, DIALOG_LAYER_VALUE);
    }
    auto onDialogLayer = [](GameObject* o) {
        o->AddComponent<engine::SortingGroup>()->sortingLayer = DIALOG_LAYER;
    };
    // The dimming and the dialogs' layer fill the canvas in any shape.
    engine::Image* dim = UiFactory::Panel(canvas, "DialogOverlay", {0, 0}, full, Theme::OVERLAY);
    UiFactory::Fill(dim->gameObject());
    // While on, the overlay takes every press that misses the dialogs.
    dim->raycastTarget = true;
    dim->gameObject()->AddComponent<DialogOverlay>();
    onDialogLayer(dim->gameObject());
    GameObject* layer = UiFactory::Fill(UiFactory::Node(canvas, "Dialogs", {0, 0}, full));
    onDialogLayer(layer);
    auto* controller = layer->AddComponent<DialogController>();
    Register(controller);
    UiFactory::MakeToast(canvas);
    onDialogLayer(canvas->GetChild(canvas->childCount() - 1));
    return controller;
}
