/*
 * Builds the letter wheel and moves its letters between the slots of a circle. Load sets up the
 * labels in pool order and the slot order in indexes, and queues PlaceLetters, which puts the
 * labels on their slots. Two numberings run through the code, pool index and slot, and indexes
 * maps slot to pool index; SlotOf reads it the other way. Each reshuffle rebuilds panWord, so the
 * spelled letters agree with the drawn ones. Slot positions are kept relative to centerPoint and,
 * for the swipe input, in world space.
 */
#include "play/Pan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "content/ConfigController.h"
#include "content/GameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/PlayActions.h"
#include "play/PluginExtension.h"
#include "progress/Prefs.h"

namespace {

// The two ends stop at each other, so a string of nothing but white space gives an empty one.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The upper end of Range is excluded, as the draw in PluginExtension relies on, so the tilt is a
// whole number from -10 to 9.
float RandomTilt() {
    return static_cast<float>(engine::Random::Range(-10, 10));
}

}  // namespace

void Pan::Awake() {
    MakeCurrent(this);
}

void Pan::OnDestroy() {
    ForgetCurrent(this);
}

// Four letters step by 90 degrees from 90, which gives about (0, 90), (-90, 0), (0, -90) and (90,
// 0). No letters give no slots, and the early return also keeps the division from meeting zero.
std::vector<engine::Vec2> Pan::SlotPositions(int n) {
    std::vector<engine::Vec2> out;
    if (n <= 0) return out;
    const float step = 360.0f / static_cast<float>(n);
    float angle = 90.0f;
    for (int p = 0; p < n; ++p) {
        const float rad = angle * 3.14159265358979f / 180.0f;
        out.push_back({RADIUS * std::cos(rad), RADIUS * std::sin(rad)});
        angle += step;
    }
    return out;
}

void Pan::Load(const std::string& currentLetterPool, const std::string& /*word*/) {
    currentWord = currentLetterPool;
    const std::string pool = Trim(currentLetterPool);
    numLetters = static_cast<int32_t>(pool.size());
    // GameState must already name the level here, since it selects the stored order. The copy lets
    // a later Shuffle store under the level the wheel was loaded for.
    world = GameState::currentWorld;
    subWorld = GameState::currentSubWorld;
    level = GameState::currentLevel;

    letterTexts.clear();
    // A new list, not the old one refilled: whoever holds the earlier pointer keeps the earlier
    // slots until it is handed this one.
    letterPositions = std::make_shared<std::vector<engine::Vec2>>();
    letterLocalPositions = SlotPositions(numLetters);
    indexes.clear();
    for (const engine::Vec2& local : letterLocalPositions) {
        letterPositions->push_back(centerPoint ? centerPoint->TransformPoint(local) : local);
    }

    const AdShortcut* shortcut = AdShortcut::instance();
    const int configured = ConfigController::Config().fontSizeInDiskMainScene;
    for (int i = 0; i < numLetters; ++i) {
        engine::GameObject* go =
            shortcut ? shortcut->letter.Instantiate(centerPoint.Get()) : nullptr;
        engine::Text* label = go ? go->GetComponent<engine::Text>() : nullptr;
        if (!label) {
            engine::Log::Error("Pan: the letter template makes no text label");
            if (go) engine::GameObject::Destroy(go);
            // An empty entry holds the place, so letterTexts[i] still belongs to pool letter i for
            // the labels that follow.
            letterTexts.emplace_back();
            continue;
        }
        // Hidden until PlaceLetters gives the label its slot.
        go->SetActive(false);
        go->SetLocalScale(1);
        go->SetLocalRotation(RandomTilt() * tiltScale);
        label->text =
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(pool[i]))));
        label->fontSize = configured > 0 ? static_cast<float>(configured) : defaultFontSize;
        letterTexts.emplace_back(label);
    }

    indexes = Prefs::GetPanWordIndexes(world, subWorld, level);
    if (!indexes.empty() && !IsPermutation(indexes)) {
        // A damaged order would hang the reshuffle or pile letters on one slot: it reads as none.
        engine::Log::Warning("Pan: the stored wheel order of level " + std::to_string(world) + ":" +
                             std::to_string(subWorld) + ":" + std::to_string(level) +
                             " is not an order of its slots; a new one is made");
        indexes.clear();
    }
    // Reached with no stored order, a rejected one, or one made for another letter count. Seeding
    // with the level number makes the stored order repeatable: the same level and letter count
    // give the same order.
    if (static_cast<int32_t>(indexes.size()) != numLetters) {
        indexes.resize(numLetters);
        std::iota(indexes.begin(), indexes.end(), 0);
        PluginExtension::Shuffle(indexes, static_cast<uint64_t>(static_cast<uint32_t>(level)));
        Prefs::SetPanWordIndexes(world, subWorld, level, indexes);
    }
    // Comes after the store on purpose: the order on screen differs from the saved one, and the
    // saved one stays as it was until the shuffle button is used.
    GetShuffeWord();
    GetPanWord();

    MakeMarks();
    Invoke("PlaceLetters", 0, [this] { PlaceLetters(); });
}

