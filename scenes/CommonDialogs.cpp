/*
 * Builds the yes/no, word meaning, settings and credits dialogs as templates, and sets up the
 * canvas layer that shows them. A template's function makes the card with DialogCard, hands the
 * dialog its labels and controls through fields, and wires the clicks through a Ref that is tested
 * before use. Positions are measured from the centre of the parent node, upward positive.
 * DialogLayer creates the overlay, the controller and the toast, and calls Register to give the
 * controller its templates. The meaning card alone is laid out again later, by ArrangeMeaningCard,
 * since its height depends on its texts.
 */
#include "scenes/CommonDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/Credits.h"
#include "engine/core/Ref.h"
#include "engine/storage/UserFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "scenes/MenuScreen.h"
#include "scenes/CompletionCard.h"
#include "scenes/MilestonesCard.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/DialogController.h"
#include "ui/DialogOverlay.h"
#include "ui/MeaningDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/ShapeLayout.h"
#include "ui/YesNoDialog.h"

using engine::GameObject;
using engine::Vec2;

engine::Template CommonDialogs::YesNo() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 430};
        auto* dialog = UiFactory::DialogCard<YesNoDialog>(parent, "YesNoDialog", cardSize, "");
        // The contents hang from the Card node, not from the dialog's root, so their positions
        // count from the card's centre.
        GameObject* card = dialog->gameObject()->FindChild("Card");
        float inner = cardSize.x - 2 * Theme::PADDING;
        engine::Text* msg = UiFactory::Label(card, "Message", "", {0, 4}, {inner, 150},
                                             Theme::TEXT_BODY, Theme::INK_SOFT);
        msg->lineSpacing = 1.15f;
        dialog->message = msg->gameObject();
        // Without a title the message sits in the middle of the space above the buttons.
        dialog->messageLiftWithoutTitle = 62;
        // The button's lower edge ends up PADDING above the card's: half the card down, then up by
        // the padding and half a button.
        float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // Both buttons and the gap between them add up to the inner width, so their outer edges
        // line up with the message box.
        float w = (inner - Theme::GAP_M) / 2;
        auto* no =
            UiFactory::LabelButton(card, "No", "No", {-(w + Theme::GAP_M) / 2, buttonY},
                                   {w, Theme::BUTTON_HEIGHT}, UiFactory::ButtonStyle::Secondary);
        auto* yes = UiFactory::LabelButton(card, "Yes", "Yes", {(w + Theme::GAP_M) / 2, buttonY},
                                           {w, Theme::BUTTON_HEIGHT});
        // The handlers hold a Ref instead of the raw pointer, so a click finds out whether there
        // is still a dialog to call.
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

// The places and heights given here are only starting values for the four labels:
// ArrangeMeaningCard stacks them again by what they hold. Widths, fonts, line spacing and
// alignment stay as set here, and the wrapped heights follow from them.
engine::Template CommonDialogs::Meaning() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, MEANING_CARD_HEIGHT};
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
        original->lineSpacing = 0.9f;  // Gentium Plus sets its lines wide apart
        original->alignment = engine::TextAlign::Left;
        dialog->originalText = original;
        // message and meaningText lead to the same label, one as its node and the other as its
        // text.
        dialog->message = meaning->gameObject();
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, buttonY},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        engine::Ref<MeaningDialog> ref(dialog);
        close->onClick.Add([ref] {
            if (ref) ref->OnCloseClick();
        });
        // Handed over instead of run here: the labels are still empty, and the arranging skips
        // empty labels, so it has something to stack only once the texts are filled in.
        dialog->arrange = ArrangeMeaningCard;
        return dialog->gameObject();
    });
}

