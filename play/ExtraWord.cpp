/*
 * Keeps the tally of extra words and plays its feedback: ProcessExtraWord stores and counts a new
 * word at once, then sends a copy flying to the button, and OnLanded refreshes the display when it
 * arrives. UpdateUI derives the badge, the glow and the button's colours from the stored progress
 * and target. The three messages share the fade-in, hold and fade-out of ShowMessage, each with
 * its own guard flag that is true meanwhile. HideMessages breaks that sequence off and clears the
 * flags, so a message can show again for the next word.
 */
#include "play/ExtraWord.h"

#include <algorithm>
#include <string>

#include "content/Meanings.h"
#include "content/Originals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/PlayActions.h"
#include "play/TextPreview.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"

void ExtraWord::Awake() {
    MakeCurrent(this);
}

void ExtraWord::OnDestroy() {
    ForgetCurrent(this);
}

void ExtraWord::Start() {
    answeredExtras = Prefs::GetAnsweredExtras();
    for (engine::GameObject* m : {existMessage.Get(), notWordMessage.Get(), meaningMessage.Get()}) {
        if (!m) continue;
        m->SetAlpha(0);
        m->SetActive(false);
    }
    UpdateUI();
}

// Reads the stored values afresh, so code that changes the progress or the target must call it
// afterwards. A progress of 7 at a target of 5 is ready and reads "7/5".
void ExtraWord::UpdateUI() {
    const int32_t progress = Prefs::extraProgress.Get();
    const int32_t target = Prefs::extraTarget.Get();
    const bool ready = progress >= target;
    if (lightOpenEffect) lightOpenEffect->SetActive(ready);
    if (buttonFace) buttonFace->color = ready ? readyFaceColor : faceColor;
    if (buttonGlyph) buttonGlyph->color = ready ? readyGlyphColor : glyphColor;
    // Every word counted shows, past the target too (the excess carries over to the next bonus).
    if (!progressText) return;
    progressText->text = std::to_string(progress) + "/" + std::to_string(target);
    // The badge (the label's parent) widens for a longer count, keeping its round ends.
    engine::GameObject* label = progressText->gameObject();
    if (engine::GameObject* badge = label->parent()) {
        // A text 40 wide would need 64 with its margin and gets the minimum of 72; one 60 wide
        // gets 84.
        const float width = std::max(BADGE_MIN_WIDTH, progressText->PreferredWidth() + 24);
        badge->SetSize({width, badge->size().y});
        label->SetSize({width, label->size().y});
    }
}

void ExtraWord::ProcessExtraWord(const std::string& word) {
    // The comparison is exact, so a word must come in the same case as the stored ones to be
    // recognised.
    if (std::find(answeredExtras.begin(), answeredExtras.end(), word) != answeredExtras.end()) {
        ShowMessage(existMessage.Get(), isMessageShowing, MESSAGE_HOLD);
        return;
    }
    // Count at once; only the flight is delayed.
    answeredExtras.push_back(word);
    // A failed store is only logged: the word stays in the list in memory and still counts.
    if (!Prefs::SetAnsweredExtras(answeredExtras)) {
        engine::Log::Warning("ExtraWord: the found words could not be stored");
    }
    Prefs::extraProgress = Saturating::Add(Prefs::extraProgress, 1, Prefs::extraProgress.Key());
    Prefs::totalExtraAdded =
        Saturating::Add(Prefs::totalExtraAdded, 1, Prefs::totalExtraAdded.Key());
    ShowMeaningMessage(word);
    PlayActions::PlayExtraSound();

    const AdShortcut* shortcut = AdShortcut::instance();
    // Without a flight there is no landing to refresh the count, so each early way out calls
    // UpdateUI itself.
    if (!shortcut || !beginPoint || !endPoint) {
        UpdateUI();
        return;
    }
    engine::GameObject* go = shortcut->letter.Instantiate(shortcut->textFlyTransform.Get());
    engine::Text* label = go ? go->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        if (go) engine::GameObject::Destroy(go);
        UpdateUI();
        return;
    }
    flyText = label;
    label->text = word;
    // The word leaves the bubble at the bubble's own size, so it reads as the same word.
    const TextPreview* preview = TextPreview::instance();
    label->fontSize = preview && preview->text ? preview->text->fontSize : FLY_FONT_SIZE;
    label->color = flyColor;
    const engine::Vec2 begin = beginPoint->position();
    const engine::Vec2 end = endPoint->position();
    go->SetPosition(begin);
    if (TextPreview::instance() && TextPreview::instance()->text) {
        go->SetLocalScale(TextPreview::instance()->text->gameObject()->localScale());
    }
    // The component or the word may be gone before the flight ends, so the callback holds Refs and
    // tests them instead of keeping raw pointers.
    engine::Ref<ExtraWord> self(this);
    engine::Ref<engine::GameObject> flying(go);
    engine::Tween::MovePath(go, {begin, CUtils::GetMiddlePoint(begin, end, FLY_SHIFT), end},
                            FLY_TIME)
        .OnComplete([self, flying] {
            if (self) self->OnLanded(flying);
        });
}

