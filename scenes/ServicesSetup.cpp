/*
 * Wires the game's services into a scene bundle and builds the dialogs, buttons and styles they
 * show. AddManagers creates the service components and hands the advert and purchase views their
 * styles, which are set on the view classes and not on an object. The list from CoinPacks travels
 * through the Purchaser: the store listings are made from it, and the shop card reads it back when
 * it is built, so the shop has rows once AddManagers has run. The dialog factories return
 * templates that RegisterDialogs hands to a controller; a card is made when its template runs with
 * a parent. Click handlers hold an engine::Ref to their dialog or button and test it before each
 * call.
 */
#include "scenes/ServicesSetup.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "content/ConfigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/HouseAdView.h"
#include "platform/store/PurchaseSheetView.h"
#include "platform/store/PurchaseStore.h"
#include "scenes/ConfigHolder.h"
#include "scenes/Emblem.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBridge.h"
#include "services/DailyRewardDialog.h"
#include "services/DailyRewardOffer.h"
#include "services/DayAction.h"
#include "services/OkDialog.h"
#include "services/Purchaser.h"
#include "services/QuitGameDialog.h"
#include "services/RateDialog.h"
#include "services/RewardedButton.h"
#include "services/RewardedVideoDialog.h"
#include "services/ShopDialog.h"
#include "services/SocialBridge.h"
#include "services/TimerText.h"
#include "ui/CentredPair.h"
#include "ui/DialogController.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

// A coin: a gold disc with a ring.
void Coin(GameObject* parent, const std::string& name, Vec2 pos, float d) {
    // Everything scales with d, so one drawing serves each size: at 84 the ring is about 60 across
    // and 6.7 thick, at 36 about 26 across and 2.9 thick.
    GameObject* coin = UiFactory::Node(parent, name, pos, {d, d});
    UiFactory::Panel(coin, "Disc", {0, 0}, {d, d}, Theme::GOLD, Image::Shape::Circle);
    auto* ring = UiFactory::Panel(coin, "Ring", {0, 0}, {d * 0.72f, d * 0.72f}, Theme::GOLD_PALE,
                                  Image::Shape::Ring);
    ring->ringThickness = d * 0.08f;
}

// A pile of count coins (1 to 4) centred at pos: a bottom row and the rest stacked above it,
// so a larger pack shows a larger pile.
void CoinPile(GameObject* parent, Vec2 pos, int count) {
    // A lone coin is drawn larger, at 56, because it has the 96 square to itself. Coins in a pile
    // are 42, and the offsets in the table below are set for that size.
    const float d = count == 1 ? 56.0f : 42.0f;
    GameObject* pile = UiFactory::Node(parent, "Coins", pos, {96, 96});
    // Places per pile size, bottom first, drawn in that order so upper coins lie over lower.
    static const Vec2 places[4][4] = {
        {{0, 0}},
        {{-14, -10}, {14, 10}},
        {{-20, -14}, {20, -14}, {0, 14}},
        {{-21, -20}, {21, -20}, {0, 2}, {0, 24}},
    };
    // The clamp keeps n - 1 inside the table's four rows, so a count of 7 draws the pile of four.
    // The loop stops at n, so the unused places at the end of a shorter row are not drawn.
    int n = std::clamp(count, 1, 4);
    for (int k = 0; k < n; ++k) {
        Vec2 at = places[n - 1][k];
        // A deep rim keeps each coin apart from the one under it.
        UiFactory::Panel(pile, "Rim" + std::to_string(k), at, {d + 4, d + 4}, Theme::GOLD_DEEP,
                         Image::Shape::Circle);
        // The coin goes in after its own rim and before the next coin's rim. Drawing all the rims
        // first would lose the dark edge where an upper coin overlaps a lower one.
        Coin(pile, "Coin" + std::to_string(k), at, d);
    }
}

// A mode's emblem as the mode screen draws it: its icon on an ink disc in a gold rim, d across.
engine::Template ModeArt(const std::string& sprite, float d) {
    // Both values are captured by copy because the lambda runs when the art is shown, long after
    // the caller's locals are gone.
    return engine::Template([sprite, d](GameObject* parent) -> GameObject* {
        GameObject* root = UiFactory::Node(parent, "ModeArt", {0, 0}, {d, d});
        UiFactory::Panel(root, "Rim", {0, 0}, {d, d}, Theme::GOLD, Image::Shape::Circle);
        // The disc covers 92% of the rim's width, which leaves a gold edge of 4% of d on each
        // side: about 2.6 at a d of 64.
        UiFactory::Panel(root, "Disc", {0, 0}, {d * 0.92f, d * 0.92f}, Theme::INK,
                         Image::Shape::Circle);
        UiFactory::Icon(root, "Icon", sprite, {0, 0}, d * 0.5f, Theme::ON_INK);
        return root;
    });
}

// The message label of a card.
engine::Text* Message(GameObject* card, Vec2 pos, float width, float height) {
    // The label starts empty and the caller fills it or leaves it to the dialog. Its node name
    // "Message" is also used to look it up again, by RateGame and by the daily reward's landscape
    // layout.
    engine::Text* msg = UiFactory::Label(card, "Message", "", pos, {width, height},
                                         Theme::TEXT_BODY, Theme::INK_SOFT);
    msg->lineSpacing = 1.15f;
    return msg;
}

