#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The word being spelled, in a bubble above the wheel. It only shows the text the swipe input
// hands it (the spelled word is the input's value, not this label's). While a word is formed the
// bubble shows at full opacity in the default colour; after an attempt it is tinted by the outcome
// (a new hidden word, a word already found, a wrong word) and fades out over 0.4 seconds.
class TextPreview : public engine::Component, public engine::Current<TextPreview> {
  public:
    // Seconds of the fade after an attempt.
    static constexpr float FADE_TIME = 0.4f;
    // Width the bubble adds around the text, in canvas pixels.
    static constexpr float BUBBLE_PADDING = 50;

    // The whole preview (bubble and text); its group alpha fades.
    engine::Ref<engine::GameObject> content;
    // Seconds and canvas pixels of the shake of a word that is not one, and the bubble's pop
    // at its start; the bubble stays at full opacity while it shakes and fades after.
    static constexpr float SHAKE_TIME = 0.45f;
    static constexpr float SHAKE_DISTANCE = 26;
    static constexpr float SHAKE_POP = 1.15f;
    // The bubble; its image colour shows the outcome.
    engine::Ref<engine::Image> backgroundRT;
    // The text label's node, measured for the bubble's width.
    engine::Ref<engine::GameObject> textRT;
    // The label of the word being spelled.
    engine::Ref<engine::Text> text;
    // Bubble tint for a new hidden word.
    engine::Color answerColor;
    // Bubble tint for a word that is not accepted.
    engine::Color wrongColor;
    // Bubble tint for a word already found.
    engine::Color existColor;
    // Bubble tint while the word is being formed.
    engine::Color defaultColor;
    // A line telling a new player what to do, hidden once the first word is begun (may be empty).
    engine::Ref<engine::GameObject> guide;

    // Shows the spelled word and fits the bubble to the text.
    void SetWord(const std::string& shown);
    // Shows the preview when isActive and the text is not empty; hides it otherwise.
    void SetActive(bool isActive);
    // Empties the text.
    void ClearText();
    // The text shown.
    std::string GetText() const;
    // Tints the bubble for a new hidden word.
    void SetAnswerColor();
    // Tints the bubble for a word already found.
    void SetExistColor();
    // Tints the bubble for a wrong word.
    void SetWrongColor();
    // A short side-to-side shake of the bubble with a pop (a word that is not one), settling
    // in SHAKE_TIME; a fade asked for meanwhile waits for it.
    void Shake();
    // True while a shake plays.
    bool Shaking() const { return shaking_; }
    // Restores the bubble's default tint.
    void SetDefaultColor();
    // Stops the fade, restores the default tint and full opacity; hides an empty bubble.
    void FadeIn();
    // Fades the preview out over FADE_TIME.
    void FadeOut();
    // Takes the preview away at once (a message shows in its place).
    void Hide();
    // One step of the fade: the preview's opacity.
    void OnUpdate(float value);

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    void SetColor(engine::Color c);
    bool shaking_ = false;
};
