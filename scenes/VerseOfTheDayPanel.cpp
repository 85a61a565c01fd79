/*
 * Lays out a node with the verse text on top and a row beneath it for the reference and the play
 * button. One optional verse, looked up for today's date, decides the text, the reference wording,
 * the label's width and whether there is a button at all.
 */
#include "scenes/VerseOfTheDayPanel.h"

#include "content/VerseOfTheDay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/DailyVersePlay.h"
#include "menus/MenuAudio.h"
#include "menus/MenuText.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

engine::GameObject* VerseOfTheDayPanel::Build(GameObject* canvas, engine::Vec2 pos) {
    GameObject* panel = UiFactory::Node(canvas, "VerseOfTheDay", pos, {640, 186});
    const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::Today());

    const float fullSize = Theme::TEXT_SMALL + 4;
    auto* text = UiFactory::Label(panel, "VerseOfTheDayText", "", {0, 45}, {640, 96}, fullSize,
                                  Theme::INK_SOFT);
    text->lineSpacing = 1.1f;
    MenuText::SetFitHeight(
        text, verse ? verse->text : "Thy word is a lamp unto my feet, and a light unto my path.",
        fullSize, 22);

    const std::string reference =
        verse ? "Verse of the day \xE2\x80\x93 " + VerseOfTheDay::Reference(*verse)
              : std::string("Psalm 119:105");
    // With a verse the label spans x -305 to 115 and the button 130 to 300, leaving a gap of 15
    // pixels. Without one the label is centred over the full 640.
    auto* label =
        UiFactory::Label(panel, "VerseOfTheDayReference", reference, {verse ? -95.0f : 0.0f, -49},
                         {verse ? 420.0f : 640.0f, 40}, Theme::TEXT_SMALL, Theme::GOLD_DEEP);
    MenuText::FitWidth(label, 22);
    if (!verse) return panel;
    auto* play = UiFactory::LabelButton(panel, "PlayVerseOfTheDay", "Play it", {215, -49},
                                        {170, Theme::TOUCH_MIN}, UiFactory::ButtonStyle::Secondary);
    // The click comes after Build has returned, so the handler carries its own copy of the verse.
    const DailyVerseList::Verse chosen = *verse;
    play->onClick.Add([chosen] {
        MenuAudio::PlayButton();
        DailyVersePlay::Start(chosen);
    });
    return panel;
}