// The centre height of a card's foot buttons, measured from the card's centre with y upwards. Half
// the card down, then the padding and half a button up, so the button's lower edge lies exactly
// PADDING above the card's edge. The landscape layouts call it for both card sizes and move a
// button by the difference.
float ButtonRowY(Vec2 cardSize) {
    return -cardSize.y / 2 + Theme::PADDING + Theme::BUTTON_HEIGHT / 2;
}

// Keeps a row's coin and amount centred together on the card, whatever the amount.
void CentreAmount(GameObject* row) {
    // The row must already hold children named "Coin" and "Amount", the latter with a Text: the
    // result of looking up "Amount" is used without a test. Call this after both have been built.
    auto* pair = row->AddComponent<CentredPair>();
    pair->picture = row->FindChild("Coin");
    pair->label = row->FindChild("Amount")->GetComponent<engine::Text>();
    pair->Centre();
}

// A reward card: the amount with a coin, a sentence with {0}, and "Claim".
template <typename T>
GameObject* RewardCard(GameObject* parent, const std::string& name, const std::string& title,
                       const std::string& message) {
    // T has to offer amountText, messageText, message and Claim(), since the template writes to or
    // calls each of them by name.
    const Vec2 cardSize{Theme::DIALOG_WIDTH, 560};
    auto* dialog = UiFactory::DialogCard<T>(parent, name, cardSize, title);
    // DialogCard returns the dialog component; the visible parts belong under its "Card" child,
    // whose centre is the origin for the positions below.
    GameObject* card = dialog->gameObject()->FindChild("Card");
    float inner = cardSize.x - 2 * Theme::PADDING;
    GameObject* row = UiFactory::Node(card, "AmountRow", {0, 80}, {inner, 100});
    Coin(row, "Coin", {-90, 0}, 84);
    // "0" is a placeholder. The text is aligned left so that it starts beside the coin, and
    // CentreAmount then places the two as a pair.
    dialog->amountText =
        UiFactory::Label(row, "Amount", "0", {50, 0}, {220, 100}, Theme::TEXT_TITLE + 12,
                         Theme::GOLD_DEEP, Theme::TITLE_FACE, false, engine::TextAlign::Left);
    CentreAmount(row);
    engine::Text* msg = Message(card, {0, -40}, inner, 110);
    // The {0} stays in the text as written here. The dialog gets the label through messageText and
    // the label's node through message, so both must refer to the same object.
    msg->text = message;
    dialog->messageText = msg;
    dialog->message = msg->gameObject();
    auto* claim = UiFactory::LabelButton(card, "Claim", "Claim", {0, ButtonRowY(cardSize)},
                                         {Theme::BUTTON_WIDTH * 0.8f, Theme::BUTTON_HEIGHT});
    // The button keeps this handler, so it captures a Ref and not the bare dialog pointer, and a
    // click does nothing when the Ref is empty.
    engine::Ref<T> ref(dialog);
    claim->onClick.Add([ref] {
        if (ref) ref->Claim();
    });
    return dialog->gameObject();
}

// A question card with two buttons bound to the dialog's yes and no handlers.
template <typename T>
T* QuestionCard(GameObject* parent, const std::string& name, const std::string& title,
                const std::string& message, const std::string& yes, const std::string& no,
                bool yesIsPrimary = true) {
    // T needs a message field, OnYesClick() and OnNoClick(). Unlike RewardCard this returns the
    // component itself, so that a caller such as RateGame can add further parts and fill T's own
    // fields.
    const Vec2 cardSize{Theme::DIALOG_WIDTH, 500};
    auto* dialog = UiFactory::DialogCard<T>(parent, name, cardSize, title);
    GameObject* card = dialog->gameObject()->FindChild("Card");
    float inner = cardSize.x - 2 * Theme::PADDING;
    engine::Text* msg = Message(card, {0, 30}, inner, 150);
    msg->text = message;
    dialog->message = msg->gameObject();
    // Two equal buttons and one gap fill the inner width. With an inner width of 600 and a gap of
    // 20, w is 290 and the centres lie at -155 and 155, so the outer edges meet -300 and 300 and
    // the gap runs from -10 to 10.
    float w = (inner - Theme::GAP_M) / 2;
    float y = ButtonRowY(cardSize);
    using Style = UiFactory::ButtonStyle;
    // The primary button is the one the question recommends (staying, for the quit question).
    auto* noButton = UiFactory::LabelButton(card, "No", no, {-(w + Theme::GAP_M) / 2, y},
                                            {w, Theme::BUTTON_HEIGHT},
                                            yesIsPrimary ? Style::Secondary : Style::Primary);
    // Yes stays on the right and No on the left whichever is primary; yesIsPrimary swaps the
    // styles and nothing else.
    auto* yesButton = UiFactory::LabelButton(card, "Yes", yes, {(w + Theme::GAP_M) / 2, y},
                                             {w, Theme::BUTTON_HEIGHT},
                                             yesIsPrimary ? Style::Primary : Style::Secondary);
    engine::Ref<T> ref(dialog);
    yesButton->onClick.Add([ref] {
        if (ref) ref->OnYesClick();
    });
    noButton->onClick.Add([ref] {
        if (ref) ref->OnNoClick();
    });
    return dialog;
}

}  // namespace