// Works in two passes, because a label's position counts from the card's centre and the centre
// depends on the final height. The first pass walks down from the card's top and notes each
// label's top and height; the second turns those into positions. Nothing is read from the labels'
// old positions or heights, so running it again with the same texts gives the same card.
void CommonDialogs::ArrangeMeaningCard(MeaningDialog& dialog) {
    GameObject* root = dialog.gameObject();
    GameObject* card = root ? root->FindChild("Card") : nullptr;
    if (!card) return;
    // Top to bottom under the title: the headword line, the meaning, the original word and its
    // line, each as tall as its wrapped text, then Close; the card as tall as they need, never
    // lower than its designed height. CardScale shrinks a card taller than the canvas.
    struct Part {
        engine::Text* text;
        float gap;     // above it
        float height;  // 0: its wrapped text's
    };
    // The order of this table is the order on the card. The headword and the original word have
    // fixed heights of 40 and 60; the other two are measured.
    const Part parts[] = {{dialog.headwordText.Get(), 0, 40},
                          {dialog.meaningText.Get(), 10, 0},
                          {dialog.originalWordText.Get(), 24, 60},
                          {dialog.originalText.Get(), 8, 0}};
    float y = 130;  // from the card's top: below the title and its rule
    std::vector<std::pair<engine::Text*, Vec2>> placed;  // label, (top, height)
    for (const Part& part : parts) {
        if (!part.text) continue;
        // An empty label takes neither height nor gap, so the parts after it move up. It is not
        // resized or moved itself.
        if (part.text->text.empty()) continue;
        const float height = part.height > 0 ? part.height : part.text->PreferredHeight();
        // The first label placed gets no gap, whichever it is. With a headword, that fills 130 to
        // 170 and the meaning starts at 180; without one, the meaning starts at 130.
        y += placed.empty() ? 0 : part.gap;
        placed.emplace_back(part.text, Vec2{y, height});
        y += height;
    }
    // y is now the lower end of the last label. Below it come 30 of space, the Close button and
    // the padding.
    const float height = std::max(MEANING_CARD_HEIGHT,
                                  y + 30 + Theme::BUTTON_HEIGHT + Theme::PADDING);
    const Vec2 size{card->size().x, height};
    card->SetSize(size);
    // The extra 8 shows as 4 on each side of the card, and the shadow's 16 as 8. Both are siblings
    // of the card under the root, so they do not grow with it and must be resized here.
    if (GameObject* rim = root->FindChild("Rim")) rim->SetSize(size + Vec2{8, 8});
    if (GameObject* shadow = root->FindChild("Shadow")) shadow->SetSize(size + Vec2{16, 16});
    if (GameObject* title = card->FindChild("Title")) {
        // The title hangs from the centre too, so a taller card would leave it too low unless it
        // is placed again.
        title->SetLocalPosition({0, UiFactory::CardTitleY(size)});
    }
    for (const auto& [text, box] : placed) {
        GameObject* node = text->gameObject();
        node->SetSize({node->size().x, box.y});
        // Turns a distance from the top into a centre position: on a card 900 high, a label with
        // top 180 and height 100 goes to 450 - 180 - 50 = 220.
        node->SetLocalPosition({0, size.y / 2 - box.x - box.y / 2});
    }
    if (GameObject* close = card->FindChild("Close")) {
        close->SetLocalPosition({0, -size.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2});
    }
    // Comes last, so that it is applied after the card and its contents have their new sizes. A
    // root without this component is left as it is.
    if (auto* fit = root->GetComponent<ShapeLayout>()) fit->Apply();
}

