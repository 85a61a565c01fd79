#include "play/LineDrawer.h"

#include <algorithm>
#include <cctype>

#include "content/ConfigController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Spline.h"
#include "engine/ui/LineRenderer.h"
#include "platform/ads/AdNetwork.h"
#include "play/ExtraWord.h"
#include "play/Pan.h"
#include "play/PlayActions.h"
#include "play/TextPreview.h"
#include "play/WordRegionEx.h"

using engine::Input;
using engine::Vec2;

void LineDrawer::Awake() {
    MakeCurrent(this);
}

void LineDrawer::OnDestroy() {
    ForgetCurrent(this);
}

void LineDrawer::Start() {
    lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->sortingLayer = "MyLineRenderer";
}

int LineDrawer::GetNearestPosition(Vec2 point, const std::vector<Vec2>& letters) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const float d = Vec2::Distance(point, letters[i]);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void LineDrawer::SetLetterPositions(std::shared_ptr<std::vector<Vec2>> slots) {
    letterPositions = slots ? std::move(slots) : std::make_shared<std::vector<Vec2>>();
    // A word being spelled on the old wheel goes with it: its letters are not on the new one.
    const bool spelling = !spelled.Empty() || isDragging || isTyping;
    spelled.Clear();
    isTyping = false;
    shownSelection.clear();
    points.clear();
    SetLine({});
    if (spelling && textPreview) {
        textPreview->ClearText();
        textPreview->SetActive(false);
        // A finger still down spells on the new letters: the bubble shows them at full opacity.
        if (isDragging) textPreview->FadeIn();
    }
    // The letters typed while the wheel was spent go onto the new one (in the next update, not
    // inside the change that brought the wheel).
    if (holdingTyping_ && !letterPositions->empty()) {
        holdingTyping_ = false;
        typeHeld_ = true;
    }
}

void LineDrawer::HoldTypingForNextWheel() {
    holdingTyping_ = true;
    typeHeld_ = false;
    heldTyped_.clear();
    heldEnter_ = false;
}

void LineDrawer::HoldKeys() {
    bool changed = false;
    for (char typed : Input::TypedLetters()) {
        if (!std::isalpha(static_cast<unsigned char>(typed))) continue;
        heldTyped_ += static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
        heldEnter_ = false;
        changed = true;
    }
    if (Input::KeyDown(Input::Key::Backspace) && !heldTyped_.empty()) {
        heldTyped_.pop_back();
        heldEnter_ = false;
        changed = true;
    }
    if (Input::KeyDown(Input::Key::Enter) && !heldTyped_.empty()) heldEnter_ = true;
    if (!changed || !textPreview || isDragging) return;
    // The preview shows what waits, so the player sees it is kept.
    textPreview->SetWord(heldTyped_);
    textPreview->FadeIn();
    textPreview->SetActive(true);
}

void LineDrawer::TypeHeld() {
    typeHeld_ = false;
    const std::string held = std::move(heldTyped_);
    const bool enter = heldEnter_;
    heldTyped_.clear();
    heldEnter_ = false;
    // A finger on the new wheel spells on it; the keys wait no longer.
    if (isDragging || held.empty()) return;
    if (textPreview) {
        textPreview->ClearText();
        textPreview->SetActive(false);
    }
    // Each letter takes the next slot holding it, as a key press would; one not on the wheel
    // is dropped.
    for (char letter : held) TypeLetter(letter);
    if (enter && isTyping) Submit();
}

void LineDrawer::BuildPoints() {
    points.clear();
    for (int slot : spelled.Slots()) {
        if (slot >= 0 && slot < static_cast<int>(letterPositions->size())) {
            points.push_back((*letterPositions)[slot]);
        }
    }
    // One letter alone gets the finger as its second point, since a trail needs two. With more
    // letters, the finger is added once it is RADIUS or further from the last one: at 0.35, a
    // finger 0.2 away adds no tail and one 0.5 away does.
    if (points.size() == 1) {
        points.push_back(mousePoint);
    } else if (points.size() >= 2 && Vec2::Distance(mousePoint, points.back()) >= RADIUS) {
        points.push_back(mousePoint);
    }
}

std::vector<Vec2> LineDrawer::SmoothTrail(const std::vector<Vec2>& controlPoints) {
    if (controlPoints.size() < 2) return {};
    // Three control points give (3 + 2) * 8 = 40 samples.
    const int n = static_cast<int>(controlPoints.size() + 2) * SAMPLES_PER_POINT;
    return engine::Spline(controlPoints).Sample(n);
}

void LineDrawer::Update() {
    // An advert card over the screen is as modal as a dialog: its buttons sit over the wheel.
    if (PlayActions::IsDialogShowing() || platform::AdNetwork::Instance().ShowingCard()) {
        // A drag in progress is frozen; a press that starts on a dialog is the dialog's.
        if (Input::PointerDown()) pressForDialog = true;
        return;
    }
    // The finger of a frozen drag was lifted while the dialog was open: the drag ends unjudged.
    if (isDragging && (pressForDialog || (!Input::PointerHeld() && !Input::PointerUp()))) {
        EndDrag();
    }
    if (typeHeld_) TypeHeld();
    if (pressForDialog) {
        // Its release (the tap that closed the dialog) is not a word.
        if (!Input::PointerHeld()) pressForDialog = false;
    } else {
        HandlePointer();
    }
    HandleKeys();
    DrawTrail();
}

void LineDrawer::CancelPress() {
    if (isDragging || isTyping) EndDrag();
    // The held finger's release is not a word.
    if (Input::PointerHeld() || Input::PointerDown()) pressForDialog = true;
}

