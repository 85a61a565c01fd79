/*
 * Registers a message scene, loads it at once and reads the objects it builds by name. Register
 * has to come before LoadSceneNow, and the steps after each tap give the button's handler time to
 * run before its effect is read. Registered with a title and text alone, the scene's button asks
 * the engine to quit; given a label and a callback as well, it runs the callback and no quit is
 * requested.
 */
#include "scenes/MessageScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

// The screen a window run shows when the game cannot start.
class MessageScreenTest : public UiFixture {};

TEST_F(MessageScreenTest, ShowsTheMessageAndQuitsOnItsButton) {
    MessageScreen::Register("Velmora cannot start", "No level pack was found.\n  /usr/share/velmora");
    ASSERT_TRUE(engine::Engine::LoadSceneNow(MessageScreen::SCENE));
    driver.StepSeconds(0.2f);
    auto* title = engine::GameObject::Find("Title")->GetComponent<engine::Text>();
    auto* text = engine::GameObject::Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Velmora cannot start");
    EXPECT_NE(text->text.find("/usr/share/velmora"), std::string::npos);
    // Read before the tap, so that a true afterwards can only come from the button.
    EXPECT_FALSE(engine::Engine::QuitRequested());
    Tap(engine::GameObject::Find("QuitButton"));
    driver.StepSeconds(0.2f);
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(MessageScreenTest, AnActionInPlaceOfQuitRunsOnItsButton) {
    // A browser tab that is not the writer: "Play here" takes over instead of quitting.
    int taken = 0;
    // The callback holds a reference to the local counter, so it must not run after this test
    // returns.
    MessageScreen::Register("Velmora is open in another tab", "Play here saves the other tab's game.",
                            "Play here", [&taken] { ++taken; });
    ASSERT_TRUE(engine::Engine::LoadSceneNow(MessageScreen::SCENE));
    driver.StepSeconds(0.2f);
    EXPECT_EQ(engine::GameObject::Find("Title")->GetComponent<engine::Text>()->text,
              "Velmora is open in another tab");
    EXPECT_EQ(engine::GameObject::Find("QuitButton"), nullptr);
    engine::GameObject* button = engine::GameObject::Find("ActionButton");
    ASSERT_NE(button, nullptr);
    Tap(button);
    driver.StepSeconds(0.2f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(engine::Engine::QuitRequested());
}