namespace {

// A pill button of the settings card running fn on the dialog.
engine::Button* SettingsButton(GameObject* parent, const std::string& name,
                               const std::string& label, Vec2 pos, Vec2 size,
                               engine::Ref<SettingsDialog> ref,
                               std::function<void(SettingsDialog*)> fn,
                               UiFactory::ButtonStyle style = UiFactory::ButtonStyle::Secondary) {
    auto* button = UiFactory::LabelButton(parent, name, label, pos, size, style);
    // fn is copied into the handler, which outlives this call. It runs only when ref is set, so
    // the functions passed in can use their pointer without a test of their own.
    button->onClick.Add([ref, fn] {
        if (ref) fn(ref.Get());
    });
    return button;
}

// Runs fn on the settings dialog when button is clicked.
void OnClick(engine::Button* button, engine::Ref<SettingsDialog> ref,
             std::function<void(SettingsDialog*)> fn) {
    // For buttons that already exist, such as the switches and the text size segments;
    // SettingsButton makes its own.
    button->onClick.Add([ref, fn] {
        if (ref) fn(ref.Get());
    });
}

// An on/off switch: a pill track with a knob and the state's word on the side the knob left.
// The dialog colours the track and moves the knob by the state.
SettingsDialog::Switch SwitchControl(GameObject* parent, const std::string& name, Vec2 pos) {
    const Vec2 track{136, 64};
    // The root is 160 wide, 12 more than the track on each side, and carries the Button component
    // that Settings later looks up by the node's name.
    GameObject* root = UiFactory::Node(parent, name, pos, {track.x + 24, Theme::TOUCH_MIN});
    auto* button = root->AddComponent<engine::Button>();
    // The touch area is the whole row height, larger than the drawn track.
    engine::Image* hit = UiFactory::Panel(root, "Hit", {0, 0}, root->size(),
                                          engine::Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    engine::Image* face = UiFactory::Panel(root, "Track", {0, 0}, track, Theme::GOLD,
                                           engine::Image::Shape::RoundedRectangle, track.y / 2);
    // The button's graphic is the visible track, since the hit panel on top of the row is fully
    // transparent.
    button->targetGraphic = face;
    engine::Text* state = UiFactory::Label(root, "Label", "On", {0, 1}, {56, 40}, Theme::TEXT_MIN,
                                           Theme::INK, Theme::LETTER_FACE, true);
    state->wrap = false;
    GameObject* knob = UiFactory::Node(root, "Knob", {0, 0}, {54, 54});
    UiFactory::Panel(knob, "Shadow", {0, -3}, {54, 54}, Theme::SHADOW, engine::Image::Shape::Circle);
    UiFactory::Panel(knob, "Face", {0, 0}, {52, 52}, Theme::CARD, engine::Image::Shape::Circle);
    // The members are filled by position, so this order has to match the one in
    // SettingsDialog::Switch.
    return {state, face, knob};
}

// The heading and paragraphs of the credits, one label each, stacked down from the top of a
// list's content (its pivot is its top edge).
void CreditsText(GameObject* content, float width) {
    // y grows downward as the length used so far, and is negated only when a label is placed.
    float y = 0;
    int n = 0;
    auto add = [&](const std::string& text, float size, engine::Color color, bool heading) {
        engine::Text* label = UiFactory::Label(content, "Line" + std::to_string(n++), text,
                                               {0, 0}, {width, 10}, size, color, Theme::TITLE_FACE,
                                               false, engine::TextAlign::Left);
        // Wrapping and line spacing both change the height, so they are set before it is measured.
        // The height of 10 given above is only a placeholder.
        label->wrap = true;
        label->lineSpacing = heading ? 1.0f : 1.12f;
        const float h = label->PreferredHeight();
        label->gameObject()->SetSize({width, h});
        // With y = 100 and h = 40 the label's centre goes to -120, which makes its top edge -100.
        label->gameObject()->SetLocalPosition({0, -y - h / 2});
        y += h;
    };
    for (const Credits::Section& section : Credits::Sections()) {
        // n counts the labels made so far, so the large gap comes between sections and not above
        // the first.
        if (n > 0) y += Theme::GAP_L;
        // The opening section's heading would repeat the card's title.
        if (section.title != "Credits") {
            add(section.title, Theme::TEXT_HEADING - 12, Theme::GOLD_DEEP, true);
            y += Theme::GAP_S;
        }
        for (const std::string& paragraph : section.paragraphs) {
            add(paragraph, Theme::TEXT_SMALL, Theme::INK, false);
            y += Theme::GAP_S;
        }
    }
    // The content's pivot is its top: the lines hang below it.
    content->SetSize({width, y});
}

}  // namespace

// The rows are laid out by one running y that each block lowers before it places its controls. The
// order of the blocks is therefore the order on the card, and a changed step moves everything
// below it. The buttons at the bottom do not follow y: they are measured from the card's lower
// edge, so a longer list of rows also needs a taller card.
engine::Template CommonDialogs::Settings() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH + 40, 1250};
        auto* dialog =
            UiFactory::DialogCard<SettingsDialog>(parent, "SettingsDialog", cardSize, "Settings");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        engine::Ref<SettingsDialog> ref(dialog);
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float left = -inner / 2;
        const Vec2 small{96, Theme::TOUCH_MIN};
        using D = SettingsDialog;

        // The page has the card's size and centre, so positions on it equal positions on the card.
        // Its name is part of the paths given to Rearrange below.
        GameObject* page = UiFactory::Node(card, "SettingsPage", {0, 0}, cardSize);
        float y = UiFactory::CardTitleY(cardSize) - 120;
        // Reads y at the moment of the call, so y must be lowered first. A label 260 wide centred
        // at left + 130 starts exactly at the left edge.
        auto rowLabel = [&](const std::string& name, const std::string& text) {
            return UiFactory::Label(page, name, text, {left + 130, y}, {260, 56}, Theme::TEXT_BODY,
                                    Theme::INK, Theme::TITLE_FACE, false, engine::TextAlign::Left);
        };
        // The two switches.
        rowLabel("MusicLabel", "Music");
        dialog->musicSwitch = SwitchControl(page, "Music", {inner / 2 - 80, y});
        // The button is found through the name just given to SwitchControl, so the two names must
        // stay equal.
        OnClick(page->FindChild("Music")->GetComponent<engine::Button>(), ref,
                [](D* d) { d->ToggleMusic(); });
        y -= 104;
        rowLabel("SoundLabel", "Sound");
        dialog->soundSwitch = SwitchControl(page, "Sound", {inner / 2 - 80, y});
        OnClick(page->FindChild("Sound")->GetComponent<engine::Button>(), ref,
                [](D* d) { d->ToggleSound(); });
        dialog->switchOn = Theme::GOLD;
        dialog->switchOff = Theme::PARCHMENT_DEEP;
        // With the knob 35 from the centre its edge reaches 35 + 27 = 62, which leaves 6 inside
        // the track's half width of 68.
        dialog->knobTravel = 35;
        // The two volumes: minus, the percentage, plus; out of reach while their sound is off.
        auto volumeRow = [&](const std::string& name, const std::string& text, bool music) {
            // The step down comes first, so each call makes a new row under the last one, and the
            // music volume lands below the Sound switch.
            y -= 104;
            SettingsDialog::Volume v;
            // parts gathers the label, the value and both buttons, so that the dialog can treat
            // the row as a whole.
            v.parts.push_back(rowLabel(name + "Label", text)->gameObject());
            v.down = SettingsButton(
                page, name + "Down", "\u2212", {inner / 2 - 260, y}, small, ref,
                [music](D* d) { music ? d->StepMusicVolume(-1) : d->StepSoundVolume(-1); });
            v.value = UiFactory::Label(page, name + "Value", "", {inner / 2 - 154, y}, {116, 56},
                                       Theme::TEXT_BODY, Theme::INK, Theme::LETTER_FACE, true);
            v.parts.push_back(v.value->gameObject());
            v.up = SettingsButton(page, name + "Up", "+", {inner / 2 - 48, y}, small, ref,
                                  [music](D* d) {
                                      music ? d->StepMusicVolume(1) : d->StepSoundVolume(1);
                                  });
            // The buttons show only a minus or a plus sign, the same in both rows; these names say
            // which volume they change.
            v.down->accessibleName = text + " down";
            v.up->accessibleName = text + " up";
            // The buttons are dimmed with their row, not tinted a second time.
            for (engine::Button* b : {v.down.Get(), v.up.Get()}) {
                b->disabledTint = b->normalTint;
                v.parts.push_back(b->gameObject());
            }
            return v;
        };
        dialog->musicVolume = volumeRow("MusicVolume", "Music volume", true);
        dialog->soundVolume = volumeRow("SoundVolume", "Effects volume", false);
        // The verse text size: one segmented control, the chosen segment filled.
        y -= 104;
        // Kept before y moves on: the landscape layout below uses the height of this heading to
        // shift the whole right column.
        const float textSizeY = y;
        rowLabel("TextSizeLabel", "Verse text");
        y -= 96;
        const Vec2 trackSize{inner, Theme::TOUCH_MIN + 8};
        UiFactory::Panel(page, "TextSizeTrack", {0, y}, trackSize, Theme::PARCHMENT_DEEP,
                         engine::Image::Shape::RoundedRectangle, trackSize.y / 2);
        const char* sizes[3] = {"Normal", "Large", "Larger"};
        // The 8 taken off leaves 4 at each end of the track, equal to the 4 above and below, as
        // the track is TOUCH_MIN + 8 high.
        const float w = (inner - 8) / 3;
        for (int i = 0; i < 3; ++i) {
            // Segment 0 starts at left + 4, and segment 2 ends at left + 4 + 3 * w, which is 4
            // short of the right edge.
            const Vec2 at{left + 4 + w / 2 + static_cast<float>(i) * w, y};
            GameObject* segment =
                UiFactory::Node(page, std::string("TextSize") + sizes[i], at, {w, Theme::TOUCH_MIN});
            auto* button = segment->AddComponent<engine::Button>();
            engine::Image* face = UiFactory::Panel(segment, "Face", {0, 0}, {w, Theme::TOUCH_MIN},
                                                   Theme::INK, engine::Image::Shape::RoundedRectangle,
                                                   Theme::TOUCH_MIN / 2);
            face->raycastTarget = true;
            button->targetGraphic = face;
            engine::Text* label =
                UiFactory::Label(segment, "Label", sizes[i], {0, 2}, {w - 16, 60},
                                 Theme::TEXT_SMALL + 2, Theme::INK, Theme::LETTER_FACE, true);
            label->wrap = false;
            OnClick(button, ref, [i](D* d) { d->SetTextSize(i); });
            // i is both the place in this list and the value given to SetTextSize, so the order of
            // sizes fixes what each number means. The list is not resized here and must already
            // have three places.
            dialog->textSizes[static_cast<size_t>(i)] = {label, face};
        }
        // The daily reminder: its switch, the line under it and the hour row.
        y -= 108;
        rowLabel("ReminderLabel", "Daily reminder");
        dialog->reminderSwitch = SwitchControl(page, "Reminder", {inner / 2 - 80, y});
        OnClick(page->FindChild("Reminder")->GetComponent<engine::Button>(), ref,
                [](D* d) { d->ToggleReminder(); });
        y -= 62;
        engine::Text* note = UiFactory::Label(page, "ReminderNote", "", {0, y}, {inner, 72},
                                              Theme::TEXT_MIN, Theme::INK_SOFT, Theme::TITLE_FACE,
                                              false, engine::TextAlign::Left);
        note->wrap = true;
        dialog->reminderNote = note;
        y -= 76;
        // The hour controls hang from a node of their own, at height 0 within it, so the dialog
        // can handle the row through this one node.
        GameObject* hourRow = UiFactory::Node(page, "ReminderHourRow", {0, y}, {inner, 96});
        dialog->reminderHourRow = hourRow;
        UiFactory::Label(hourRow, "ReminderHourLabel", "Reminder time", {left + 130, 0}, {260, 56},
                         Theme::TEXT_BODY, Theme::INK, Theme::TITLE_FACE, false,
                         engine::TextAlign::Left);
        // Reuses the volume row's structure for its minus, value and plus. Unlike there, parts
        // stays empty, so the dialog has no list of nodes to dim for this row.
        SettingsDialog::Volume hour;
        hour.down = SettingsButton(hourRow, "ReminderHourDown", "\u2212", {inner / 2 - 260, 0},
                                   small, ref, [](D* d) { d->StepReminderHour(-1); });
        hour.value = UiFactory::Label(hourRow, "ReminderHourValue", "", {inner / 2 - 154, 0},
                                      {116, 56}, Theme::TEXT_BODY, Theme::INK, Theme::LETTER_FACE,
                                      true);
        hour.up = SettingsButton(hourRow, "ReminderHourUp", "+", {inner / 2 - 48, 0}, small, ref,
                                 [](D* d) { d->StepReminderHour(1); });
        hour.down->accessibleName = "Reminder an hour earlier";
        hour.up->accessibleName = "Reminder an hour later";
        dialog->reminderHour = hour;
        dialog->chosenFace = Theme::INK;
        dialog->chosenColor = Theme::ON_INK;
        // Fully transparent, so the track shows through where a segment is not chosen.
        dialog->unchosenFace = Theme::PARCHMENT_DEEP.WithAlpha(0);
        dialog->unchosenColor = Theme::INK;
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // The save, backed up to a file and restored from the newest one (desktop only: a page
        // has no folder of the player's to write to).
        if (!engine::UserFolders::Documents().empty() || std::getenv("VELMORA_BACKUP_DIR")) {
            const float backupY = buttonY + Theme::BUTTON_HEIGHT + Theme::GAP_S;
            for (engine::Button* b :
                 {SettingsButton(page, "BackUp", "Back up progress",
                                 {-(inner / 4 + Theme::GAP_S / 2), backupY},
                                 {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref,
                                 [](D* d) { d->BackUpProgress(); }),
                  SettingsButton(page, "Restore", "Restore progress",
                                 {inner / 4 + Theme::GAP_S / 2, backupY},
                                 {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref,
                                 [](D* d) { d->RestoreProgress(); })}) {
                // Two words on one line of a half-width pill.
                if (auto* label = b->gameObject()->FindChild("Label")->GetComponent<engine::Text>()) {
                    label->fontSize = Theme::TEXT_SMALL;
                    label->wrap = false;
                }
            }
        }
        // A width of inner / 2 - GAP_S centred at inner / 4 + GAP_S / 2 ends exactly at inner / 2,
        // and leaves 2 * GAP_S between the two buttons.
        SettingsButton(page, "Credits", "Credits", {-(inner / 4 + Theme::GAP_S / 2), buttonY},
                       {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref,
                       [](D* d) { d->ShowCredits(); });
        SettingsButton(
            page, "Close", "Close", {inner / 4 + Theme::GAP_S / 2, buttonY},
            {inner / 2 - Theme::GAP_S, Theme::BUTTON_HEIGHT}, ref,
            [](D* d) {
                d->PlayButton();
                d->Close();
            },
            UiFactory::ButtonStyle::Primary);
        // A landscape canvas: the switches and volumes on the left; the verse text size, the
        // reminder and the buttons on the right.
        const Vec2 wide{1220, 700};
        // (700 - 1250) / 2 = -275 brings the old top edge at 625 to the new one at 350. The
        // buttons use +275 to keep their distance from the lower edge.
        const float fromTop = (wide.y - cardSize.y) / 2;
        const float rightTop = UiFactory::CardTitleY(wide) - 57;
        // The groups are picked by name prefix: Music* takes the switch, its label and the whole
        // volume row. A new control moves with its column only if its name starts the same way.
        // The shift rightTop - textSizeY sets the verse text heading at rightTop and keeps the
        // rows under it in step. BackUp and Restore are listed even when they were not built.
        UiFactory::Rearrange(
            dialog->gameObject(),
            {wide,
             {{{"Title", "SettingsPage/Music*", "SettingsPage/Sound*"}, {-300, fromTop}},
              {{"SettingsPage/TextSize*", "SettingsPage/Reminder*"}, {300, rightTop - textSizeY}},
              {{"SettingsPage/BackUp", "SettingsPage/Restore", "SettingsPage/Credits",
                "SettingsPage/Close"},
               {300, -fromTop}}}});
        return dialog->gameObject();
    });
}

