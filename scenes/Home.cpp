/*
 * Assembles the home screen. Build wakes the controller and its services, fills the canvas with
 * the title, emblem, verse, buttons and corner pills, adds the dialog layer with this screen's own
 * cards, and last attaches a layout function that finds the parts by name and fits them to the
 * canvas's shape. Clicks reach HomeController::OnClick, the Continue button's own component or the
 * dialog controller, which is looked up at the moment of the click.
 */
#include "scenes/Home.h"

#include <cmath>
#include <string>

#include "content/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/ContinueButton.h"
#include "menus/HomeController.h"
#include "menus/RunBadge.h"
#include "play/CurrencyBallance.h"
#include "scenes/CalendarCard.h"
#include "scenes/CommonDialogs.h"
#include "scenes/MilestonesCard.h"
#include "scenes/MyVersesCard.h"
#include "scenes/Emblem.h"
#include "scenes/HomeLayout.h"
#include "scenes/PersistentBundle.h"
#include "scenes/ServicesSetup.h"
#include "scenes/StatisticsCard.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "scenes/VerseOfTheDayPanel.h"
#include "services/DailyRewardOffer.h"
#include "services/DayAction.h"
#include "services/HomeServices.h"
#include "services/ShowRateDialog.h"
#include "ui/ButtonMusicToggle.h"
#include "ui/ButtonSoundToggle.h"
#include "ui/DialogController.h"
#include "ui/IdleGlint.h"
#include "ui/ShapeLayout.h"
#include "ui/Sound.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// A round switch with its two pictures.
template <typename T>
T* Toggle(GameObject* parent, const std::string& name, const std::string& onSprite,
          const std::string& offSprite, Vec2 pos, const std::string& caption) {
    // T needs button, on and off members and an UpdateButton method. The icon the button is born
    // with becomes the "On" picture, and a second one is laid over it at the same centre as "Off".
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
    // Called only once the button and both pictures are linked, since they are what it has to work
    // with.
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
    // The reward's action starts first, so the services see whether it fired on this entry.
    DailyRewardOffer* daily = ServicesSetup::AddDailyReward(ctl);
    auto* services = ctl->AddComponent<HomeServices>();
    services->dailyOffer = daily;
    services->rateDialog = ctl->AddComponent<ShowRateDialog>();
    services->sceneName = SceneNames::HOME;
    // Everything the components read when they come to life has to be set above this line; a field
    // set later would miss the creation step.
    ctl->SetActive(true);

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);
    // The canvas has its origin at the centre, so this is its upper edge: 640 on a canvas 1280
    // high, with the cross at 540. The layout function at the end replaces the positions given
    // here, so a part is moved for good in HomeLayout, while most sizes stay as built.
    const float top = canvas->size().y / 2;

    UiFactory::Icon(canvas, "TopCross", "ornament_cross", {0, top - 100}, 60, Theme::GOLD);
    UiFactory::Label(canvas, "Title", "Velmora", {0, top - 200}, {640, 150}, Theme::TEXT_HERO,
                     Theme::INK);
    UiFactory::Ornament(canvas, "TitleRule", {0, top - 285}, 380);
    UiFactory::Label(canvas, "Subtitle", "Verses of the King James Bible", {0, top - 332},
                     {620, 50}, Theme::TEXT_SMALL + 4, Theme::INK_SOFT);

    // The emblem, with a slow glint running over the top of its gold rim now and then.
    auto* glint = Emblem::Build(canvas, {0, 75})->AddComponent<IdleGlint>();
    // The glint's circle is 340 across on an emblem of 350, so it runs 5 pixels inside the edge.
    glint->color = Theme::CARD.WithAlpha(0.95f);
    glint->diameter = 340;
    glint->thickness = 6;
    glint->sparkle = "sparkle";

    VerseOfTheDayPanel::Build(canvas, {0, -188});

    engine::Ref<HomeController> ref(home);
    // The buttons are built at the sizes for this one canvas shape; other shapes move and scale
    // them afterwards without building them again.
    const HomeLayout designed = HomeLayout::For({720, 1280});
    // Continue, the verse it starts named under it ("Play" and the Introduction for a new
    // player); the modes beside it.
    {
        auto* resume = UiFactory::LabelButton(canvas, "ContinueButton", "Continue",
                                              designed.resume.pos, designed.resume.size);
        GameObject* obj = resume->gameObject();
        auto* word = obj->FindChild("Label")->GetComponent<engine::Text>();
        // The word moves up to make room for the caption: its 50-pixel box spans -7 to 43, the
        // caption's 36-pixel box -44 to -8, so the two lines don't overlap.
        obj->FindChild("Label")->SetLocalPosition({0, 18});
        obj->FindChild("Label")->SetSize({designed.resume.size.x - 24, 50});
        engine::Text* caption =
            UiFactory::Label(obj, "Caption", "", {0, -26}, {designed.resume.size.x - 32, 36},
                             Theme::TEXT_MIN, Theme::GOLD_PALE);
        caption->wrap = false;
        auto* cont = obj->AddComponent<ContinueButton>();
        // The component gets both texts because what they say depends on the player; the words
        // given above are only the start.
        cont->title = word;
        cont->caption = caption;
        engine::Ref<ContinueButton> cref(cont);
        resume->onClick.Add([cref] {
            if (cref) cref->OnClick();
        });
    }
    auto* play = UiFactory::LabelButton(canvas, "PlayButton", "Modes", designed.play.pos,
                                        designed.play.size, UiFactory::ButtonStyle::Secondary);
    play->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::PLAY);
    });

    // On a canvas 1280 high this is -478. The four switches stand 164 apart, at -246, -82, 82 and
    // 246, evenly about the middle.
    const float rowY = -top + 162;
    Toggle<ButtonMusicToggle>(canvas, "MusicToggle", "music_on", "music_off", {-246, rowY},
                              "Music");
    Toggle<ButtonSoundToggle>(canvas, "SoundToggle", "sound_on", "sound_off", {-82, rowY}, "Sound");
    // The settings: switches, volumes, text size and the credits.
    auto* settings =
        UiFactory::IconButton(canvas, "SettingsButton", "settings", {82, rowY}, "Settings");
    settings->onClick.Add([] {
        // The dialog layer is built further down, so the controller is looked up when the click
        // comes. Without one the click does nothing, and without a sound object the dialog still
        // opens.
        if (DialogController* dc = DialogController::instance()) {
            if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
            dc->ShowDialog(DialogType::Settings);
        }
    });
    auto* social = UiFactory::IconButton(canvas, "SocialButton", "share", {246, rowY}, "Follow");
    social->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::SOCIAL);
    });

    // The coins, and the shop behind them, in the top left corner.
    {
        const Vec2 pill{200, Theme::TOUCH_MIN};
        // The node is as high as the smallest touch size while the visible face is 68. The face
        // takes the taps for the button, which sits on the node.
        GameObject* coins = UiFactory::Node(canvas, "Coins", {-222, top - 100}, pill);
        auto* face = UiFactory::Panel(coins, "Face", {0, 0}, {pill.x, 68}, Theme::INK,
                                      Image::Shape::RoundedRectangle, 34);
        face->raycastTarget = true;
        auto* shop = coins->AddComponent<engine::Button>();
        shop->targetGraphic = face;
        UiFactory::Icon(coins, "Coin", "coin", {-pill.x / 2 + 36, 0}, 44, Theme::GOLD);
        // The box spans -43 to 47 and so fills the space between the coin, which ends at -42, and
        // the plus, which begins at 46. A wider balance needs a wider pill.
        engine::Text* balance =
            UiFactory::Label(coins, "Balance", "", {2, 1}, {90, 56}, Theme::TEXT_BODY,
                             Theme::ON_INK, Theme::LETTER_FACE, true);
        balance->wrap = false;
        balance->gameObject()->AddComponent<CurrencyBallance>();
        // The plus says the pill opens the shop.
        UiFactory::Panel(coins, "Plus", {pill.x / 2 - 32, 0}, {44, 44}, Theme::GOLD,
                         Image::Shape::Circle);
        UiFactory::Label(coins, "PlusSign", "+", {pill.x / 2 - 32, 2}, {44, 44}, Theme::TEXT_BODY,
                         Theme::INK, Theme::LETTER_FACE, true);
        shop->onClick.Add([] {
            if (DialogController* dc = DialogController::instance()) {
                if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
                dc->ShowDialog(DialogType::Shop);
            }
        });
    }

    // The run of days and tomorrow's reward, in the top right corner across from the coins.
    {
        const Vec2 pill{236, Theme::TOUCH_MIN};
        GameObject* node = UiFactory::Node(canvas, "Run", {204, top - 100}, pill);
        UiFactory::Panel(node, "Face", {0, 0}, {pill.x, 76}, Theme::INK,
                         Image::Shape::RoundedRectangle, 38);
        UiFactory::Icon(node, "Flame", "flame", {-pill.x / 2 + 36, 0}, 48, Theme::GOLD);
        auto* badge = node->AddComponent<RunBadge>();
        // The badge gets its own copy of the shared reward table, so tomorrow's amount is changed
        // in ServicesSetup and not here.
        badge->rewards.assign(ServicesSetup::DAILY_REWARDS.begin(),
                              ServicesSetup::DAILY_REWARDS.end());
        // The two lines span -3 to 33 and -36 to -2, which keeps both within the face's 38 pixels
        // above and below the middle.
        badge->runText = UiFactory::Label(node, "RunLine", "", {22, 15}, {170, 36}, Theme::TEXT_MIN,
                                          Theme::ON_INK, Theme::LETTER_FACE, true);
        badge->tomorrowText = UiFactory::Label(node, "Tomorrow", "", {22, -19}, {170, 34},
                                               Theme::TEXT_MIN, Theme::GOLD_PALE);
        badge->runText->wrap = false;
        badge->tomorrowText->wrap = false;
        // A tap opens the calendar of the days.
        auto* face = node->FindChild("Face")->GetComponent<Image>();
        face->raycastTarget = true;
        auto* button = node->AddComponent<engine::Button>();
        button->targetGraphic = face;
        // Same action as the calendar button below, so both ways in behave alike.
        button->onClick.Add([ref] {
            if (ref) ref->OnClick(HomeController::CALENDAR);
        });
    }

    // The statistics screen, beside the emblem on the right.
    auto* statistics =
        UiFactory::IconButton(canvas, "StatisticsButton", "chart", {262, 210}, "Statistics");
    statistics->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::STATISTICS);
    });

    // The month's calendar of verses of the day, beside the emblem on the left.
    auto* calendar =
        UiFactory::IconButton(canvas, "CalendarButton", "calendar", {-262, 210}, "Calendar");
    calendar->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::CALENDAR);
    });

    // The milestones, under the statistics.
    auto* milestones =
        UiFactory::IconButton(canvas, "MilestonesButton", "medal", {262, 30}, "Milestones");
    milestones->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::MILESTONES);
    });

    // The verses kept with the preview's heart, under the calendar.
    auto* myVerses =
        UiFactory::IconButton(canvas, "MyVersesButton", "heart", {-262, 30}, "My verses");
    myVerses->onClick.Add([ref] {
        if (ref) ref->OnClick(HomeController::MY_VERSES);
    });

    // Made after the other parts so that it covers them. It brings the shared templates with it;
    // the four cards set next are added by this screen, and their dialog types need them before
    // they can be shown from here.
    DialogController* dialogs = CommonDialogs::DialogLayer(canvas);
    dialogs->SetTemplate(DialogType::Statistics, StatisticsCard::Template());
    dialogs->SetTemplate(DialogType::Calendar, CalendarCard::Template());
    dialogs->SetTemplate(DialogType::Milestones, MilestonesCard::Template());
    dialogs->SetTemplate(DialogType::MyVerses, MyVersesCard::Template());

    // Every part placed for the canvas's shape, now and whenever it changes.
    engine::Ref<GameObject> canvasRef(canvas);
    // The function outlives Build, so it holds the canvas by ref and gives up when the canvas is
    // gone.
    ShapeLayout::Attach(canvas, [canvasRef](Vec2 size) {
        GameObject* c = canvasRef.Get();
        if (!c) return;
        const HomeLayout l = HomeLayout::For(size);
        // A name that isn't found is skipped silently, so renaming a node above without changing
        // it here leaves that part at its built position.
        auto at = [c](const char* name, Vec2 pos) {
            if (GameObject* o = c->FindChild(name)) o->SetLocalPosition(pos);
        };
        at("TopCross", l.cross);
        // The title and subtitle are given their whole layout entry, while the parts placed with
        // the helper above get a position only.
        ShapeLayout::Place(c->FindChild("Title"), l.title);
        at("TitleRule", l.rule);
        ShapeLayout::Place(c->FindChild("Subtitle"), l.subtitle);
        at("Emblem", l.emblem);
        if (GameObject* emblem = c->FindChild("Emblem")) {
            // Scaling the root takes everything under it along, so the emblem's letters keep their
            // proportions.
            emblem->SetLocalScale({l.emblemScale, l.emblemScale});
        }
        at("StatisticsButton", l.statistics);
        at("MilestonesButton", l.milestones);
        at("CalendarButton", l.calendar);
        at("MyVersesButton", l.myVerses);
        at("VerseOfTheDay", l.verse);
        if (GameObject* verse = c->FindChild("VerseOfTheDay")) {
            verse->SetLocalScale({l.verseScale, l.verseScale});
        }
        at("PlayButton", l.play.pos);
        at("ContinueButton", l.resume.pos);
        // A narrower column scales the row down whole, its words with it.
        const float k = l.resume.size.x / 430.0f;
        for (const char* name : {"PlayButton", "ContinueButton"}) {
            if (GameObject* o = c->FindChild(name)) o->SetLocalScale({k, k});
        }
        // The order has to match the layout's switches, left to right as built above, because the
        // two are paired by index. The loop runs over the layout's count, so this list must hold
        // at least as many names.
        const char* switches[] = {"MusicToggle", "SoundToggle", "SettingsButton", "SocialButton"};
        for (size_t i = 0; i < l.switches.size(); ++i) at(switches[i], l.switches[i]);
        at("Coins", l.coins);
        at("Run", l.run);
    });
}