// The order of this list matters. The shop builds row i from entry i and passes i to OnBuyProduct,
// and the pile size and the best value are also worked out from positions in the list.
std::vector<IAPItem> ServicesSetup::CoinPacks() {
    using platform::ProductType;
    // The fields are the product ID, its type, its price and the number of coins. The ID is also
    // the key of the store listing, so two packs must not share one. Consumable products can be
    // bought again and again.
    return {
        {"org.velmora.coins.30", ProductType::Consumable, 0.99f, 30},
        {"org.velmora.coins.80", ProductType::Consumable, 2.0f, 80},
        {"org.velmora.coins.200", ProductType::Consumable, 4.99f, 200},
        {"org.velmora.coins.500", ProductType::Consumable, 9.99f, 500},
    };
}

// The order of the steps counts here: the configuration before its readers, and the packs on the
// purchaser before the loop that lists them.
void ServicesSetup::AddManagers(GameObject* bundle) {
    GameObject* services = GameObject::Create("Services", bundle);
    // The configuration first: the managers read it as they come to life.
    services->AddComponent<ConfigHolder>();
    auto* purchaser = services->AddComponent<Purchaser>();
    // Set before the loop at the end, which walks this list and would register nothing if it were
    // still empty.
    purchaser->iapItems = CoinPacks();
    services->AddComponent<AnalyticsBridge>();
    services->AddComponent<SocialBridge>();
    // The advert manager moves itself to a root that survives loads.
    GameObject* ads = GameObject::Create("AdsManager", bundle);
    // The manager has an object of its own, apart from "Services", so that its move to another
    // root does not take the other components along.
    auto* manager = ads->AddComponent<AdsManager>();
    manager->appKey = AD_APP_KEY;
    manager->loadBannerAtStart = true;
    // These calls set a style for the view class as a whole. A style is a finished value, so a
    // later change to a theme colour needs another call to reach the views.
    platform::HouseAdView::SetStyle(AdvertStyle());
    platform::PurchaseSheetView::SetStyle(StoreSheetStyle());
    // The sandbox store's listing of the packs: what its sheet says the player buys.
    for (const IAPItem& item : purchaser->iapItems) {
        // Stored under the product ID, so running this again replaces a pack's listing instead of
        // adding a second one. The price goes through ShopDialog::PriceText so that it is
        // formatted by the shop's own rule.
        platform::PurchaseStore::Instance().listings[item.productID] = {
            std::to_string(item.value) + " coins", ShopDialog::PriceText(item.price)};
    }
}

// Fills a fresh style from the theme and returns it; nothing changes until the caller passes it to
// the view.
platform::SheetStyle ServicesSetup::StoreSheetStyle() {
    platform::SheetStyle style;
    // Lighter than an advert's: the sheet usually lies over the shop's own dim overlay.
    style.backdrop = Theme::OVERLAY.WithAlpha(0.4f);
    style.sheet = Theme::CARD;
    style.sheetRim = Theme::GOLD;
    style.ink = Theme::INK;
    style.accent = Theme::GOLD_DEEP;
    style.notice = Theme::ERROR;
    style.primary = Theme::INK;
    style.onPrimary = Theme::ON_INK;
    // The secondary button has the same fill as the sheet it lies on, so its gold rim is what sets
    // it apart.
    style.secondary = Theme::CARD;
    style.secondaryRim = Theme::GOLD;
    style.onSecondary = Theme::INK;
    style.titleFace = Theme::TITLE_FACE;
    style.bodyFace = Theme::LETTER_FACE;
    // The serif is used in its regular weight only.
    style.titleBold = false;
    style.radius = Theme::CARD_RADIUS;
    // Inside the page's gold frame, as the banner.
    style.inset = 32;
    return style;
}

