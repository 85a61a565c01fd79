/*
 * Draws the praise ribbons and assembles the object that pops one up. The word and the star count
 * at the same index become one template, which builds its ribbon only when it is given a parent.
 * Make hands these templates, an animator and an empty holder node to the Compliment component.
 * The animator rests in Idle at alpha 0, and the trigger "show" takes it through Show, Hold and
 * Fade back to Idle.
 */
#include "scenes/ComplimentPictures.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/Compliment.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// Stars above each ribbon, in Compliment::Type order.
constexpr int STARS[] = {3, 4, 1, 2, 2, 3, 5};

GameObject* Picture(GameObject* parent, const std::string& word, int stars) {
    GameObject* root = UiFactory::Node(parent, "Picture", {0, 0}, {520, 200});
    // The tails come before the ribbon so that it covers their inner ends: the left one reaches
    // from -274 to -190, while the rim starts at -214.
    UiFactory::Icon(root, "TailLeft", "ribbon_tail_left", {-232, -14}, 84, Theme::GOLD_DEEP);
    UiFactory::Icon(root, "TailRight", "ribbon_tail_right", {232, -14}, 84, Theme::GOLD_DEEP);
    UiFactory::Panel(root, "Shadow", {0, -6}, {432, 104}, Theme::SHADOW,
                     Image::Shape::RoundedRectangle, 18);
    UiFactory::Panel(root, "Rim", {0, 0}, {428, 100}, Theme::GOLD, Image::Shape::RoundedRectangle,
                     18);
    UiFactory::Panel(root, "Face", {0, 0}, {418, 90}, Theme::INK, Image::Shape::RoundedRectangle,
                     14);
    UiFactory::Label(root, "Word", word, {0, 2}, {400, 84}, 58, Theme::GOLD_PALE, Theme::TITLE_FACE,
                     true);
    const float gap = 46;
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x = 0 whatever the count: four stars land at -69, -23, 23 and 69.
        float x = (static_cast<float>(i) - (stars - 1) / 2.0f) * gap;
        // Only an odd row has a middle star to raise; with three stars it is i = 1, with four none
        // is lifted.
        float lift = (i == stars / 2 && stars % 2 == 1) ? 8 : 0;
        UiFactory::Icon(root, "Star", "star", {x, 78 + lift}, 40, Theme::GOLD);
    }
    return root;
}

}  // namespace

const std::vector<const char*>& ComplimentPictures::Words() {
    static const std::vector<const char*> words = {
        "Three hit!", "Four hit!", "Good job!", "Great!", "Well done!", "Excellent!", "Awesome!"};
    return words;
}

std::vector<engine::Template> ComplimentPictures::All() {
    std::vector<engine::Template> out;
    for (size_t i = 0; i < Words().size(); ++i) {
        std::string word = Words()[i];
        // STARS is read by the word's index, so a word added to Words() needs its star count at
        // the same place.
        int stars = STARS[i];
        out.emplace_back(
            [word, stars](GameObject* parent) { return Picture(parent, word, stars); });
    }
    return out;
}

Compliment* ComplimentPictures::Make(GameObject* parent, Vec2 pos) {
    GameObject* root = UiFactory::Node(parent, "Compliment", pos, {520, 200});
    // The object stays inactive until its animator and Compliment fields are filled in, so nothing
    // comes to life half wired.
    root->SetActive(false);
    auto* anim = root->AddComponent<engine::Animator>();
    engine::AnimState idle;
    idle.name = "Idle";
    idle.alpha = engine::AnimState::Track<float>{0, 0};
    anim->AddState(idle);
    engine::AnimState pop;
    pop.name = "Show";
    pop.length = 0.28f;
    pop.alpha = engine::AnimState::Track<float>{0, 1};
    pop.scale = engine::AnimState::Track<Vec2>{{0.6f, 0.6f}, {1, 1}};
    // Fade ends 30 higher than pos, so Show pins its position to pos and a new run does not depend
    // on where the last one finished.
    pop.position = engine::AnimState::Track<Vec2>{pos, pos};
    pop.ease = engine::Ease::OutBack;
    pop.next = "Hold";
    anim->AddState(pop);
    engine::AnimState hold;
    hold.name = "Hold";
    hold.length = 0.7f;
    hold.next = "Fade";
    anim->AddState(hold);
    engine::AnimState fade;
    fade.name = "Fade";
    fade.length = 0.3f;
    fade.alpha = engine::AnimState::Track<float>{1, 0};
    fade.position = engine::AnimState::Track<Vec2>{pos, pos + Vec2{0, 30}};
    fade.next = "Idle";
    anim->AddState(fade);
    anim->SetDefaultState("Idle");
    // The trigger is wired from Idle alone; no transition for it is added to the other three
    // states.
    anim->AddTriggerTransition("Idle", "show", "Show");
    GameObject* holder = UiFactory::Node(root, "Sprite", {0, 0}, {520, 200});
    auto* compliment = root->AddComponent<Compliment>();
    compliment->anim = anim;
    compliment->sRenderer = holder;
    compliment->sprites = All();
    root->SetActive(true);
    return compliment;
}