// Uses the plain Dialog type, so the Back handler makes the two calls itself instead of going
// through a click method of the dialog.
engine::Template CommonDialogs::CreditsCard() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH + 40, 1080};
        auto* dialog = UiFactory::DialogCard<Dialog>(parent, "CreditsDialog", cardSize, "Credits");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float buttonY = -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
        // Every work with its own heading, in a list that scrolls.
        const float listTop = UiFactory::CardTitleY(cardSize) - 70;
        // The list ends GAP_M above the upper edge of the Back button, and its node is centred
        // between the two limits.
        const float listBottom = buttonY + Theme::BUTTON_HEIGHT / 2 + Theme::GAP_M;
        engine::ScrollView* view = MenuScreen::VerticalList(
            card, "CreditsText", {0, (listTop + listBottom) / 2}, {inner, listTop - listBottom});
        GameObject* content = view->content.Get();
        CreditsText(content, inner);
        // Must follow CreditsText, which sets the height read here. In a view 800 high, 500 of
        // text gives a content of 800 and 2000 of text gives 2020, with 20 to spare at the end.
        content->SetSize({inner, std::max(listTop - listBottom, content->size().y + 20)});
        engine::Ref<Dialog> ref(dialog);
        auto* back = UiFactory::LabelButton(card, "Back", "Back", {0, buttonY},
                                            {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        back->onClick.Add([ref] {
            if (!ref) return;
            ref->PlayButton();
            ref->Close();
        });
        // A landscape canvas: the title and Back on the left, the works on the right.
        const Vec2 wide{980, 640};
        // Back is shifted up by (1080 - 640) / 2 = 220 to stay as far from the lower edge. The
        // list becomes shorter but keeps the width inner, so the line heights measured in
        // CreditsText still hold.
        UiFactory::Rearrange(dialog->gameObject(),
                             {wide,
                              {{{"Back"}, {-320, (cardSize.y - wide.y) / 2}}},
                              {{"Title", {-320, UiFactory::CardTitleY(wide)}, {300, 70}},
                               {"CreditsText", {150, 0}, {inner, wide.y - 2 * Theme::PADDING}}}});
        return dialog->gameObject();
    });
}