// Colours and sizes come first and the pictures last, because the pictures are sized from
// bannerHeight and cardArtSize as they stand at that point. Changing either afterwards does not
// resize art that is already captured.
platform::AdStyle ServicesSetup::AdvertStyle() {
    platform::AdStyle style;
    style.backdrop = Theme::OVERLAY.WithAlpha(0.82f);
    style.card = Theme::CARD;
    style.cardRim = Theme::GOLD;
    style.ink = Theme::INK;
    style.accent = Theme::GOLD_DEEP;
    style.primary = Theme::INK;
    style.onPrimary = Theme::ON_INK;
    // As on the store sheet, this fill equals the card's own colour and the rim marks the button's
    // edge.
    style.secondary = Theme::CARD;
    style.secondaryRim = Theme::GOLD;
    style.onSecondary = Theme::INK;
    style.banner = Theme::CARD;
    style.bannerRim = Theme::GOLD;
    style.onBanner = Theme::INK;
    style.titleFace = Theme::TITLE_FACE;
    style.bodyFace = Theme::LETTER_FACE;
    // The serif is used in its regular weight only.
    style.titleBold = false;
    style.cardRadius = Theme::CARD_RADIUS;
    style.bannerRadius = 19;
    // Inside the page's gold frame (24 px in from the edge, 3 px wide), clear of its corners.
    style.bannerInset = 32;
    // Must be set before bannerArt is worked out further down, which subtracts from this value.
    style.bannerHeight = 76;
    style.mark = Theme::GOLD_DEEP;
    style.onMark = Theme::ON_INK;
    style.ringTrack = Theme::GOLD.WithAlpha(0.25f);
    style.ring = Theme::GOLD;
    // Each house card shows the game's own picture of what it offers: a mode's emblem, the
    // wheel of the classic road, the coins a video earns.
    const platform::AdCopy copy = AdsManager::HouseCopy();
    // Matched to the house cards by position: card 0 takes the star, cards 1 and 2 the shuffle
    // icon, and a card from index 3 on takes the wheel. Reordering the cards in HouseCopy
    // therefore means reordering this list too.
    const char* modeSprites[] = {"star", "shuffle", "shuffle"};
    for (size_t i = 0; i < copy.interstitials.size(); ++i) {
        // The art is filed under the card's title, so the title is a key as well as a text. Two
        // cards with the same title would share the picture assigned last.
        const std::string& title = copy.interstitials[i].title;
        if (i < std::size(modeSprites)) {
            style.cardArt[title] = ModeArt(modeSprites[i], style.cardArtSize * 0.85f);
        } else {
            style.cardArt[title] = engine::Template([](GameObject* parent) -> GameObject* {
                GameObject* wheel = Emblem::Build(parent, {0, 0});
                // The wheel is built at its own size and then scaled, which makes it 200 across
                // whatever Emblem::SIZE is.
                wheel->SetLocalScale(200.0f / Emblem::SIZE);
                return wheel;
            });
        }
    }
    // The pile is drawn in its usual 96 square and enlarged as a whole, to about 182 across, so
    // the coins keep their proportions and CoinPile needs no size of its own.
    style.cardArt[copy.rewarded.title] = engine::Template([](GameObject* parent) -> GameObject* {
        GameObject* root = UiFactory::Node(parent, "CoinArt", {0, 0}, {96, 96});
        CoinPile(root, {0, 0}, 4);
        root->SetLocalScale(1.9f);
        return root;
    });
    // With a banner height of 76 this gives 64, which leaves 6 free above and below a centred
    // picture.
    const float bannerArt = style.bannerHeight - 12;
    style.bannerArt[AdsManager::BIBLE_BANNER] = ModeArt("star", bannerArt);
    style.bannerArt[AdsManager::CHAPTER_BANNER] = ModeArt("shuffle", bannerArt);
    style.bannerArt[AdsManager::COINS_BANNER] =
        engine::Template([bannerArt](GameObject* parent) -> GameObject* {
            GameObject* root = UiFactory::Node(parent, "CoinArt", {0, 0}, {96, 96});
            CoinPile(root, {0, 0}, 3);
            // 64 / 96 is about 0.67, so the 96 square fills the picture's 64 and a coin of 42
            // shows 28 across.
            root->SetLocalScale(bannerArt / 96);
            return root;
        });
    return style;
}

// Registers one template per dialog type. With no controller it does nothing, so a caller may pass
// a failed lookup straight in.
void ServicesSetup::RegisterDialogs(DialogController* controller) {
    if (!controller) return;
    // Each factory call here merely wraps a function. The shop, for one, looks up the purchaser's
    // packs when its card is built and not at this moment.
    controller->SetTemplate(DialogType::Shop, Shop());
    controller->SetTemplate(DialogType::RewardedVideo, RewardedVideo());
    controller->SetTemplate(DialogType::DailyReward, DailyReward());
    controller->SetTemplate(DialogType::Ok, Ok());
    controller->SetTemplate(DialogType::QuitGame, QuitGame());
    controller->SetTemplate(DialogType::RateGame, RateGame());
}

// Adds both components to the given object, which must not be null, and links them: the DayAction
// carries the interval and the action's name, and the offer reaches it through dayAction. Sharing
// one object gives the two the same lifetime.
DailyRewardOffer* ServicesSetup::AddDailyReward(GameObject* controller) {
    auto* action = controller->AddComponent<DayAction>();
    action->dayInterval = 1;
    action->actionName = DAILY_ACTION;
    auto* offer = controller->AddComponent<DailyRewardOffer>();
    offer->dayAction = action;
    // Copies the whole table and replaces whatever the list held, so the offer's rewards are its
    // own and can change without touching DAILY_REWARDS.
    offer->rewards.assign(DAILY_REWARDS.begin(), DAILY_REWARDS.end());
    return offer;
}

