#include "scenes/Home.h"

#include <cmath>
#include <string>

#include "content/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "menus/HomeController.h"
#include "scenes/CommonDialogs.h"
#include "scenes/PersistentBundle.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "scenes/VerseOfTheDayPanel.h"
#include "services/DayAction.h"
#include "services/HomeServices.h"
#include "services/ShowRateDialog.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float PI = 3.14159265358979f;

// The emblem: the letters of a word on a wheel, as the player meets them in play.
void Emblem(GameObject* canvas, Vec2 pos) {
    GameObject* root = UiFactory::Node(canvas, "Emblem", pos, {350, 350});
    UiFactory::Panel(root, "Shadow", {0, -8}, {344, 344}, Theme::SHADOW, Image::Shape::Circle);
    UiFactory::Panel(root, "Rim", {0, 0}, {340, 340}, Theme::GOLD, Image::Shape::Circle);
    UiFactory::Panel(root, "Disc", {0, 0}, {328, 328}, Theme::PARCHMENT_DEEP, Image::Shape::Circle);
    auto* ring = UiFactory::Panel(root, "InnerRing", {0, 0}, {196, 196},
                                  Theme::GOLD.WithAlpha(0.6f), Image::Shape::Ring);
    ring->ringThickness = 3;
    UiFactory::Icon(root, "Cross", "ornament_cross", {0, 0}, 76, Theme::GOLD_DEEP);
    const std::string word = "LIGHT";
    for (size_t i = 0; i < word.size(); ++i) {
        float a = (90.0f - 72.0f * static_cast<float>(i)) * PI / 180.0f;
        Vec2 at{112 * std::cos(a), 112 * std::sin(a)};
        std::string name = std::string("Letter") + word[i];
        GameObject* letter = UiFactory::Node(root, name, at, {88, 88});
        UiFactory::Panel(letter, "Rim", {0, 0}, {88, 88}, Theme::GOLD, Image::Shape::Circle);
        UiFactory::Panel(letter, "Face", {0, 0}, {82, 82}, Theme::CARD, Image::Shape::Circle);
        UiFactory::Label(letter, "Glyph", std::string(1, word[i]), {0, 2}, {82, 82}, 50, Theme::INK,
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
    // The daily reward, the rating prompt and the quit question on the back key.
    auto* daily = ctl->AddComponent<DayAction>();
    daily->dayInterval = 1;
    daily->actionName = ServicesSetup::DAILY_ACTION;
    auto* services = ctl->AddComponent<HomeServices>();
    services->dayAction = daily;
    services->rateDialog = ctl->AddComponent<ShowRateDialog>();
    services->sceneName = SceneNames::HOME;
    services->dailyReward = ServicesSetup::DAILY_REWARD;
    ctl->SetActive(true);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    const float top = canvas->size().y / 2;

    UiFactory::Icon(canvas, "TopCross", "ornament_cross", {0, top - 100}, 60, Theme::GOLD);
    UiFactory::Label(canvas, "Title", "Velmora", {0, top - 200}, {640, 150}, Theme::TEXT_HERO,
                     Theme::INK);
    UiFactory::Ornament(canvas, "TitleRule", {0, top - 285}, 380);
    UiFactory::Label(canvas, "Subtitle", "Verses of the King James Bible", {0, top - 332},
                     {620, 50}, Theme::TEXT_SMALL + 4, Theme::INK_SOFT);

    Emblem(canvas, {0, 75});

    VerseOfTheDayPanel::Build(canvas, {0, -188});

    engine::Ref<HomeController> ref(home);
    auto* play =
        UiFactory::LabelButton(canvas, "PlayButton", "Play", {0, -342}, {Theme::BUTTON_WIDTH, 112});
    play->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::PLAY);
    });

    const float rowY = -top + 162;
    Toggle<ButtonMusicToggle>(canvas, "MusicToggle", "music_on", "music_off", {-170, rowY},
                              "Music");
    Toggle<ButtonSoundToggle>(canvas, "SoundToggle", "sound_on", "sound_off", {0, rowY}, "Sound");
    auto* social = UiFactory::IconButton(canvas, "SocialButton", "heart", {170, rowY}, "Follow");
    social->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::SOCIAL);
    });

    CommonDialogs::DialogLayer(canvas);
}
