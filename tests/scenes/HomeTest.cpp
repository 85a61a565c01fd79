#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/Credits.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlMirror.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/HomeController.h"
#include "progress/Backup.h"
#include "progress/DailyReminder.h"
#include "progress/Prefs.h"
#include "scenes/Home.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "services/DayAction.h"
#include "tests/progress/FakeReminder.h"
#include "tests/ui/UiFixture.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"
#include "ui/Music.h"
#include "ui/SettingsDialog.h"
#include "ui/Sound.h"

// The real title screen, built headless and driven through pointer input.
class HomeTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        silent = &engine::Audio::UseSilent();
        // Today's daily reward was given already, so no dialog covers the screen.
        Prefs::SetDayAction(ServicesSetup::DAILY_ACTION, DayAction::Today());
        StartGame();
    }
    void TearDown() override {
        engine::Audio::UseSilent();
        UiFixture::TearDown();
    }
    // Starts the game at its first scene, as a launch does, and lets the menu music come in.
    void StartGame() {
        // The title screen alone, so the scenes it leads to are missing unless a test adds them.
        if (!engine::Engine::HasScene("Home")) engine::Engine::RegisterScene("Home", Home::Build);
        ASSERT_TRUE(engine::Engine::LoadSceneNow("Home"));
        driver.StepSeconds(0.7f);
    }
    engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }

    engine::SilentBackend* silent = nullptr;
};

TEST_F(HomeTest, StartsWithTheMenuMusicAndCountsTheEntry) {
    EXPECT_TRUE(silent->IsClipPlaying("music_menu"));
    EXPECT_EQ(Prefs::GetNumOfEnterScene("Home"), 1);
    EXPECT_NE(Find("PlayButton"), nullptr);
    EXPECT_NE(Find("Title"), nullptr);
}

TEST_F(HomeTest, PlayRemembersTheModeSelectionAndStaysWhileThatSceneIsMissing) {
    Tap(Find("PlayButton"));
    // The load waits for the screen to fade out.
    driver.StepSeconds(0.5f);
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectMode");
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Home");
    EXPECT_TRUE(engine::Log::Contains("SelectMode"));
    EXPECT_EQ(silent->PlayCount("button_default"), 1);
}

TEST_F(HomeTest, PlayLoadsTheModeSelection) {
    if (!engine::Engine::HasScene("SelectMode")) engine::Engine::RegisterScene("SelectMode", [] {});
    Tap(Find("PlayButton"));
    driver.StepSeconds(1.0f);
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "SelectMode");
    // The music lives in the persistent bundle and plays on.
    EXPECT_TRUE(silent->IsClipPlaying("music_menu"));
}

TEST_F(HomeTest, MusicSwitchStopsTheMusicAndStaysOffAfterARestart) {
    auto* toggle = Find("MusicToggle")->GetComponent<ButtonMusicToggle>();
    ASSERT_TRUE(toggle->IsOn());
    Tap(Find("MusicToggle"));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->on->activeSelf());
    EXPECT_TRUE(toggle->off->activeSelf());
    EXPECT_FALSE(silent->IsClipPlaying("music_menu"));

    // The game ends abruptly (no final save) and is launched again on the same data folder.
    engine::Engine::Reset();
    engine::PrefStore::Instance().Close();
    silent = &engine::Audio::UseSilent();
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    StartGame();
    EXPECT_FALSE(Find("MusicToggle")->GetComponent<ButtonMusicToggle>()->IsOn());
    EXPECT_EQ(silent->PlayCount("music_menu"), 0);
    ASSERT_NE(Music::instance(), nullptr);
    EXPECT_EQ(Music::instance()->currentType, Music::Type::Menu);

    Tap(Find("MusicToggle"));
    driver.StepSeconds(0.7f);
    EXPECT_TRUE(silent->IsClipPlaying("music_menu"));
}

TEST_F(HomeTest, SoundSwitchSilencesClicksAndIsRemembered) {
    Tap(Find("SoundToggle"));
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_FALSE(Find("SoundToggle")->GetComponent<ButtonSoundToggle>()->IsOn());
    silent->ClearRecords();
    Tap(Find("SocialButton"));
    EXPECT_EQ(silent->PlayCount("button_default"), 1);
    EXPECT_EQ(silent->LastPlayVolume("button_default"), 0.0f);
    // The music has its own switch.
    EXPECT_TRUE(silent->IsClipPlaying("music_menu"));
}