// Builds two overlaid faces under one clickable root, a countdown and an offer, and hands both to
// the RewardedButton component. The root's name is a key too: the shop's landscape layout moves
// this node by "RewardedButton".
GameObject* ServicesSetup::RewardedButtonNode(GameObject* parent, Vec2 pos) {
    const Vec2 size{190, Theme::TOUCH_MIN};
    GameObject* root = UiFactory::Node(parent, "RewardedButton", pos, size);
    // The button's own hit area is clear: the face belongs to what is shown, so nothing is
    // drawn while no video can be watched and no countdown runs.
    auto* button = root->AddComponent<engine::Button>();
    auto* rewarded = root->AddComponent<RewardedButton>();

    // The countdown comes first so that the offer, whenever a video can be watched, is drawn
    // over it and the button shows what a press does.
    GameObject* holder = UiFactory::Node(root, "Countdown", {0, 0}, size);
    UiFactory::Panel(holder, "Face", {0, 0}, size, Theme::PARCHMENT_DEEP,
                     Image::Shape::RoundedRectangle, size.y / 2);
    engine::Text* label =
        UiFactory::Label(holder, "Timer", "00:00", {0, 2}, {150, 60}, Theme::TEXT_MIN,
                         Theme::INK_MUTED, Theme::LETTER_FACE, true);
    rewarded->timerText = label->gameObject()->AddComponent<TimerText>();
    // Hidden from the start, so that the placeholder time is not seen before a countdown runs.
    holder->SetActive(false);
    rewarded->adAvailableTextHolder = holder;

    GameObject* content = UiFactory::Node(root, "Content", {0, 0}, size);
    auto* face = UiFactory::Panel(content, "Face", {0, 0}, size, Theme::GOLD,
                                  Image::Shape::RoundedRectangle, size.y / 2);
    // The button sits on the root while the graphic it drives is the offer's face, one level down;
    // that is why it can be set only now.
    button->targetGraphic = face;
    // The amount is read when the button is built, so the configuration has to be in place by
    // then.
    std::string amount = "+" + std::to_string(ConfigController::Config().rewardedVideoAmount);
    engine::Text* offer =
        UiFactory::Label(content, "Label", amount + " Free", {0, 2}, {size.x - 16, 60},
                         Theme::TEXT_MIN, Theme::INK, Theme::LETTER_FACE, true);
    // Wrapping goes off before the width is measured below, so that the measure is that of a
    // single line.
    offer->wrap = false;
    // The coin and the words sit side by side, centred together on the face.
    const float coinD = 36, gap = 6;
    // The text may take at most 190 - 16 - 36 - 6 = 132, which keeps the coin, the gap and the
    // words within the face with 8 free at each end.
    float textW = std::min(offer->PreferredWidth(), size.x - 16 - coinD - gap);
    // The left edge of the coin and words taken together. For a text 100 wide the group is 142, so
    // left is -71, the coin's centre -53 and the text's centre 21; the text then ends at 71, as
    // far from the middle as the coin's left edge.
    float left = -(coinD + gap + textW) / 2;
    // A deep rim sets the gold coin off the gold face.
    UiFactory::Panel(content, "CoinRim", {left + coinD / 2, 0}, {coinD + 4, coinD + 4},
                     Theme::GOLD_DEEP, Image::Shape::Circle);
    Coin(content, "Coin", {left + coinD / 2, 0}, coinD);
    offer->gameObject()->SetLocalPosition({left + coinD + gap + textW / 2, 2});
    // The box shrinks to the measured width. At its first width of 174 the words would be set
    // within a box much wider than themselves and the gap to the coin would not hold.
    offer->gameObject()->SetSize({textW, 60});
    rewarded->content = content;
    rewarded->amountText = offer;
    // Has to match the ending of the label built above, since the component receives the amount's
    // label and this suffix separately.
    rewarded->amountSuffix = " Free";

    engine::Ref<RewardedButton> ref(rewarded);
    button->onClick.Add([ref] {
        if (ref) ref->OnClick();
    });
    return root;
}

// A smaller form of RewardedButtonNode with the same two faces and the same component. It sets no
// amountSuffix, and a play icon stands where the other has its coin and word.
GameObject* ServicesSetup::FreeCoinsBadge(GameObject* parent, Vec2 pos) {
    // The badge is small; its touch area is larger and clear, hanging under the coin pill.
    const Vec2 hit{160, 72}, face{124, 40};
    // The root takes the larger size: 160 by 72 around a face of 124 by 40 leaves 18 clear at each
    // side and 16 above and below.
    GameObject* root = UiFactory::Node(parent, "RewardedButton", pos, hit);
    auto* button = root->AddComponent<engine::Button>();
    auto* rewarded = root->AddComponent<RewardedButton>();

    GameObject* holder = UiFactory::Node(root, "Countdown", {0, 0}, hit);
    UiFactory::Panel(holder, "Face", {0, 0}, face, Theme::PARCHMENT_DEEP,
                     Image::Shape::RoundedRectangle, face.y / 2);
    engine::Text* timer =
        UiFactory::Label(holder, "Timer", "00:00", {0, 1}, {face.x - 12, 36}, Theme::TEXT_MIN,
                         Theme::INK_MUTED, Theme::LETTER_FACE, true);
    timer->wrap = false;
    rewarded->timerText = timer->gameObject()->AddComponent<TimerText>();
    // Starts hidden for the same reason as in RewardedButtonNode; the offer, built later, lies
    // over it.
    holder->SetActive(false);
    rewarded->adAvailableTextHolder = holder;

    GameObject* content = UiFactory::Node(root, "Content", {0, 0}, hit);
    auto* pill = UiFactory::Panel(content, "Face", {0, 0}, face, Theme::GOLD,
                                  Image::Shape::RoundedRectangle, face.y / 2);
    button->targetGraphic = pill;
    // "+0" is a placeholder. The label is 80 wide around -12 and so ends at 28, just where the 24
    // wide play icon around 40 begins; widening either makes them overlap.
    engine::Text* offer = UiFactory::Label(content, "Label", "+0", {-12, 1}, {80, 36},
                                           Theme::TEXT_MIN, Theme::INK, Theme::LETTER_FACE, true);
    offer->wrap = false;
    // A play mark says a press shows a video.
    UiFactory::Icon(content, "Play", "play", {40, 0}, 24, Theme::INK);
    rewarded->content = content;
    rewarded->amountText = offer;

    engine::Ref<RewardedButton> ref(rewarded);
    button->onClick.Add([ref] {
        if (ref) ref->OnClick();
    });
    return root;
}