// Stores one template per dialog type and builds none of the dialogs itself. Does nothing without
// a controller.
void CommonDialogs::Register(DialogController* controller) {
    if (!controller) return;
    controller->SetTemplate(DialogType::Settings, Settings());
    controller->SetTemplate(DialogType::Credits, CreditsCard());
    controller->SetTemplate(DialogType::YesNo, YesNo());
    controller->SetTemplate(DialogType::Meaning, Meaning());
    controller->SetTemplate(DialogType::Milestone, MilestonesCard::EarnedTemplate());
    for (auto kind : {CompletionDialog::Kind::Chapter, CompletionDialog::Kind::Book,
                      CompletionDialog::Kind::Bible}) {
        // The type and the template come from the same kind, so each completion card is stored
        // under its own type.
        controller->SetTemplate(CompletionDialog::TypeOf(kind), CompletionCard::Template(kind));
    }
    ServicesSetup::RegisterDialogs(controller);
}

// Adds three children to the canvas in this order: the overlay, the node that holds the dialogs
// and the toast. All of them go on the one dialog sorting layer. The canvas must exist, as its
// size is read at once.
DialogController* CommonDialogs::DialogLayer(engine::GameObject* canvas) {
    Vec2 full = canvas->size();
    // The layer may be defined already, for example by an earlier call for another canvas, so it
    // is defined only when absent.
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
    // The templates are set before the controller is returned, so the caller gets one that knows
    // its dialogs.
    Register(controller);
    UiFactory::MakeToast(canvas);
    // The toast is reached as the canvas's last child, so nothing else may be added to the canvas
    // between MakeToast and this line.
    onDialogLayer(canvas->GetChild(canvas->childCount() - 1));
    return controller;
}