void ExtraWord::OnLanded(engine::Ref<engine::GameObject> word) {
    UpdateUI();
    // UpdateUI has just decided whether the glow is on, and the flash plays only while it is off.
    // At a target of 5, words one to four flash as they land and the fifth turns the glow on
    // instead.
    if (lightEffect && lightOpenEffect && !lightOpenEffect->activeSelf()) {
        engine::GameObject* light = lightEffect.Get();
        light->SetActive(true);
        // The last flash left the light turned to -60, so each one starts again from 0.
        light->SetLocalRotation(0);
        engine::Ref<engine::GameObject> lightRef(light);
        engine::Tween::RotateTo(light, -60, 0.4f).OnComplete([lightRef] {
            if (lightRef) lightRef->SetActive(false);
        });
    }
    if (word) {
        engine::Tween::AlphaTo(word.Get(), 0, 0.3f).SetIgnoreTimeScale();
        Invoke("DestroyFlyText", 0.3f, [word] {
            if (word) engine::GameObject::Destroy(word.Get());
        });
    }
}

std::string ExtraWord::MeaningLine(const std::string& word, const std::string& meaning,
                                   const std::vector<OriginalWord>& originals) {
    std::string upper = word;
    // Only a to z change; the bytes of accented letters in UTF-8 pass through as they are.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    constexpr size_t LIMIT = 90;
    // Lengths are in bytes. At a limit of 90 the cut falls on the last space at or before index
    // 87, so the dots bring the result to 90 at most; with no space there, it falls at 87 exactly.
    auto cut = [](std::string text, size_t limit) {
        if (text.size() <= limit) return text;
        const size_t space = text.rfind(' ', limit - 3);
        return text.substr(0, space == std::string::npos ? limit - 3 : space) + "...";
    };
    if (meaning.empty() && !originals.empty()) {
        // A name: what its original says.
        const OriginalWord& original = originals.front();
        // The definition gets 70 bytes instead of 90, which leaves room for the language,
        // transliteration and number before it.
        return upper + ": " + std::string(original.Language()) + " " + original.transliteration +
               ", " + original.number + " - " + cut(original.definition, LIMIT - 20);
    }
    // "1. To procreate, ... 2. ..." reads as its first sense.
    std::string text = meaning.rfind("1. ", 0) == 0 ? meaning.substr(3) : meaning;
    // With the leading "1. " gone, "To procreate. 2. To father" ends here as "To procreate."
    const size_t two = text.find(" 2. ");
    if (two != std::string::npos) text.resize(two);
    std::string tail;
    if (!originals.empty()) {
        const OriginalWord& original = originals.front();
        tail = " - in this verse " + std::string(original.Language()) + " " +
               original.transliteration + ", " + original.number;
    }
    // The tail is added after the cut, so a long meaning does not push the original word out, and
    // the whole line can pass 90.
    return upper + ": " + cut(text, LIMIT) + tail;
}