// Builds the portrait card first, with a row per pack, then describes the landscape card as a set
// of shifts from those portrait places.
engine::Template ServicesSetup::Shop() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        // The list is empty when there is no purchaser, and the card then has no rows. The
        // conditional yields a temporary vector, which the const reference keeps alive to the end
        // of this function; the click handlers outlive it and so must not capture items.
        const auto& items =
            Purchaser::instance() ? Purchaser::instance()->iapItems : std::vector<IAPItem>{};
        // The pitch of the rows and not their height: a row is 108 tall, which leaves 12 between
        // neighbours.
        const float rowH = 120;
        const float listH = rowH * static_cast<float>(items.size());
        // The card grows with the list: four packs make 360 + 480 + 110 + 56 = 1006.
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 360 + listH + 110 + 56};
        auto* dialog = UiFactory::DialogCard<ShopDialog>(parent, "ShopDialog", cardSize, "Shop");
        dialog->ingameCurrencyName = "Coins";
        GameObject* card = dialog->gameObject()->FindChild("Card");
        float inner = cardSize.x - 2 * Theme::PADDING;
        // Why the shop opened, when it was opened for a reason (a hint that could not be paid).
        auto* reason =
            UiFactory::Label(card, "Reason", "", {0, UiFactory::CardTitleY(cardSize) - 96},
                             {inner, 44}, Theme::TEXT_SMALL, Theme::ERROR);
        // Hidden by default, while the space for it stays reserved in top below, so the rows do
        // not shift when a reason is shown.
        reason->gameObject()->SetActive(false);
        dialog->message = reason->gameObject();
        // The upper edge of the first row's slot, 146 under the title's centre. Row positions and
        // the video line are measured from here.
        float top = UiFactory::CardTitleY(cardSize) - 90 - 56;
        engine::Ref<ShopDialog> ref(dialog);
        const int bestValue = ShopDialog::BestValueIndex(items);
        for (size_t i = 0; i < items.size(); ++i) {
            // The centre of slot i: 60 below top for the first pack, 180 for the second. The
            // landscape part repeats this formula as portraitY, so change the two together.
            float y = top - rowH * static_cast<float>(i) - rowH / 2;
            GameObject* row =
                UiFactory::Node(card, "Pack" + std::to_string(i), {0, y}, {inner, rowH - 12});
            bool best = static_cast<int>(i) == bestValue;
            // Drawn before the band, which covers all but the rim's outer 4 on each side.
            if (best) {
                // A gold rim round the band marks the best value.
                UiFactory::Panel(row, "Rim", {0, 0}, {inner + 8, rowH - 4}, Theme::GOLD,
                                 Image::Shape::RoundedRectangle, 28);
            }
            UiFactory::Panel(row, "Band", {0, 0}, {inner, rowH - 12}, Theme::PARCHMENT,
                             Image::Shape::RoundedRectangle, 24);
            CoinPile(row, {-inner / 2 + 56, 0}, ShopDialog::PileSize(items, i));
            // The amount moves up to make room for the tag. At 18 its box of 60 spans -12 to 48
            // and the tag spans -48 to -8, both inside the row's 54 above and below its centre.
            float amountY = best ? 18.0f : 2.0f;
            // Filled in step with priceTexts, one entry per pack, so the same index in both lists
            // means the same pack. The texts stay empty here for the dialog to fill.
            dialog->numRubyTexts.push_back(UiFactory::Label(
                row, "Amount", "", {-40, amountY}, {220, 60}, Theme::TEXT_BODY, Theme::INK,
                Theme::TITLE_FACE, true, engine::TextAlign::Left));
            if (best) {
                const Vec2 tag{178, 40};
                // The x is chosen so that the tag's left edge falls at -150, which is also the
                // left edge of the amount above it (-40 less half of 220).
                GameObject* mark = UiFactory::Node(row, "BestValue", {-150 + tag.x / 2, -28}, tag);
                UiFactory::Panel(mark, "Face", {0, 0}, tag, Theme::GOLD_DEEP,
                                 Image::Shape::RoundedRectangle, tag.y / 2);
                UiFactory::Label(mark, "Label", "Best value", {0, 1}, {tag.x - 12, tag.y},
                                 Theme::TEXT_MIN, Theme::ON_INK, Theme::LETTER_FACE, true)
                    ->wrap = false;
            }
            auto* buy = UiFactory::LabelButton(row, "Price", "", {inner / 2 - 95, 0}, {180, 88});
            dialog->priceTexts.push_back(
                buy->gameObject()->FindChild("Label")->GetComponent<engine::Text>());
            // Each handler captures its own copy of the number, so every button keeps its pack
            // after the loop has moved on.
            int index = static_cast<int>(i);
            buy->onClick.Add([ref, index] {
                if (ref) ref->OnBuyProduct(index);
            });
        }
        // Follows the list's length, so the video line stays 70 below the last row's slot however
        // many packs there are.
        float videoY = top - listH - 70;
        UiFactory::Label(card, "VideoNote", "Watch a video", {-inner / 2 + 150, videoY}, {300, 60},
                         Theme::TEXT_SMALL, Theme::INK_SOFT, Theme::TITLE_FACE, false,
                         engine::TextAlign::Left);
        RewardedButtonNode(card, {inner / 2 - 100, videoY});
        auto* close = UiFactory::LabelButton(card, "Close", "Close", {0, ButtonRowY(cardSize)},
                                             {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT},
                                             UiFactory::ButtonStyle::Secondary);
        // The Ref is tested once for both calls. PlayButton comes before Close so that it still
        // runs on an open dialog.
        close->onClick.Add([ref] {
            if (!ref) return;
            ref->PlayButton();
            ref->Close();
        });
        // A landscape canvas: the packs two by two, the video and Close along the foot.
        const size_t packRows = (items.size() + 1) / 2;
        // The rounding up above gives an odd last pack a row of its own: four packs make two rows
        // and a height of 600, five make three rows and 720.
        const Vec2 wide{1220, 360 + rowH * static_cast<float>(packRows)};
        const float wideTitleY = UiFactory::CardTitleY(wide);
        const float footShift = ButtonRowY(wide) - ButtonRowY(cardSize);
        // The pairs are shifts and not positions: each y is the landscape place less the portrait
        // place. The names must match those given to the nodes above.
        UiFactory::WideCard shop{wide,
                                 {{{"Reason"}, {0, wideTitleY - UiFactory::CardTitleY(cardSize)}},
                                  {{"VideoNote", "RewardedButton"}, {-290, ButtonRowY(wide) - videoY}},
                                  {{"Close"}, {300, footShift}}}};
        for (size_t i = 0; i < items.size(); ++i) {
            // Whole division puts packs 0 and 1 in row 0, and packs 2 and 3 in row 1. Even packs
            // go left and odd ones right, so pack 3 ends up on the right of the second row.
            const float row = static_cast<float>(i / 2);
            const float portraitY = top - rowH * static_cast<float>(i) - rowH / 2;
            const float wideY = wideTitleY - 167 - rowH * row;
            // Rows are centred at x 0 in portrait, so the shift of 290 either way is also the
            // column's final place.
            shop.moves.push_back({{"Pack" + std::to_string(i)},
                                  {i % 2 == 0 ? -290.0f : 290.0f, wideY - portraitY}});
        }
        UiFactory::Rearrange(dialog->gameObject(), shop);
        return dialog->gameObject();
    });
}

