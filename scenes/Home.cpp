#include "scenes/Home.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "menus/HomeController.h"
#include "menus/SceneNames.h"
#include "scenes/PersistentBundle.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float PI = 3.14159265358979f;

// The emblem: the letters of a word on a wheel, as the player meets them in play.
void Emblem(GameObject* canvas, Vec2 pos) {
    GameObject* root = UiFactory::Node(canvas, "Emblem", pos, {400, 400});
    UiFactory::Panel(root, "Shadow", {0, -8}, {392, 392}, Theme::SHADOW, Image::Shape::Circle);
    UiFactory::Panel(root, "Rim", {0, 0}, {384, 384}, Theme::GOLD, Image::Shape::Circle);
    UiFactory::Panel(root, "Disc", {0, 0}, {372, 372}, Theme::PARCHMENT_DEEP, Image::Shape::Circle);
    auto* ring = UiFactory::Panel(root, "InnerRing", {0, 0}, {210, 210},
                                  Theme::GOLD.WithAlpha(0.6f), Image::Shape::Ring);
    ring->ringThickness = 3;
    UiFactory::Icon(root, "Cross", "ornament_cross", {0, 0}, 84, Theme::GOLD_DEEP);
    const std::string word = "LIGHT";
    for (size_t i = 0; i < word.size(); ++i) {
        float a = (90.0f - 72.0f * static_cast<float>(i)) * PI / 180.0f;
        Vec2 at{128 * std::cos(a), 128 * std::sin(a)};
        std::string name = std::string("Letter") + word[i];
        GameObject* letter = UiFactory::Node(root, name, at, {96, 96});
        UiFactory::Panel(letter, "Rim", {0, 0}, {96, 96}, Theme::GOLD, Image::Shape::Circle);
        UiFactory::Panel(letter, "Face", {0, 0}, {90, 90}, Theme::CARD, Image::Shape::Circle);
        UiFactory::Label(letter, "Glyph", std::string(1, word[i]), {0, 2}, {90, 90}, 56, Theme::INK,
                         Theme::LETTER_FACE, true);
    }
}

// A round switch with its two pictures.
template <typename T>
T* Toggle(GameObject* parent, const std::string& name, const std::string& onSprite,
          const std::string& offSprite, Vec2 pos, const std::string& caption) {
    engine::Button* button = UiFactory::IconButton(parent, name, onSprite, pos, caption);
    GameObject* obj = button->gameObject();
    GameObject* on = obj->FindChild("Icon");
    on->SetName("On");
    Image* off =
        UiFactory::Icon(obj, "Off", offSprite, {0, 0}, Theme::ICON_BUTTON * 0.56f, Theme::INK_SOFT);
    auto* toggle = obj->AddComponent<T>();
    toggle->button = button;
    toggle->on = on;
    toggle->off = off->gameObject();
    toggle->UpdateButton();
    return toggle;
}

}  // namespace

void Home::Build() {
    // The controller is configured before it comes to life: its creation step counts the entry
    // under its scene name and brings in the persistent bundle.
    GameObject* ctl = GameObject::Create("HomeController");
    ctl->SetActive(false);
    auto* home = ctl->AddComponent<HomeController>();
    home->sceneName = SceneNames::HOME;
    home->music = Music::Type::Menu;
    home->donotDestroyOnLoad = PersistentBundle::Template();
    ctl->SetActive(true);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    const float top = canvas->size().y / 2;

    UiFactory::Icon(canvas, "TopCross", "ornament_cross", {0, top - 120}, 64, Theme::GOLD);
    UiFactory::Label(canvas, "Title", "Velmora", {0, top - 235}, {640, 150}, Theme::TEXT_HERO,
                     Theme::INK);
    UiFactory::Ornament(canvas, "TitleRule", {0, top - 320}, 380);
    UiFactory::Label(canvas, "Subtitle", "Verses of the King James Bible", {0, top - 370},
                     {620, 50}, Theme::TEXT_SMALL + 4, Theme::INK_SOFT);

    Emblem(canvas, {0, 40});

    auto* verse = UiFactory::Label(canvas, "Verse",
                                   "Thy word is a lamp unto my feet,\nand a light unto my path.",
                                   {0, -235}, {640, 100}, Theme::TEXT_SMALL + 4, Theme::INK_SOFT);
    verse->lineSpacing = 1.1f;
    UiFactory::Label(canvas, "VerseReference", "Psalm 119:105", {0, -305}, {400, 40},
                     Theme::TEXT_SMALL, Theme::GOLD_DEEP);

    engine::Ref<HomeController> ref(home);
    auto* play =
        UiFactory::LabelButton(canvas, "PlayButton", "Play", {0, -410}, {Theme::BUTTON_WIDTH, 112});
    play->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::PLAY);
    });

    const float rowY = -top + 150;
    Toggle<ButtonMusicToggle>(canvas, "MusicToggle", "music_on", "music_off", {-170, rowY},
                              "Music");
    Toggle<ButtonSoundToggle>(canvas, "SoundToggle", "sound_on", "sound_off", {0, rowY}, "Sound");
    auto* social = UiFactory::IconButton(canvas, "SocialButton", "heart", {170, rowY}, "Follow");
    social->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::SOCIAL);
    });

    UiFactory::DialogLayer(canvas);
}