TEST_F(HomeTest, BackKeyWithADialogOpenClosesTheDialogOnly) {
    DialogController::instance()->ShowYesNoDialog("Replay", "Do you want to replay the game ?",
                                                  nullptr, nullptr, DialogShow::STACK);
    Settle();
    PressBack();
    EXPECT_FALSE(DialogController::instance()->IsDialogShowing());
    EXPECT_EQ(engine::Engine::ActiveSceneName(), "Home");
}

// The daily reminder in the settings: asked for by its switch and never before, its hour
// moved by the hour row; where the platform cannot remind, the switch is out of reach and the
// line under it says why.
TEST_F(HomeTest, TheDailyReminderIsAskedForFromTheSettings) {
    struct Case {
        const char* what;
        std::string unsupported;
    };
    const Case cases[] = {{"offered", ""},
                          {"not offered", "Reminders need a systemd user session, and none is running."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<FakeReminder>();
        FakeReminder* fake = owned.get();
        fake->unsupported = c.unsupported;
        DailyReminder::Use(std::move(owned));
        Tap(Find("SettingsButton"));
        driver.StepSeconds(0.5f);
        engine::GameObject* dialog = Find("SettingsDialog");
        ASSERT_NE(dialog, nullptr);
        auto* settings = dialog->GetComponent<SettingsDialog>();
        EXPECT_TRUE(fake->enabled.empty()) << "nothing is asked before the player does";
        Tap(dialog->FindChild("Card/SettingsPage/Reminder"));
        driver.Step();
        if (c.unsupported.empty()) {
            EXPECT_TRUE(Prefs::reminderOn.Get());
            EXPECT_EQ(settings->reminderSwitch.state->text, "On");
            EXPECT_EQ(settings->reminderNote->text, "A gentle word every day at 19:00.");
            Tap(dialog->FindChild("Card/SettingsPage/ReminderHourRow/ReminderHourUp"));
            EXPECT_EQ(settings->reminderHour.value->text, "20:00");
            ASSERT_EQ(fake->enabled.size(), 2u);
            EXPECT_EQ(fake->enabled.back().hour, 20);
            Tap(dialog->FindChild("Card/SettingsPage/Reminder"));
            EXPECT_FALSE(Prefs::reminderOn.Get());
            EXPECT_EQ(fake->disabled.size(), 1u);
        } else {
            EXPECT_TRUE(fake->enabled.empty());
            EXPECT_FALSE(Prefs::reminderOn.Get());
            EXPECT_EQ(settings->reminderNote->text, c.unsupported);
            EXPECT_FALSE(dialog->FindChild("Card/SettingsPage/ReminderHourRow")->activeSelf());
            EXPECT_FALSE(dialog->FindChild("Card/SettingsPage/Reminder")
                             ->GetComponent<engine::Button>()
                             ->interactable);
        }
        Tap(dialog->FindChild("Card/SettingsPage/Close"));
        driver.StepSeconds(0.5f);
    }
    DailyReminder::Use(nullptr);
}

// Back up and restore from the settings: the backup lands in the backup folder with its name
// told; a restore takes the newest backup there and brings the saved values back (the replaced
// save kept aside); a folder with none, and a damaged newest file, are refused in plain words
// and change nothing.
TEST_F(HomeTest, ProgressIsBackedUpAndRestoredFromTheSettings) {
    const std::filesystem::path folder = dir / "backups";
    ::setenv("VELMORA_BACKUP_DIR", folder.c_str(), 1);
    engine::DataFolder::SetRoot(dir);
    auto said = [](const std::string& text) {
        return engine::Log::Contains("settings: " + text);
    };
    Tap(Find("SettingsButton"));
    driver.StepSeconds(0.5f);
    engine::GameObject* dialog = Find("SettingsDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->FindChild("Card/SettingsPage/BackUp"), nullptr);

    Tap(dialog->FindChild("Card/SettingsPage/Restore"));
    EXPECT_TRUE(said("No backup found in " + folder.string()));

    Prefs::musicVolume = 30;
    Tap(dialog->FindChild("Card/SettingsPage/BackUp"));
    const auto made = SettingsDialog::NewestBackup(folder);
    ASSERT_TRUE(made.has_value());
    EXPECT_TRUE(said("Progress backed up to " + made->string()));

    Prefs::musicVolume = 80;
    engine::PrefStore::Instance().Save();
    Tap(dialog->FindChild("Card/SettingsPage/Restore"));
    EXPECT_TRUE(said("Progress restored from " + made->string()));
    EXPECT_EQ(Prefs::musicVolume.Get(), 30);
    EXPECT_TRUE(std::filesystem::exists(dir / ("prefs.sqlite" + std::string(Backup::BEFORE_RESTORE))));

    // A newer file that is not a sound backup: refused, and the save stays as it is.
    driver.StepSeconds(0.5f);
    Prefs::musicVolume = 55;
    engine::PrefStore::Instance().Save();
    std::ofstream(folder / "velmora-backup-9999-12-31-235959.json") << "{\"format\": \"velmora-backup\"";
    dialog = Find("SettingsDialog");
    if (!dialog) {
        Tap(Find("SettingsButton"));
        driver.StepSeconds(0.5f);
        dialog = Find("SettingsDialog");
    }
    ASSERT_NE(dialog, nullptr);
    engine::Log::Clear();
    Tap(dialog->FindChild("Card/SettingsPage/Restore"));
    EXPECT_TRUE(said("Not restored: velmora-backup-9999-12-31-235959.json - "));
    EXPECT_EQ(Prefs::musicVolume.Get(), 55);
    ::unsetenv("VELMORA_BACKUP_DIR");
}

// The settings dialog, opened from Home: every choice is stored at once and holds after an
// abrupt end and a new start (the music plays at the stored volume, the verse text takes its
// size).
TEST_F(HomeTest, SettingsAreStoredAndAppliedOnTheNextStart) {
    Tap(Find("SettingsButton"));
    driver.StepSeconds(0.5f);
    engine::GameObject* dialog = Find("SettingsDialog");
    ASSERT_NE(dialog, nullptr);
    auto* settings = dialog->GetComponent<SettingsDialog>();
    EXPECT_EQ(settings->musicVolume.value->text, "100%");
    for (int i = 0; i < 3; ++i) Tap(dialog->FindChild("Card/SettingsPage/MusicVolumeDown"));
    Tap(dialog->FindChild("Card/SettingsPage/SoundVolumeDown"));
    Tap(dialog->FindChild("Card/SettingsPage/TextSizeLarger"));
    Tap(dialog->FindChild("Card/SettingsPage/Sound"));
    EXPECT_EQ(settings->musicVolume.value->text, "70%");
    EXPECT_EQ(settings->soundVolume.value->text, "90%");
    EXPECT_EQ(settings->soundSwitch.state->text, "Off");
    // The switch shows it: the knob moved left, the track no longer gold.
    EXPECT_LT(settings->soundSwitch.knob->localPosition().x, 0);
    EXPECT_GT(settings->musicSwitch.knob->localPosition().x, 0);
    EXPECT_NE(settings->soundSwitch.track->color, settings->musicSwitch.track->color);
    // With the sound off its volume is out of reach: a press changes nothing.
    EXPECT_FALSE(settings->soundVolume.down->interactable);
    EXPECT_TRUE(settings->musicVolume.down->interactable);
    Tap(dialog->FindChild("Card/SettingsPage/SoundVolumeDown"));
    EXPECT_EQ(settings->soundVolume.value->text, "90%");
    // Home's own switch shows the change made in the dialog.
    driver.Step();
    EXPECT_FALSE(Find("SoundToggle")->GetComponent<ButtonSoundToggle>()->IsOn());
    EXPECT_TRUE(Find("MusicToggle")->GetComponent<ButtonMusicToggle>()->IsOn());
    // The chosen size is the filled segment of the control.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(settings->textSizes[i].face->color == Theme::INK, i == 2) << i;
    }
    // Each choice, marked as chosen, stays on one line inside its button.
    for (const char* size : {"TextSizeNormal", "TextSizeLarge", "TextSizeLarger"}) {
        Tap(dialog->FindChild(std::string("Card/SettingsPage/") + size));
        engine::GameObject* button = dialog->FindChild(std::string("Card/SettingsPage/") + size);
        auto* label = button->FindChild("Label")->GetComponent<engine::Text>();
        EXPECT_EQ(label->color, Theme::ON_INK) << size;
        EXPECT_LT(label->PreferredWidth(), button->size().x - 8) << size;
        EXPECT_LT(label->PreferredHeight(), button->size().y) << size;
    }
    Tap(dialog->FindChild("Card/SettingsPage/TextSizeLarger"));
    EXPECT_NEAR(Music::instance()->audioSource->gain(), 0.7f, 1e-4);
    // The credits open on a card of their own, over the settings, and go back to them.
    Tap(dialog->FindChild("Card/SettingsPage/Credits"));
    driver.StepSeconds(0.5f);
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Credits));
    engine::GameObject* credits = Find("CreditsDialog");
    ASSERT_NE(credits, nullptr);
    // Each work stands under a heading of its own, in order.
    std::vector<std::string> headings;
    engine::GameObject* lines =
        credits->FindChild("Card/CreditsText")->GetComponent<engine::ScrollView>()->content.Get();
    for (int i = 0; i < lines->childCount(); ++i) {
        auto* t = lines->GetChild(i)->GetComponent<engine::Text>();
        if (t && t->color == Theme::GOLD_DEEP) headings.push_back(t->text);
    }
    std::vector<std::string> titles;
    for (const auto& section : Credits::Sections()) {
        // The opening section is the card's own title.
        if (section.title != "Credits") titles.push_back(section.title);
    }
    EXPECT_EQ(headings, titles);
    EXPECT_GT(titles.size(), 3u);
    Tap(credits->FindChild("Card/Back"));
    driver.StepSeconds(0.5f);
    EXPECT_FALSE(DialogController::instance()->IsDialogShowing(DialogType::Credits));
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Settings));

    engine::Engine::Reset();
    engine::PrefStore::Instance().Close();
    silent = &engine::Audio::UseSilent();
    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    StartGame();
    EXPECT_EQ(Prefs::musicVolume.Get(), 70);
    EXPECT_EQ(Prefs::soundVolume.Get(), 90);
    EXPECT_EQ(Prefs::textSize.Get(), 2);
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_TRUE(silent->IsClipPlaying("music_menu"));
    EXPECT_NEAR(Music::instance()->audioSource->gain(), 0.7f, 1e-4);
    EXPECT_FLOAT_EQ(Theme::TextSizeFactor(Prefs::textSize.Get()), 1.3f);
}