bool ExtraWord::ShowMeaningMessage(const std::string& word) {
    if (!meaningMessage) return false;
    const auto meaning = Meanings::Find(word);
    // The original word it renders in the verse in play, if the verse has the word.
    std::vector<OriginalWord> originals;
    if (const auto verse = verseInPlay ? verseInPlay() : std::nullopt) {
        originals = Originals::ForWord(verse->world, verse->subWorld, verse->level, word);
    }
    // Checked before the label and meaningWord are touched, so a word with nothing to show leaves
    // the last one's in place.
    if (!meaning && originals.empty()) return false;
    meaningWord = word;
    if (meaningText) {
        meaningText->text = MeaningLine(word, meaning ? meaning->meaning : "", originals);
        FitOneLine(*meaningText.Get());
    }
    // While the message is already up this call changes nothing: the new text just shows for what
    // is left of its time.
    ShowMessage(meaningMessage.Get(), isMeaningMessageShowing, MEANING_HOLD);
    return true;
}

// Drops the last word and any punctuation left hanging, then measures again: "LET: To permit"
// becomes "LET: To...", then "LET...", then "..." alone if even that is too wide. A box without
// width leaves the text as it is.
void ExtraWord::FitOneLine(engine::Text& label) {
    const float width = label.gameObject()->size().x;
    if (width <= 0 || label.PreferredWidth() <= width) return;
    // Whole words go from the end until the line and its ellipsis fit.
    std::string text = label.text;
    // An ellipsis from an earlier cut comes off first, or it would count as part of the last word.
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0) text.resize(text.size() - 3);
    while (!text.empty()) {
        const size_t space = text.rfind(' ');
        text.resize(space == std::string::npos ? 0 : space);
        while (!text.empty() && (text.back() == ',' || text.back() == ';' || text.back() == ':' ||
                                 text.back() == '-' || text.back() == ' ')) {
            text.pop_back();
        }
        label.text = text + "...";
        if (label.PreferredWidth() <= width) return;
    }
}

void ExtraWord::ShowNotWordMessage(const std::string& /*message*/) {
    ShowMessage(notWordMessage.Get(), isNotWordMessageShowing, MESSAGE_HOLD);
}

void ExtraWord::HideMessages() {
    const std::pair<engine::GameObject*, bool*> messages[] = {
        {existMessage.Get(), &isMessageShowing},
        {notWordMessage.Get(), &isNotWordMessageShowing},
        {meaningMessage.Get(), &isMeaningMessageShowing}};
    for (const auto& [message, guard] : messages) {
        if (!message || !*guard) continue;
        // Both the running fade and the pending hold must go, or the old sequence would carry on
        // over a message shown later. The name has to be built just as ShowMessage builds it for
        // the hold to be found.
        engine::Tween::Cancel(message);
        CancelInvoke("HoldMessage" + message->name());
        message->SetAlpha(0);
        message->SetActive(false);
        *guard = false;
    }
}

void ExtraWord::ShowMessage(engine::GameObject* message, bool& guard, float hold) {
    if (!message || guard) return;
    guard = true;
    // The message takes the judged word's place: the bubble goes at once.
    if (TextPreview* preview = TextPreview::instance()) preview->Hide();
    message->SetActive(true);
    message->SetAlpha(0);
    engine::Ref<ExtraWord> self(this);
    engine::Ref<engine::GameObject> msg(message);
    // Points at a member of this component, so the callbacks write through it only after testing
    // self.
    bool* flag = &guard;
    engine::Tween::AlphaTo(message, 1, MESSAGE_FADE).OnComplete([self, msg, flag, hold] {
        if (!self) return;
        self->Invoke("HoldMessage" + msg->name(), hold, [self, msg, flag] {
            // With the message gone there is nothing to fade, but the guard must still open.
            if (!msg) {
                if (self) *flag = false;
                return;
            }
            engine::Tween::AlphaTo(msg.Get(), 0, MESSAGE_FADE).OnComplete([self, flag] {
                if (self) *flag = false;
            });
        });
    });
}