// Searches for the slot that holds a pool letter. With indexes {2, 0, 1}, pool letter 0 sits in
// slot 1. A letter found in no slot gets a default position.
engine::Vec2 Pan::SlotOf(int poolIndex) const {
    for (size_t q = 0; q < indexes.size() && q < letterLocalPositions.size(); ++q) {
        if (indexes[q] == poolIndex) return letterLocalPositions[q];
    }
    return {};
}

void Pan::PlaceLetters() {
    for (size_t i = 0; i < letterTexts.size(); ++i) {
        engine::Text* label = letterTexts[i].Get();
        if (!label) continue;
        engine::GameObject* go = label->gameObject();
        go->SetActive(true);
        go->SetLocalPosition(SlotOf(static_cast<int>(i)));
        // The letters pop in one after another.
        go->SetLocalScale(0.01f);
        // Letter 3 waits 0.12 seconds and is full size at 0.37.
        engine::Tween::ScaleTo(go, {1, 1}, POP_TIME)
            .SetDelay(POP_STAGGER * static_cast<float>(i))
            .SetEase(engine::Ease::OutBack);
    }
}

void Pan::Clear() {
    // A placement queued by Load must not run once its letters are gone.
    CancelInvoke("PlaceLetters");
    if (centerPoint) {
        for (int i = 0; i < centerPoint->childCount(); ++i) {
            engine::GameObject::Destroy(centerPoint->GetChild(i));
        }
    }
    letterTexts.clear();
    // The letters are gone, so the swipe input has nothing left to hit (the play controller
    // hands the empty positions on).
    letterPositions = std::make_shared<std::vector<engine::Vec2>>();
}

bool Pan::IsPermutation(const std::vector<int32_t>& order) {
    std::vector<bool> seen(order.size(), false);
    for (int32_t slot : order) {
        // The range test has to come first, as it guards the lookup in seen. An order such as {0,
        // 2, 2} fails at the second 2; n entries in range without a repeat must cover every slot.
        if (slot < 0 || slot >= static_cast<int32_t>(order.size()) || seen[slot]) return false;
        seen[slot] = true;
    }
    return true;
}

// Ends only because the entries are distinct, which Load makes sure of: with two or more there is
// always another order to reach. Two letters can only swap. The order is what must change, so a
// pool with a repeated letter may still read the same.
void Pan::GetShuffeWord() {
    if (indexes.size() >= 2) {
        const std::vector<int32_t> before = indexes;
        do {
            PluginExtension::Shuffle(indexes);
        } while (indexes == before);
    }
    GetPanWord();
}

// Trims as Load does, so the indexes count from the same first letter. Pool "CAT" with indexes {2,
// 0, 1} reads "TCA". The pool's own case is kept here, though the labels show capitals.
void Pan::GetPanWord() {
    panWord.clear();
    const std::string pool = Trim(currentWord);
    for (int32_t i : indexes) {
        if (i >= 0 && i < static_cast<int32_t>(pool.size())) panWord.push_back(pool[i]);
    }
}