// shownSelection keeps its old value, so DrawTrail notices the difference and has the wheel drop
// its highlight.
void LineDrawer::EndDrag() {
    isDragging = false;
    isTyping = false;
    spelled.Clear();
    points.clear();
    SetLine({});
    if (textPreview) {
        textPreview->ClearText();
        textPreview->SetActive(false);
    }
}

void LineDrawer::HandlePointer() {
    if (Input::PointerDown() && textPreview) {
        textPreview->ClearText();
        textPreview->FadeIn();
    }
    if (Input::PointerHeld()) {
        isDragging = true;
        mousePoint = Input::PointerWorld();
        const int nearest = GetNearestPosition(mousePoint, *letterPositions);
        if (nearest >= 0 && Vec2::Distance((*letterPositions)[nearest], mousePoint) < RADIUS) {
            const std::vector<int>& slots = spelled.Slots();
            const size_t count = slots.size();
            // With slots 2, 0, 3 selected, moving back onto 0 removes 3. Resting on the last slot
            // or touching an earlier one, here 2, changes nothing.
            if (count >= 2 && slots[count - 2] == nearest) {
                RemoveLast();
            } else if (!spelled.Contains(nearest)) {
                Add(nearest);
            }
        }
        // Shown once a letter is on it, in the frame the letter is added.
        if (textPreview) textPreview->SetActive(true);
        BuildPoints();
    } else if (Input::PointerUp()) {
        isDragging = false;
        // This also runs when no letter was selected, so CheckAnswer can receive an empty word.
        Submit();
    }
}

void LineDrawer::HandleKeys() {
    if (Input::KeyDown(Input::Key::Space) && !isDragging && !isTyping && Pan::instance()) {
        Pan::instance()->Shuffle();
    }
    if (holdingTyping_) {
        HoldKeys();
        return;
    }
    for (char typed : Input::TypedLetters()) TypeLetter(typed);
    if (Input::KeyDown(Input::Key::Backspace) && isTyping && !spelled.Empty()) {
        RemoveLast();
        if (textPreview) textPreview->SetActive(true);
        if (!spelled.Empty()) mousePoint = (*letterPositions)[spelled.Slots().back()];
        BuildPoints();
    }
    if (Input::KeyDown(Input::Key::Enter) && isTyping && !isDragging) Submit();
}

void LineDrawer::TypeLetter(char typed) {
    const Pan* pan = Pan::instance();
    if (!pan) return;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
    const std::string& word = pan->panWord;
    for (size_t slot = 0; slot < word.size() && slot < letterPositions->size(); ++slot) {
        const char held = static_cast<char>(std::toupper(static_cast<unsigned char>(word[slot])));
        if (held != letter || spelled.Contains(static_cast<int>(slot))) continue;
        Select(static_cast<int>(slot));
        return;
    }
}

void LineDrawer::Select(int slot) {
    // Tested before isTyping is set, so the preview is reset just for the first typed letter. A
    // letter typed during a drag joins the dragged word, and the trail still ends at the finger.
    if (!isTyping && !isDragging && textPreview) {
        textPreview->ClearText();
        textPreview->FadeIn();
    }
    if (!isDragging) isTyping = true;
    Add(slot);
    if (textPreview) textPreview->SetActive(true);
    if (!isDragging) mousePoint = (*letterPositions)[slot];
    BuildPoints();
}

void LineDrawer::Add(int slot) {
    // The letter the slot holds now: the wheel's letters read slot by slot.
    const std::string& letters = Pan::instance() ? Pan::instance()->panWord : std::string();
    const char letter =
        slot >= 0 && slot < static_cast<int>(letters.size())
            ? static_cast<char>(std::toupper(static_cast<unsigned char>(letters[slot])))
            : '?';
    spelled.Add(slot, letter);
    // A new word begun takes the last word's message away from the bubble's place.
    if (spelled.Slots().size() == 1 && ExtraWord::instance()) ExtraWord::instance()->HideMessages();
    PlayActions::PlayLetterTick(static_cast<int>(spelled.Slots().size()));
    ShowSpelled();
}

void LineDrawer::RemoveLast() {
    spelled.RemoveLast();
    ShowSpelled();
}

void LineDrawer::ShowSpelled() {
    if (textPreview)
        textPreview->SetWord(spelled.Text(ConfigController::Config().isWordRightToLeft));
}

void LineDrawer::Submit() {
    isTyping = false;
    // Copied out before the selection is cleared. CheckAnswer comes last, so whatever it sets off
    // finds the input already reset.
    const std::string word = spelled.Text(ConfigController::Config().isWordRightToLeft);
    spelled.Clear();
    shownSelection.clear();
    // The wheel is told directly, because shownSelection is now empty too and DrawTrail would see
    // no change.
    if (Pan* pan = Pan::Require("LineDrawer: a spelled word")) pan->ShowSelection({});
    points.clear();
    SetLine({});
    if (WordRegionEx* region = WordRegionEx::Require("LineDrawer: a spelled word")) {
        region->CheckAnswer(word);
    }
}

void LineDrawer::DrawTrail() {
    // The wheel is told just when the selection differs from what it last showed, not in every
    // frame.
    if (spelled.Slots() != shownSelection && Pan::instance()) {
        Pan::instance()->ShowSelection(spelled.Slots());
        shownSelection = spelled.Slots();
    }
    if (points.size() >= 2 && (isDragging || isTyping)) {
        positions = SmoothTrail(points);
        SetLine(positions);
    }
}

void LineDrawer::SetLine(const std::vector<Vec2>& line) {
    if (lineRenderer) lineRenderer->SetPositions(line);
}
