#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelAddress.h"
#include "content/OriginalWord.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class GameObject;
class Text;
}  // namespace engine

// Extra words on the play screen: a word of the Bible's vocabulary that is not a hidden word of
// the verse flies from the preview to the extra-word button and counts once in the whole game
// toward the bonus; the button glows while a bonus can be claimed. It also shows the two short
// messages (a word already found, a dictionary word the game does not accept), each in the
// place of the bubble of the word it judges, which goes as it comes; a new word begun takes
// them away.
class ExtraWord : public engine::Component, public engine::Current<ExtraWord> {
  public:
    // Seconds of the word's flight.
    static constexpr float FLY_TIME = 0.3f;
    // Sideways shift of the flight's middle point, in world units.
    static constexpr float FLY_SHIFT = 0.4f;
    // Font size of the flying word when there is no preview to take it from.
    static constexpr float FLY_FONT_SIZE = 40;
    // Seconds of a message's fade in and of its fade out.
    static constexpr float MESSAGE_FADE = 0.3f;
    // Seconds a message stays at full opacity.
    static constexpr float MESSAGE_HOLD = 0.5f;
    // Seconds a new extra word's meaning stays at full opacity: long enough to read its line.
    static constexpr float MEANING_HOLD = 2.0f;
    // The narrowest the count's badge gets, in canvas pixels.
    static constexpr float BADGE_MIN_WIDTH = 72;

    // Every extra word ever counted (upper case), loaded when the scene starts.
    std::vector<std::string> answeredExtras;
    // The message that the word was already found (set in the scene).
    engine::Ref<engine::GameObject> existMessage;
    // The message for a dictionary word that is not accepted (set in the scene).
    engine::Ref<engine::GameObject> notWordMessage;
    // Start and end of the flight (set in the scene).
    engine::Ref<engine::GameObject> beginPoint;
    engine::Ref<engine::GameObject> endPoint;
    // A light that flashes when a word lands (set in the scene).
    engine::Ref<engine::GameObject> lightEffect;
    // The glow shown while a bonus can be claimed (set in the scene).
    engine::Ref<engine::GameObject> lightOpenEffect;
    // The button's face and star, which take the ready colours while a bonus can be claimed
    // (set in the scene; may be empty).
    engine::Ref<engine::Image> buttonFace;
    engine::Ref<engine::Image> buttonGlyph;
    engine::Color faceColor, readyFaceColor, glyphColor, readyGlyphColor;
    // A message of that kind is on screen.
    bool isMessageShowing = false;
    bool isNotWordMessageShowing = false;
    // The message with a new extra word's meaning (a tap on it opens the meaning card); it is
    // shown only when the pack holds a meaning for the word.
    engine::Ref<engine::GameObject> meaningMessage;
    // Its label.
    engine::Ref<engine::Text> meaningText;
    bool isMeaningMessageShowing = false;
    // The extra word whose meaning the message shows.
    std::string meaningWord;
    // The level in play, whose verse the original words come from (set in the scene; may be
    // empty: no originals).
    std::function<std::optional<LevelAddress>()> verseInPlay;
    // The word in flight.
    engine::Ref<engine::Text> flyText;
    // Colour of the word in flight (set in the scene).
    engine::Color flyColor;
    // Shows the progress toward the bonus as "progress/target" (set in the scene; may be empty).
    engine::Ref<engine::Text> progressText;

    // Counts a new extra word (with its flight) or shows that it was already found.
    void ProcessExtraWord(const std::string& word);
    // Shows the not-a-word message (its text is set in the scene).
    void ShowNotWordMessage(const std::string& message);
    // Takes every message off the screen at once (a new word is begun in their place).
    void HideMessages();
    // Shows the meaning of an extra word in the meaning message, with its original word when
    // the verse in play has one for it; false when it has neither.
    bool ShowMeaningMessage(const std::string& word);
    // The meaning message's text: the word in capitals and the meaning's first sentence (cut to
    // at most about 90 characters); with an original word of the verse, its language,
    // transliteration and number after it ("LET: To permit ... - in this verse Greek kōlýō,
    // G2967"), or, for a name with no meaning, the original's own line.
    static std::string MeaningLine(const std::string& word, const std::string& meaning,
                                   const std::vector<OriginalWord>& originals = {});
    // Shows the glow exactly while the progress has reached the target, and the count.
    void UpdateUI();
    // Cuts the label's text at whole words, with an ellipsis, until it fits one line of its box.
    static void FitOneLine(engine::Text& label);

  protected:
    // Publishes the instance.
    void Awake() override;
    // Loads the counted words, hides the messages, updates the glow.
    void Start() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    void ShowMessage(engine::GameObject* message, bool& guard, float hold);
    void OnLanded(engine::Ref<engine::GameObject> word);
};