// A screen reader hears each button of the screen by a name a player would say, a switch with
// its state, and the settings' buttons once the settings cover Home.
TEST_F(HomeTest, TheButtonsAreNamedForAScreenReader) {
    engine::ControlMirror::Refresh();
    const std::vector<std::string> home = engine::ControlMirror::Names();
    for (const char* name : {"Calendar", "Statistics", "My verses", "Milestones", "Modes",
                             "Settings", "Follow"}) {
        EXPECT_NE(std::find(home.begin(), home.end(), name), home.end()) << name;
    }
    Tap(Find("SettingsButton"));
    driver.StepSeconds(0.5f);
    engine::ControlMirror::Refresh();
    const std::vector<std::string> settings = engine::ControlMirror::Names();
    EXPECT_EQ(std::find(settings.begin(), settings.end(), "Modes"), settings.end())
        << "Home's buttons are under the settings";
    for (const char* name : {"Music: on", "Sound: on", "Music volume down", "Effects volume up",
                             "Normal", "Credits", "Close"}) {
        EXPECT_NE(std::find(settings.begin(), settings.end(), name), settings.end()) << name;
    }
    // The mirror's press is the button's: the sound switch goes off and says so.
    const auto sound = std::find(settings.begin(), settings.end(), "Sound: on");
    ASSERT_NE(sound, settings.end());
    EXPECT_TRUE(engine::ControlMirror::Press(static_cast<int>(sound - settings.begin())));
    driver.Step();
    engine::ControlMirror::Refresh();
    const std::vector<std::string> after = engine::ControlMirror::Names();
    EXPECT_NE(std::find(after.begin(), after.end(), "Sound: off"), after.end());
    EXPECT_FALSE(Sound::IsEnabled());
}
