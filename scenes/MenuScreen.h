#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "flow/BaseController.h"
#include "scenes/PersistentBundle.h"
#include "ui/Box.h"
#include "ui/Music.h"

class ButtonGotoScene;
class DialogController;

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

// Builders shared by the menu screens: the scene controller (configured before it comes to
// life, with the persistent bundle), the back button that also answers the back key, the
// screen fader of the persistent bundle, the small line under a title that tells where the
// player is, and a vertical scroll list.
class MenuScreen {
  public:
    // Height kept free along the bottom edge for the advert banner.
    static constexpr float BANNER_HEIGHT = 100;
    // Creates the scene's controller of type T under its own object; a menu screen also offers
    // the daily reward (the first scene, which only passes through, does not).
    template <typename T>
    static T* Controller(const std::string& sceneName, Music::Type music, bool dailyReward = true) {
        engine::GameObject* obj = engine::GameObject::Create(sceneName + "Controller");
        obj->SetActive(false);
        T* controller = obj->AddComponent<T>();
        controller->sceneName = sceneName;
        controller->music = music;
        controller->donotDestroyOnLoad = PersistentBundle::Template();
        if (dailyReward) AddDailyReward(obj);
        obj->SetActive(true);
        return controller;
    }
    // Adds the once-a-day reward to a controller object (built inactive).
    static void AddDailyReward(engine::GameObject* controller);
    // Makes the title bar's back button go to a scene (with a fade), also on the back key.
    static ButtonGotoScene* BackTo(engine::GameObject* titleBar, const std::string& sceneName);
    // The line under the title bar (mode and place), named "Subtitle".
    static engine::Text* Subtitle(engine::GameObject* canvas, const std::string& text);
    // The subtitle's height on a canvas of the given size (just under the title bar).
    static float SubtitleY(engine::Vec2 canvas);
    // A vertical scroll view filling a band of the canvas; its content (named "Content") hangs
    // from the top of the view. Returns the view.
    static engine::ScrollView* VerticalList(engine::GameObject* canvas, const std::string& name,
                                            engine::Vec2 pos, engine::Vec2 size);
    // Moves and resizes a list made by VerticalList (the screen was laid out anew): its content
    // keeps its place as a fraction of the scroll, and its content's width follows when
    // contentWidth is set.
    static void PlaceList(engine::ScrollView* list, const Box& box, bool contentWidth = true);
    // The name of a mode as the menus show it.
    static std::string ModeName();
};
