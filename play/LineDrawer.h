#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "play/SpelledWord.h"

namespace engine {
class LineRenderer;
}
class TextPreview;

// The swipe input of the letter wheel. While the pointer is held it hit-tests the finger against
// the slots (strictly within RADIUS world units of the nearest one), adds the slots it passes
// in order, removes the last one when the finger goes back onto the one before it, shows the
// letters in the preview and draws a smooth trail through the selected slots to the finger.
// Lifting the finger hands the spelled word to the word region. The spelled word (the selected
// slots with their letters) is this component's own value; the preview only shows its text, and
// a new wheel clears both.
//
// The keyboard shares the selection: a typed letter selects the next unselected slot holding
// it, Backspace removes the last selected slot, Enter submits as lifting the finger does and
// Space shuffles the wheel. Nothing reacts while a dialog or an advert card is showing; a drag in
// progress is frozen, not cancelled, and ends without an answer if the finger was lifted meanwhile.
// A press that began on a dialog never becomes a word, even when the dialog closes before its
// release.
//
// Between a found word and the next wheel nothing a player enters is lost: letters typed from
// the moment the word is found are kept (and shown in the preview) and are typed on the next
// wheel when it comes, Enter included; a finger held on the empty wheel goes on spelling on the
// next one.
class LineDrawer : public engine::Component, public engine::Current<LineDrawer> {
  public:
    // Trail samples per control point.
    static constexpr int SAMPLES_PER_POINT = 8;

    // Slot positions in world space (the wheel's list).
    std::shared_ptr<std::vector<engine::Vec2>> letterPositions =
        std::make_shared<std::vector<engine::Vec2>>();
    // The word being spelled: the selected slots in the order selected (no slot twice), with
    // their letters.
    SpelledWord spelled;
    // Control points of the trail.
    std::vector<engine::Vec2> points;
    // The smoothed trail drawn.
    std::vector<engine::Vec2> positions;
    // The preview of the spelled word (set in the scene).
    engine::Ref<TextPreview> textPreview;
    // The line component on the same object, found when the scene starts.
    engine::Ref<engine::LineRenderer> lineRenderer;
    // The finger in world space.
    engine::Vec2 mousePoint;
    // True while the finger is down.
    bool isDragging = false;
    // True while a word is being typed on the keyboard.
    bool isTyping = false;
    // Hit radius around a slot, in world units.
    float RADIUS = 0.35f;

    // The index of the point of letters nearest to point (lowest index on a tie); -1 when empty.
    static int GetNearestPosition(engine::Vec2 point, const std::vector<engine::Vec2>& letters);
    // Rebuilds points from the selection and the finger.
    void BuildPoints();
    // Takes the slots of a new wheel: the selection and the trail start afresh.
    void SetLetterPositions(std::shared_ptr<std::vector<engine::Vec2>> positions);
    // Drops the word being spelled without judging it, and ignores the rest of the press in
    // progress (the screen was laid out anew under the finger).
    void CancelPress();
    // A word was found: letters typed from now on wait for the next wheel.
    void HoldTypingForNextWheel();
    // The letters typed since the last found word, waiting for the next wheel (upper case).
    const std::string& HeldTyping() const { return heldTyped_; }
    // The trail through control points: a uniform Catmull-Rom curve, 8 samples per point.
    static std::vector<engine::Vec2> SmoothTrail(const std::vector<engine::Vec2>& controlPoints);

  protected:
    // Publishes the instance.
    void Awake() override;
    // Finds the line component.
    void Start() override;
    // Handles the pointer and the keyboard.
    void Update() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    void HandlePointer();
    void HandleKeys();
    void HoldKeys();
    void TypeHeld();
    void TypeLetter(char typed);
    void Select(int slot);
    void Add(int slot);
    void RemoveLast();
    void ShowSpelled();
    void Submit();
    void EndDrag();
    void DrawTrail();
    void SetLine(const std::vector<engine::Vec2>& line);
    std::vector<int> shownSelection;
    // The pointer went down while a dialog was open (or the screen was laid out anew under it);
    // its drag and release are ignored.
    bool pressForDialog = false;
    // Typing waits for the next wheel; what was typed meanwhile, and whether Enter followed.
    bool holdingTyping_ = false;
    std::string heldTyped_;
    bool heldEnter_ = false;
    // The next wheel is on: the held letters are typed on it in the next update.
    bool typeHeld_ = false;
};