engine::Template ServicesSetup::RewardedVideo() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        return RewardCard<RewardedVideoDialog>(parent, "RewardedVideoDialog", "Well done",
                                               "You earned {0} coins for watching.");
    });
}

// Does by hand what RewardCard does for a plain reward, since this card also needs the run's line,
// the track and the note between its parts. The heights are counted down from the title, so a
// change to one part's height means moving those below it.
engine::Template ServicesSetup::DailyReward() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        // The run's line, the amount with its coin, the sentence, the week's track and the line
        // on forgiveness, then Claim.
        const Vec2 cardSize{Theme::DIALOG_WIDTH + 40, 840};
        auto* dialog = UiFactory::DialogCard<DailyRewardDialog>(parent, "DailyRewardDialog",
                                                                cardSize, "Daily reward");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        const float inner = cardSize.x - 2 * Theme::PADDING;
        const float titleY = UiFactory::CardTitleY(cardSize);
        dialog->runText = UiFactory::Label(card, "Run", "", {0, titleY - 84}, {inner, 48},
                                           Theme::TEXT_SMALL, Theme::GOLD_DEEP, Theme::TITLE_FACE,
                                           true);
        GameObject* row = UiFactory::Node(card, "AmountRow", {0, titleY - 176}, {inner, 100});
        Coin(row, "Coin", {-90, 0}, 84);
        dialog->amountText = UiFactory::Label(row, "Amount", "0", {50, 0}, {220, 100},
                                              Theme::TEXT_TITLE + 12, Theme::GOLD_DEEP,
                                              Theme::TITLE_FACE, false, engine::TextAlign::Left);
        CentreAmount(row);
        engine::Text* msg = Message(card, {0, titleY - 290}, inner, 100);
        msg->text = "Welcome back! Here are {0} coins for today.";
        dialog->messageText = msg;
        dialog->message = msg->gameObject();
        // A second wording beside the one already in the label, kept on the dialog so that it can
        // replace the text; it needs its own {0} for the amount.
        dialog->firstLaunchMessage = "Welcome! Here are {0} coins for today.";

        // Seven days, each a disc with its amount and a caption; today's disc has a ring.
        const float step = inner / 7;
        const float trackY = titleY - 430;
        GameObject* track = UiFactory::Node(card, "Track", {0, trackY}, {inner, 150});
        // Six steps long because it joins the centres of the first and the last disc. With an
        // inner width of 700 a step is 100, the discs are centred from -300 to 300 and the line is
        // 600. It is made first so that the discs cover it, and shares their height of 10.
        UiFactory::Panel(track, "Line", {0, 10}, {step * 6, 6}, Theme::PARCHMENT_DEEP);
        dialog->reachedColor = Theme::GOLD;
        dialog->aheadColor = Theme::PARCHMENT_DEEP;
        dialog->reachedTextColor = Theme::INK;
        dialog->aheadTextColor = Theme::INK_MUTED;
        for (int i = 0; i < 7; ++i) {
            // The half step centres a day in its own seventh of the width.
            const float x = -inner / 2 + step * (static_cast<float>(i) + 0.5f);
            GameObject* day = UiFactory::Node(track, "Day" + std::to_string(i + 1), {x, 10},
                                              {step, 150});
            // The four track lists grow together, one entry per pass, so index i means day i + 1
            // in all of them. Skipping an entry in one would shift its later days against the
            // others.
            dialog->trackDots.emplace_back(UiFactory::Panel(day, "Dot", {0, 0}, {64, 64},
                                                            Theme::PARCHMENT_DEEP,
                                                            Image::Shape::Circle));
            // At 82 across, the ring stands clear of the 64 disc. It starts hidden on every day,
            // so no day is marked until the dialog does so.
            auto* ring = UiFactory::Panel(day, "Today", {0, 0}, {82, 82}, Theme::GOLD_DEEP,
                                          Image::Shape::Ring);
            ring->ringThickness = 5;
            ring->gameObject()->SetActive(false);
            dialog->trackRings.emplace_back(ring);
            dialog->trackAmounts.emplace_back(UiFactory::Label(day, "Amount", "", {0, 2}, {64, 40},
                                                               Theme::TEXT_MIN, Theme::INK,
                                                               Theme::LETTER_FACE, true));
            auto* caption = UiFactory::Label(day, "Caption", "", {0, -62}, {step + 8, 36},
                                             Theme::TEXT_MIN, Theme::INK_SOFT);
            caption->wrap = false;
            dialog->trackDays.emplace_back(caption);
        }
        dialog->noteText = UiFactory::Label(card, "Note", "", {0, trackY - 150}, {inner, 84},
                                            Theme::TEXT_MIN, Theme::INK_SOFT);
        auto* claim = UiFactory::LabelButton(card, "Claim", "Claim", {0, ButtonRowY(cardSize)},
                                             {Theme::BUTTON_WIDTH * 0.8f, Theme::BUTTON_HEIGHT});
        engine::Ref<DailyRewardDialog> ref(dialog);
        claim->onClick.Add([ref] {
            if (ref) ref->Claim();
        });
        // A landscape canvas: the day's gift on the left, the week's track and Claim on the right.
        const Vec2 wide{1220, 600};
        // The shift that keeps a part at the same distance from the card's top edge: from 840 to
        // 600 the top falls from 420 to 300, so the parts move by (600 - 840) / 2 = -120.
        const float fromTop = (wide.y - cardSize.y) / 2;
        // The offsets again add to the portrait places. Subtracting trackY brings the track to a
        // height of 60, and the note, moved by the same amount, stays 150 below it at -90.
        UiFactory::Rearrange(
            dialog->gameObject(),
            {wide,
             {{{"Title", "Run", "AmountRow", "Message"}, {-290, fromTop}},
              {{"Track", "Note"}, {300, 60 - trackY}},
              {{"Claim"}, {300, ButtonRowY(wide) - ButtonRowY(cardSize)}}}});
        return dialog->gameObject();
    });
}