void Pan::Shuffle() {
    // Fewer than two letters have no other order, so nothing is stored, moved or played.
    if (numLetters < 2) return;
    GetShuffeWord();
    Prefs::SetPanWordIndexes(world, subWorld, level, indexes);
    for (size_t i = 0; i < letterTexts.size(); ++i) {
        engine::Text* label = letterTexts[i].Get();
        if (!label) continue;
        engine::GameObject* go = label->gameObject();
        // Along the circle's arc, the short way round, rather than across the wheel.
        const engine::Vec2 from = go->localPosition(), to = SlotOf(static_cast<int>(i));
        // Starts from where the letter is now, which may be partway along an earlier path. Going
        // from 180 degrees to -90 gives a raw sweep of -270, which the loops below turn into +90.
        const float a0 = std::atan2(from.y, from.x);
        float sweep = std::atan2(to.y, to.x) - a0;
        while (sweep > 3.14159265f) sweep -= 6.2831853f;
        while (sweep < -3.14159265f) sweep += 6.2831853f;
        std::vector<engine::Vec2> path;
        constexpr int STEPS = 6;
        for (int k = 0; k <= STEPS; ++k) {
            const float a = a0 + sweep * static_cast<float>(k) / STEPS;
            const engine::Vec2 local{RADIUS * std::cos(a), RADIUS * std::sin(a)};
            // The path is given in world space, so each point of the arc is converted from the
            // wheel's local units.
            path.push_back(centerPoint ? centerPoint->TransformPoint(local) : local);
        }
        // Ends on the slot itself, free of the rounding in the computed arc.
        path.back() = centerPoint ? centerPoint->TransformPoint(to) : to;
        engine::Tween::Cancel(go);
        engine::Tween::MovePath(go, path, SHUFFLE_TIME).SetEase(engine::Ease::InOutSine);
        label->gameObject()->SetLocalRotation(RandomTilt() * tiltScale);
    }
    PlayActions::PlayButtonSound();
}

void Pan::RefreshPositions() {
    if (!centerPoint || !letterPositions) return;
    // After Clear the world list is empty while the local one keeps its old slots; bounding by
    // both makes this a no-op then.
    for (size_t i = 0; i < letterPositions->size() && i < letterLocalPositions.size(); ++i) {
        (*letterPositions)[i] = centerPoint->TransformPoint(letterLocalPositions[i]);
    }
}

// Needs letterPositions filled, as mark p belongs to slot p. The old marks go first, so repeated
// loads do not pile them up.
void Pan::MakeMarks() {
    for (auto& mark : marks) {
        if (mark) engine::GameObject::Destroy(mark.Get());
    }
    marks.clear();
    if (!selectionRoot || !selectionMark) return;
    for (const engine::Vec2& slot : *letterPositions) {
        engine::GameObject* mark = selectionMark.Instantiate(selectionRoot.Get());
        if (!mark) break;
        // Marks have a different parent from the letters, so the slot goes through world space
        // into selectionRoot's own units.
        mark->SetLocalPosition(selectionRoot->InverseTransformPoint(slot));
        mark->SetActive(false);
        marks.emplace_back(mark);
    }
}

// Takes slot numbers and sets both states, so an empty list clears the selection. Marks are looked
// up by slot, letters through indexes: with {2, 0, 1}, selecting slot 0 lights mark 0 and colours
// pool letter 2.
void Pan::ShowSelection(const std::vector<int>& slots) {
    auto selected = [&slots](int slot) {
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    };
    for (size_t p = 0; p < marks.size(); ++p) {
        if (marks[p]) marks[p]->SetActive(selected(static_cast<int>(p)));
    }
    for (size_t q = 0; q < indexes.size(); ++q) {
        const int pool = indexes[q];
        if (pool < 0 || pool >= static_cast<int>(letterTexts.size())) continue;
        if (engine::Text* label = letterTexts[pool].Get()) {
            label->color = selected(static_cast<int>(q)) ? selectedLetterColor : letterColor;
        }
    }
}