engine::Template ServicesSetup::Ok() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        const Vec2 cardSize{Theme::DIALOG_WIDTH, 460};
        // The title is empty and the message too, so the text has to be set on the label under
        // dialog->message by whoever shows the dialog.
        auto* dialog = UiFactory::DialogCard<OkDialog>(parent, "OkDialog", cardSize, "");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        dialog->message =
            Message(card, {0, 20}, cardSize.x - 2 * Theme::PADDING, 170)->gameObject();
        auto* ok = UiFactory::LabelButton(card, "Ok", "OK", {0, ButtonRowY(cardSize)},
                                          {Theme::BUTTON_WIDTH * 0.7f, Theme::BUTTON_HEIGHT});
        engine::Ref<OkDialog> ref(dialog);
        ok->onClick.Add([ref] {
            if (ref) ref->OnOkClick();
        });
        return dialog->gameObject();
    });
}

engine::Template ServicesSetup::QuitGame() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        // The final false makes "Stay" the primary button. "Quit" still calls OnYesClick and keeps
        // its place on the right.
        return QuestionCard<QuitGameDialog>(parent, "QuitGameDialog", "Quit",
                                            "Do you want to quit the game?", "Quit", "Stay", false)
            ->gameObject();
    });
}

engine::Template ServicesSetup::RateGame() {
    return engine::Template([](GameObject* parent) -> GameObject* {
        // The sentence breaks off after "on the" on purpose: the store's name is a label of its
        // own, in another colour, and completes it on the next line.
        auto* dialog = QuestionCard<RateDialog>(parent, "RateDialog", "Enjoying Velmora?",
                                                "Please rate the game on the", "Rate", "Later");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        dialog->storeName =
            UiFactory::Label(card, "StoreName", "", {0, 10}, {520, 50}, Theme::TEXT_BODY,
                             Theme::GOLD_DEEP, Theme::TITLE_FACE, true);
        dialog->browserNote =
            UiFactory::Label(card, "BrowserNote", "The page opens in your web browser.", {0, -42},
                             {520, 40}, Theme::TEXT_MIN, Theme::INK_MUTED);
        // QuestionCard puts the message at 30, where it would crowd the store's name. At 62 the
        // three lines are evenly spaced, 52 apart, at 62, 10 and -42.
        if (GameObject* msg = card->FindChild("Message")) msg->SetLocalPosition({0, 62});
        return dialog->gameObject();
    });
}
