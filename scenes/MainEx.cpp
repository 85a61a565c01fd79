#include "scenes/MainEx.h"

#include <optional>
#include <string>

#include "content/Const.h"
#include "content/LevelAddress.h"
#include "content/SceneNames.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "play/AdShortcut.h"
#include "play/BatchIndicator.h"
#include "play/ButtonPause.h"
#include "play/Cell.h"
#include "play/CurrencyBallance.h"
#include "play/ExtraProgress.h"
#include "play/ExtraWord.h"
#include "play/ExtraWordDialog.h"
#include "play/LineDrawer.h"
#include "play/LineWordEx.h"
#include "play/MainController.h"
#include "play/Pan.h"
#include "play/PauseDialog.h"
#include "play/PlayActions.h"
#include "play/RowsLayout.h"
#include "play/RubyFly.h"
#include "play/TextPreview.h"
#include "play/VerseEndFlourish.h"
#include "play/VerseStrip.h"
#include "play/WordRegionEx.h"
#include "progress/Prefs.h"
#include "scenes/CommonDialogs.h"
#include "scenes/GameSprites.h"
#include "scenes/HowToPlayCard.h"
#include "scenes/MenuScreen.h"
#include "scenes/PersistentBundle.h"
#include "scenes/PlayLayout.h"
#include "scenes/ServicesSetup.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "ui/Compliment.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"
#include "ui/ShapeLayout.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;

namespace {

// The theme's palette, and the three outcome tints of the preview.
constexpr Color NAVY = Theme::INK;
constexpr Color NAVY_SOFT = Theme::INK_SOFT;
constexpr Color GOLD = Theme::GOLD;
constexpr Color GOLD_LIGHT = Theme::GOLD_PALE;
constexpr Color CREAM = Theme::CARD;
constexpr Color WHITE = Theme::ON_INK;
constexpr Color GREEN = Theme::SUCCESS;
constexpr Color AMBER = Theme::GOLD_DEEP;
constexpr Color RED = Theme::ERROR;

// Sizes in canvas pixels.
// The band of the answer rows: its centre and size.
constexpr float ROWS_Y = 232;
constexpr Vec2 ROWS_AREA{620, 290};
// The verse strip's centre and size, under the top bar: as wide as the rows, so it keeps their
// inset from the page's frame and its punctuation is never cut at the view's edge.
constexpr float STRIP_Y = 442;
constexpr Vec2 STRIP_SIZE{ROWS_AREA.x, 116};
// The word preview's centre.
constexpr float PREVIEW_Y = 30;
constexpr float ONE_COLUMN_CELL = 76;
constexpr float TWO_COLUMN_CELL = 44;
constexpr float CELL_FONT = 56;
constexpr float WHEEL_FONT = 38;  // in the wheel's local units (x WHEEL_SCALE on screen)
constexpr float BUTTON = 104;
// The bonus glow and flash around the bonus button: a halo that stays inside the page frame.
constexpr float GLOW = 128;

Image* AddImage(GameObject* go, Image::Shape shape, Color color, bool raycast = false) {
    auto* image = go->AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

Text* AddText(GameObject* go, const std::string& text, float size, Color color, bool bold = true,
              engine::FontFace face = engine::FontFace::Sans) {
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->font = face;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::TextVerticalAlign::Middle;
    label->wrap = false;
    return label;
}

// A round button with a glyph and a caption under it.
engine::Button* RoundButton(const std::string& name, GameObject* parent, Vec2 pos, Color fill,
                            const std::string& glyph, Color glyphColor,
                            const std::string& caption) {
    GameObject* go = UiFactory::Node(parent, name, pos, {BUTTON, BUTTON});
    AddImage(go, Image::Shape::Circle, fill, true);
    auto* button = go->AddComponent<engine::Button>();
    // A glyph of one or two characters is set as text; a longer name is a sprite.
    if (glyph.size() > 2) {
        UiFactory::Icon(go, "Glyph", glyph, {0, 0}, 56, glyphColor);
    } else {
        AddText(UiFactory::Node(go, "Glyph", {0, 2}, {BUTTON, BUTTON}), glyph, 52, glyphColor);
    }
    if (!caption.empty()) {
        AddText(UiFactory::Node(go, "Caption", {0, -BUTTON / 2 - 22}, {200, 36}), caption, 28,
                NAVY);
    }
    return button;
}

// The letter label of the wheel, also the flying extra word.
GameObject* MakeLetter(GameObject* parent) {
    GameObject* go = UiFactory::Node(parent, "Letter", {}, {90, 90});
    AddText(go, "", WHEEL_FONT, NAVY);
    return go;
}

// One answer cell: a background, a highlight and a shine (hidden), and the letter label.
GameObject* MakeCell(GameObject* parent, float size) {
    GameObject* go = UiFactory::Node(parent, "Cell", {}, {size, size});
    auto* cell = go->AddComponent<Cell>();
    GameObject* edge = UiFactory::Node(go, "Edge", {}, {size + 4, size + 4});
    AddImage(edge, Image::Shape::RoundedRectangle, GOLD.WithAlpha(0.55f))->cornerRadius =
        size * 0.2f;
    GameObject* bg = UiFactory::Node(go, "Bg", {}, {size, size});
    AddImage(bg, Image::Shape::RoundedRectangle, CREAM)->cornerRadius = size * 0.18f;
    GameObject* highlight = UiFactory::Node(go, "Highlight", {}, {size, size});
    AddImage(highlight, Image::Shape::RoundedRectangle, GOLD_LIGHT)->cornerRadius = size * 0.18f;
    highlight->SetActive(false);
    // A found word's cells take the success fill.
    GameObject* found = UiFactory::Node(go, "Found", {}, {size, size});
    AddImage(found, Image::Shape::RoundedRectangle, Theme::SUCCESS_PALE)->cornerRadius =
        size * 0.18f;
    found->SetActive(false);
    // The current row's mark: a gold rule along the foot of each cell.
    GameObject* shine = UiFactory::Node(go, "Shine", {0, -size * 0.36f}, {size * 0.56f, 5});
    AddImage(shine, Image::Shape::RoundedRectangle, GOLD)->cornerRadius = 2.5f;
    shine->SetActive(false);
    GameObject* label = UiFactory::Node(go, "Letter", {}, {size, size});
    cell->letterText = AddText(label, "", CELL_FONT, NAVY);
    cell->bg = bg;
    cell->highlight = highlight;
    cell->found = found;
    cell->shine = shine;
    return go;
}

// The level in play, whose verse a meaning card's original words come from.
std::optional<LevelAddress> VerseInPlay() {
    const MainController* play = MainController::instance();
    if (!play) return std::nullopt;
    return LevelAddress{play->world, play->subWorld, play->level};
}

// One answer row of 7 cells, laid out centred so a row shows exactly its word's length.
GameObject* MakeRow(GameObject* parent, float cell, float spacing) {
    const float width = MainEx::CELLS_PER_ROW * cell + (MainEx::CELLS_PER_ROW - 1) * spacing;
    GameObject* go = UiFactory::Node(parent, "Row", {}, {width, cell});
    auto* row = go->AddComponent<LineWordEx>();
    // A found word's row opens its meaning card.
    engine::Ref<LineWordEx> rowRef(row);
    go->AddComponent<engine::Button>()->onClick.Add([rowRef] {
        if (rowRef && rowRef->isShown) MeaningDialog::Show(rowRef->answer, VerseInPlay());
    });
    auto* grid = go->AddComponent<engine::GridLayout>();
    grid->cellSize = {cell, cell};
    grid->spacing = {spacing, 0};
    // One line of as many columns as there are shown cells, centred in the row.
    grid->constraint = engine::GridLayout::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->alignment = engine::GridLayout::Alignment::MiddleCenter;
    for (int i = 0; i < MainEx::CELLS_PER_ROW; ++i) MakeCell(go, cell);
    go->SetActive(false);
    return go;
}

// A grid of rows; returns its rows.
std::vector<LineWordEx*> MakeGrid(GameObject* grid, int rows, int columns, float cell,
                                  float cellSpacing, Vec2 rowSpacing) {
    auto* layout = grid->AddComponent<engine::GridLayout>();
    const float rowWidth = MainEx::CELLS_PER_ROW * cell + (MainEx::CELLS_PER_ROW - 1) * cellSpacing;
    layout->cellSize = {rowWidth, cell};
    layout->spacing = rowSpacing;
    layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    layout->alignment = engine::GridLayout::Alignment::MiddleCenter;
    std::vector<LineWordEx*> out;
    for (int i = 0; i < rows; ++i) {
        out.push_back(MakeRow(grid, cell, cellSpacing)->GetComponent<LineWordEx>());
    }
    grid->SetActive(false);
    return out;
}

// A short message in a pill, hidden until asked for.
GameObject* MakeMessage(const std::string& name, GameObject* parent, const std::string& text,
                        Color fill) {
    // In the preview bubble's place: it shows once a word is judged and the bubble has gone.
    GameObject* go = UiFactory::Node(parent, name, {}, {520, 60});
    auto* pill = AddImage(go, Image::Shape::RoundedRectangle, fill);
    pill->cornerRadius = 30;
    AddText(UiFactory::Node(go, "Text", {}, {520, 60}), text, 30, WHITE);
    go->SetActive(false);
    return go;
}

// A labelled button of a dialog card that runs fn on a click.
template <typename D, typename T>
void CardButton(GameObject* card, const std::string& name, const std::string& label, Vec2 pos,
                UiFactory::ButtonStyle style, D* dialog, void (T::*fn)()) {
    auto* button = UiFactory::LabelButton(card, name, label, pos, {420, 96}, style);
    engine::Ref<D> ref(dialog);
    button->onClick.Add([ref, fn] {
        if (ref) (ref.Get()->*fn)();
    });
}

engine::Template PauseTemplate() {
    return engine::Template([](GameObject* parent) {
        auto* dialog =
            UiFactory::DialogCard<PauseDialog>(parent, "PauseDialog", {600, 736}, "Paused");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        using Style = UiFactory::ButtonStyle;
        CardButton(card, "Continue", "Continue", {0, 168}, Style::Primary, dialog,
                   &PauseDialog::OnContinueClick);
        CardButton(card, "HowToPlay", "How to play", {0, 52}, Style::Secondary, dialog,
                   &PauseDialog::OnHowToPlayClick);
        CardButton(card, "Settings", "Settings", {0, -64}, Style::Secondary, dialog,
                   &PauseDialog::OnSettingsClick);
        CardButton(card, "Menu", "Menu", {0, -180}, Style::Secondary, dialog,
                   &PauseDialog::OnMenuClick);
        CardButton(card, "Quit", "Quit", {0, -296}, Style::Secondary, dialog,
                   &PauseDialog::OnQuitClick);
        // A landscape canvas: Continue across the top, the others two by two under it.
        UiFactory::Rearrange(dialog->gameObject(),
                             {{1000, 540},
                              {{{"Continue"}, {0, -98}},
                               {{"HowToPlay"}, {-225, -98}},
                               {{"Settings"}, {225, 18}},
                               {{"Menu"}, {-225, 18}},
                               {{"Quit"}, {225, 134}}}});
        return dialog->gameObject();
    });
}

engine::Template ExtraWordTemplate() {
    return engine::Template([](GameObject* parent) {
        auto* dialog = UiFactory::DialogCard<ExtraWordDialog>(parent, "ExtraWordDialog", {600, 680},
                                                              "Bonus words");
        GameObject* card = dialog->gameObject()->FindChild("Card");
        auto* note = UiFactory::Label(
            card, "Note", "Find other words of the Bible to fill the bar and earn coins.", {0, 110},
            {520, 100}, Theme::TEXT_SMALL, Theme::INK_SOFT);
        note->wrap = true;
        UiFactory::Panel(card, "Track", {0, 10}, {440, 36}, Theme::PARCHMENT_DEEP,
                         Image::Shape::RoundedRectangle, 18);
        GameObject* bar = UiFactory::Node(card, "Bar", {-220, 10}, {440, 36});
        bar->SetPivot({0, 0.5f});
        AddImage(bar, Image::Shape::RoundedRectangle, GOLD)->cornerRadius = 18;
        dialog->extraProgress = bar->AddComponent<ExtraProgress>();
        dialog->progressText =
            UiFactory::Label(card, "Count", "", {0, -50}, {300, 50}, Theme::TEXT_BODY, Theme::INK,
                             Theme::LETTER_FACE, true);
        auto* claim = UiFactory::LabelButton(card, "Claim", "Claim coins", {0, -150}, {360, 96});
        engine::Ref<ExtraWordDialog> ref(dialog);
        claim->onClick.Add([ref] {
            if (ref) {
                ref->PlayButton();
                ref->Claim();
            }
        });
        dialog->claimButton = claim->gameObject();
        dialog->claimLabel = claim->gameObject()->FindChild("Label")->GetComponent<Text>();
        dialog->claimTr = claim->gameObject();
        // Under the claim with the pause dialog's spacing, so the claim's shadow clears it.
        CardButton(card, "Close", "Close", {0, -266}, UiFactory::ButtonStyle::Secondary, dialog,
                   &Dialog::Close);
        return dialog->gameObject();
    });
}

// A flying coin of the bonus.
GameObject* MakeCoin(GameObject* parent) {
    GameObject* go = UiFactory::Node(parent, "RubyFly", {}, {56, 56});
    AddImage(go, Image::Shape::Circle, GOLD);
    AddImage(UiFactory::Node(go, "Ring", {}, {40, 40}), Image::Shape::Ring, GOLD_LIGHT)
        ->ringThickness = 5;
    go->AddComponent<RubyFly>();
    return go;
}

// The compliment: a word of praise that pops up over the rows and fades away.
void MakeCompliment(GameObject* canvas, WordRegionEx* region) {
    GameObject* go = UiFactory::Node(canvas, "Compliment", {0, 310}, {560, 140});
    go->SetAlpha(0);
    auto* anim = go->AddComponent<engine::Animator>();
    engine::AnimState idle;
    idle.name = "Idle";
    anim->AddState(idle);
    engine::AnimState show;
    show.name = "Show";
    show.length = 0.3f;
    show.alpha = engine::AnimState::Track<float>{0, 1};
    show.scale = engine::AnimState::Track<Vec2>{{0.6f, 0.6f}, {1, 1}};
    show.ease = engine::Ease::OutBack;
    show.next = "Hold";
    anim->AddState(show);
    engine::AnimState hold;
    hold.name = "Hold";
    hold.length = 0.7f;
    hold.next = "Hide";
    anim->AddState(hold);
    engine::AnimState hide;
    hide.name = "Hide";
    hide.length = 0.3f;
    hide.alpha = engine::AnimState::Track<float>{1, 0};
    hide.next = "Idle";
    anim->AddState(hide);
    anim->SetDefaultState("Idle");
    anim->AddTriggerTransition("Idle", "show", "Show");
    anim->Play("Idle");
    auto* compliment = go->AddComponent<Compliment>();
    compliment->anim = anim;
    GameObject* holder = UiFactory::Node(go, "Picture", {}, {560, 140});
    compliment->sRenderer = holder;
    for (const char* word : {"Splendid!", "Wonderful!", "Good job!", "Great!", "Well done!",
                             "Excellent!", "Awesome!"}) {
        const std::string text = word;
        compliment->sprites.push_back(engine::Template([text](GameObject* parent) {
            GameObject* pill = UiFactory::Node(parent, "Praise", {}, {520, 110});
            AddImage(pill, Image::Shape::RoundedRectangle, Theme::INK)->cornerRadius = 55;
            AddText(UiFactory::Node(pill, "Text", {}, {500, 100}), text, 56, GOLD_LIGHT, false,
                    engine::FontFace::Serif);
            return pill;
        }));
    }
    region->compliment = compliment;
}

// The parts of the play screen its sections hand to each other.
struct Parts {
    MainController* controller = nullptr;
    GameObject* canvas = nullptr;
    AdShortcut* shortcut = nullptr;
    WordRegionEx* region = nullptr;
    ExtraWord* extra = nullptr;
    // The batch line under the verse's name (the top bar makes it, the grids use it).
    Text* batchLabel = nullptr;
    TextPreview* preview = nullptr;
    GameObject* previewNode = nullptr;
};

// Places a message of the preview (its pill, and its text inset by `inset`) on a box of the
// canvas.
void PlaceMessage(GameObject* message, const Box& box, const PlayLayout& l, Vec2 inset = {}) {
    message->SetLocalPosition(box.pos - l.preview.pos);
    message->SetSize(box.size);
    if (GameObject* text = message->FindChild("Text")) text->SetSize(box.size - inset);
}

// Lays the play screen out for the canvas's shape (PlayLayout), now and whenever it changes:
// the parts move and resize in place, so the verse in play keeps its state.
void AttachLayout(GameObject* canvas) {
    engine::Ref<GameObject> canvasRef(canvas);
    ShapeLayout::Attach(canvas, [canvasRef](Vec2 size) {
        GameObject* c = canvasRef.Get();
        if (!c) return;
        const PlayLayout l = PlayLayout::For(size);
        if (GameObject* top = c->FindChild("TopBar")) {
            ShapeLayout::Place(top, l.topBar);
            if (GameObject* pause = top->FindChild("PauseButton")) pause->SetLocalPosition(l.pause);
            if (GameObject* coins = top->FindChild("Coins")) coins->SetLocalPosition(l.coins);
            if (GameObject* name = top->FindChild("LevelName")) name->SetSize({l.nameWidth, 70});
        }
        if (GameObject* strip = c->FindChild("VerseStrip")) {
            MenuScreen::PlaceList(strip->GetComponent<engine::ScrollView>(), l.strip);
            if (auto* verse = strip->GetComponent<VerseStrip>()) verse->Relayout();
        }
        if (GameObject* grids = c->FindChild("Grids")) {
            ShapeLayout::Place(grids, l.rows);
            for (const char* name : {"OneColumn", "TwoColumns"}) {
                if (GameObject* grid = grids->FindChild(name)) grid->SetSize(l.rows.size);
            }
            if (auto* rows = grids->GetComponent<RowsLayout>()) rows->area = l.rows.size;
        }
        if (GameObject* flourish = c->FindChild("VerseEnd")) ShapeLayout::Place(flourish, l.rows);
        if (GameObject* preview = c->FindChild("Preview")) {
            preview->SetLocalPosition(l.preview.pos);
            // The messages hang from the preview, placed clear of the wheel for the shape.
            for (const char* name : {"ExistMessage", "NotWordMessage"}) {
                if (GameObject* m = preview->FindChild(name)) PlaceMessage(m, l.message, l);
            }
            if (GameObject* m = preview->FindChild("ExtraMeaningMessage")) {
                PlaceMessage(m, l.meaning, l, {40, 6});
            }
        }
        if (GameObject* compliment = c->FindChild("Compliment")) {
            compliment->SetLocalPosition(l.compliment);
        }
        if (GameObject* frame = c->FindChild("WheelFrame")) {
            frame->SetLocalPosition(l.wheel.pos);
            frame->SetLocalScale({l.wheelScale, l.wheelScale});
        }
        if (GameObject* buttons = c->FindChild("Buttons")) {
            buttons->SetSize(size);
            if (GameObject* b = buttons->FindChild("ShuffleButton")) b->SetLocalPosition(l.shuffle);
            if (GameObject* b = buttons->FindChild("HintButton")) b->SetLocalPosition(l.hint);
            if (GameObject* b = buttons->FindChild("ExtraButton")) b->SetLocalPosition(l.bonus);
        }
        if (GameObject* fly = c->FindChild("FlyLayer")) fly->SetSize(size);
        // The rows of the batch on show, the wheel's slots and its hit radius follow; a word
        // being spelled under the finger is dropped, not judged where the letters were.
        if (WordRegionEx* region = WordRegionEx::instance()) region->Refit();
        if (Pan* pan = Pan::instance()) pan->RefreshPositions();
        if (LineDrawer* drawer = LineDrawer::instance()) {
            drawer->RADIUS = MainEx::HIT_RADIUS * l.wheelScale;
            drawer->CancelPress();
        }
    });
}

// Top bar: pause, the verse's name, the coin balance, the batch line.
void BuildTopBar(Parts& p) {
    MainController* controller = p.controller;
    GameObject* canvas = p.canvas;
    // Top bar: pause, the verse's name, the coin balance.
    GameObject* top = UiFactory::Node(canvas, "TopBar", {0, 575}, {720, 110});
    auto* pause = RoundButton("PauseButton", top, {-270, -6}, NAVY, "II", WHITE, "");
    pause->gameObject()->SetSize({88, 88});
    pause->gameObject()->AddComponent<ButtonPause>()->button = pause;
    // The name's box ends short of the coin pill (and so of the pause button): a long name
    // shrinks to fit it.
    controller->levelNameText = AddText(UiFactory::Node(top, "LevelName", {0, 0}, {280, 70}), "",
                                        44, NAVY, true, engine::FontFace::Serif);
    GameObject* coins = UiFactory::Node(top, "Coins", {236, -6}, {170, 68});
    Image* pillFace = AddImage(coins, Image::Shape::RoundedRectangle, NAVY);
    pillFace->cornerRadius = 34;
    // A tap on the coins opens the shop, as on Home.
    pillFace->raycastTarget = true;
    auto* shop = coins->AddComponent<engine::Button>();
    shop->targetGraphic = pillFace;
    shop->onClick.Add([] {
        if (PlayActions::IsDialogShowing()) return;
        PlayActions::PlayButtonSound();
        PlayActions::OpenShop();
    });
    GameObject* coin = UiFactory::Node(coins, "Coin", {-56, 0}, {48, 48});
    AddImage(coin, Image::Shape::Circle, GOLD);
    AddImage(UiFactory::Node(coin, "CoinRing", {}, {36, 36}), Image::Shape::Ring, GOLD_LIGHT)
        ->ringThickness = 4;
    GameObject* balance = UiFactory::Node(coins, "Balance", {22, 0}, {110, 60});
    balance->SetTag("RubyBalance");
    AddText(balance, "", 36, WHITE);
    balance->AddComponent<CurrencyBallance>();
    // The free coins of a rewarded video, hanging under the coin pill and clear of it.
    ServicesSetup::FreeCoinsBadge(coins, {0, -62});
    // Which batch of a long verse is on screen, under the verse's name.
    p.batchLabel = AddText(UiFactory::Node(top, "Batch", {0, -44}, {300, 36}), "", Theme::TEXT_MIN,
                           Theme::GOLD_DEEP, true);
}

// The verse strip under the top bar.
void BuildVerseStrip(Parts& p) {
    GameObject* canvas = p.canvas;
    // The verse strip: the verse as it reads, its hidden words blank until found.
    {
        engine::ScrollView* view =
            MenuScreen::VerticalList(canvas, "VerseStrip", {0, STRIP_Y}, STRIP_SIZE);
        GameObject* content = view->content.Get();
        content->SetSize(STRIP_SIZE);
        auto* label = content->AddComponent<Text>();
        label->font = Theme::TITLE_FACE;
        label->color = NAVY;
        label->alignment = engine::TextAlign::Center;
        label->wrap = true;
        label->lineSpacing = 0.92f;
        auto* strip = view->gameObject()->AddComponent<VerseStrip>();
        strip->label = label;
        strip->scroll = view;
        strip->sizeFactor = Theme::TextSizeFactor(Prefs::textSize.Get());
    }
}

// The answer grids and the batch indicator.
void BuildGrids(Parts& p) {
    MainController* controller = p.controller;
    GameObject* canvas = p.canvas;
    WordRegionEx* region = p.region;
    Text* batchLabel = p.batchLabel;
    // The answer grids, in the band between the verse strip and the word preview; the cells
    // of each batch are sized to it.
    GameObject* grids = UiFactory::Node(canvas, "Grids", {0, ROWS_Y}, ROWS_AREA);
    auto* rowsLayout = grids->AddComponent<RowsLayout>();
    rowsLayout->area = ROWS_AREA;
    rowsLayout->letterScalePerPixel = LineWordEx::ONE_COLUMN_SCALE / ONE_COLUMN_CELL;
    region->rowsLayout = rowsLayout;
    GameObject* oneC = UiFactory::Node(grids, "OneColumn", {}, ROWS_AREA);
    region->lines1 = MakeGrid(oneC, MainEx::ONE_COLUMN_ROWS, 1, ONE_COLUMN_CELL, 8, {0, 18});
    GameObject* twoC = UiFactory::Node(grids, "TwoColumns", {}, ROWS_AREA);
    region->lines2 = MakeGrid(twoC, MainEx::TWO_COLUMN_ROWS, 2, TWO_COLUMN_CELL, 4, {20, 24});
    region->oneC = oneC;
    region->twoC = twoC;
    auto* batches = grids->AddComponent<BatchIndicator>();
    batches->label = batchLabel;
    batches->rows = grids;
    controller->batchIndicator = batches;
    // Over the rows: the gold sweep and burst at the end of the verse.
    GameObject* flourishNode = UiFactory::Node(canvas, "VerseEnd", {0, ROWS_Y}, ROWS_AREA);
    auto* flourish = flourishNode->AddComponent<VerseEndFlourish>();
    flourish->cellColor = GOLD;
    flourish->letterColor = NAVY;
    flourish->sparkColor = GOLD_LIGHT;
    controller->verseEnd = flourish;
}

// The preview bubble of the word being spelled, with its guide line.
void BuildPreview(Parts& p) {
    GameObject* canvas = p.canvas;
    WordRegionEx* region = p.region;
    // The preview bubble of the word being spelled.
    GameObject* previewNode = p.previewNode =
        UiFactory::Node(canvas, "Preview", {0, PREVIEW_Y}, {600, 84});
    auto* preview = p.preview = previewNode->AddComponent<TextPreview>();
    GameObject* content = UiFactory::Node(previewNode, "Content", {}, {600, 84});
    GameObject* bubble = UiFactory::Node(content, "Bubble", {}, {120, 80});
    auto* bubbleImage = AddImage(bubble, Image::Shape::RoundedRectangle, NAVY);
    bubbleImage->cornerRadius = 40;
    GameObject* previewText = UiFactory::Node(content, "Text", {}, {600, 80});
    preview->content = content;
    preview->backgroundRT = bubbleImage;
    preview->textRT = previewText;
    preview->text = AddText(previewText, "", 48, WHITE);
    preview->defaultColor = NAVY;
    preview->answerColor = GREEN;
    preview->existColor = AMBER;
    preview->wrongColor = RED;
    content->SetActive(false);
    region->textPreview = preview;
    auto* guide = AddText(UiFactory::Node(previewNode, "Guide", {}, {640, 60}),
                          "Slide across the letters to spell a word", Theme::TEXT_SMALL,
                          Theme::INK_MUTED, false, engine::FontFace::Serif);
    preview->guide = guide->gameObject();
}

// The short messages in the preview's place: already found, not a word, a new word's meaning.
void BuildMessages(Parts& p) {
    ExtraWord* extra = p.extra;
    GameObject* previewNode = p.previewNode;
    // The two messages.
    extra->existMessage = MakeMessage("ExistMessage", previewNode, "Already found", AMBER);
    extra->notWordMessage =
        MakeMessage("NotWordMessage", previewNode, "Not a word of the Bible", NAVY_SOFT);
    // A new extra word's meaning, over the same place: one line in the ink pill, cut to fit;
    // a tap opens the whole card.
    GameObject* meaning = MakeMessage("ExtraMeaningMessage", previewNode, "", NAVY);
    meaning->SetSize({640, 60});
    meaning->GetComponent<Image>()->raycastTarget = true;
    GameObject* meaningLabel = meaning->FindChild("Text");
    meaningLabel->SetSize({596, 56});
    extra->meaningText = meaningLabel->GetComponent<engine::Text>();
    extra->meaningText->fontSize = Theme::TEXT_MIN;
    extra->meaningText->bold = false;
    extra->meaningMessage = meaning;
    extra->verseInPlay = VerseInPlay;
    engine::Ref<ExtraWord> extraRef(extra);
    meaning->AddComponent<engine::Button>()->onClick.Add([extraRef] {
        if (extraRef && !extraRef->meaningWord.empty()) {
            MeaningDialog::Show(extraRef->meaningWord, VerseInPlay());
        }
    });
}

// The letter wheel with its trail and input.
void BuildWheel(Parts& p) {
    MainController* controller = p.controller;
    GameObject* canvas = p.canvas;
    // The wheel: a disc, the trail, the letters' centre. Its frame is placed and scaled for the
    // canvas's shape; the wheel inside takes each word's own scale.
    GameObject* frame =
        UiFactory::Node(canvas, "WheelFrame", {MainEx::WHEEL_X, MainEx::WHEEL_Y}, {460, 460});
    GameObject* wheel = UiFactory::Node(frame, "Wheel", {}, {460, 460});
    controller->wheel = wheel;
    AddImage(UiFactory::Node(wheel, "Rim", {}, {460, 460}), Image::Shape::Circle, GOLD_LIGHT);
    AddImage(UiFactory::Node(wheel, "Disc", {}, {440, 440}), Image::Shape::Circle, CREAM);
    GameObject* marks = UiFactory::Node(wheel, "Marks", {}, {460, 460});
    GameObject* trail = UiFactory::Node(wheel, "LineDrawer", {}, {460, 460});
    auto* line = trail->AddComponent<engine::LineRenderer>();
    line->width = 0.16f;
    line->color = GOLD.WithAlpha(0.85f);
    auto* drawer = trail->AddComponent<LineDrawer>();
    drawer->textPreview = p.preview;
    drawer->RADIUS = MainEx::HIT_RADIUS;
    GameObject* center = UiFactory::Node(wheel, "CenterPoint", {}, {10, 10});
    center->SetLocalScale(MainEx::WHEEL_SCALE);
    auto* pan = wheel->AddComponent<Pan>();
    pan->centerPoint = center;
    pan->defaultFontSize = WHEEL_FONT;
    pan->selectionRoot = marks;
    pan->selectionMark = engine::Template([](GameObject* parent) {
        GameObject* mark = UiFactory::Node(parent, "Mark", {}, {100, 100});
        AddImage(mark, Image::Shape::Circle, GOLD);
        return mark;
    });
    pan->letterColor = NAVY;
    pan->selectedLetterColor = WHITE;
    // The letters stand upright: a tilted letter is slower to read at a glance.
    pan->tiltScale = 0;
}

// Shuffle, hint (with its price) and the bonus button.
void BuildButtons(Parts& p) {
    MainController* controller = p.controller;
    GameObject* canvas = p.canvas;
    ExtraWord* extra = p.extra;
    GameObject* previewNode = p.previewNode;
    // Buttons around the wheel.
    GameObject* buttons = UiFactory::Node(canvas, "Buttons", {}, {720, 1280});
    auto* shuffle =
        RoundButton("ShuffleButton", buttons, {-272, -515}, NAVY, "shuffle", WHITE, "Shuffle");
    shuffle->onClick.Add([] {
        if (Pan* pan = Pan::Require("MainEx: the shuffle button")) pan->Shuffle();
    });
    auto* hint = RoundButton("HintButton", buttons, {272, -515}, GOLD, "?", NAVY, "Hint");
    hint->interactable = false;
    hint->onClick.Add([] {
        if (WordRegionEx* region = WordRegionEx::Require("MainEx: the hint button")) {
            region->HintClick();
        }
    });
    controller->hintButton = hint;
    // Above the button, inside the screen's edge.
    GameObject* price = UiFactory::Node(hint->gameObject(), "Price", {20, 52}, {64, 40});
    AddImage(price, Image::Shape::RoundedRectangle, NAVY)->cornerRadius = 20;
    AddImage(UiFactory::Node(price, "Coin", {-16, 0}, {22, 22}), Image::Shape::Circle, GOLD);
    controller->hintCostText = AddText(UiFactory::Node(price, "Cost", {10, 0}, {30, 36}),
                                       std::to_string(Const::HINT_COST), 28, WHITE);

    GameObject* extraButtonNode =
        UiFactory::Node(buttons, "ExtraButton", {-272, -170}, {BUTTON, BUTTON});
    // The ready glow: a pale gold halo with a gold rim, opaque so it never reads as faded.
    GameObject* glow = UiFactory::Node(extraButtonNode, "BonusGlow", {}, {GLOW, GLOW});
    AddImage(glow, Image::Shape::Circle, Theme::READY_HALO);
    AddImage(UiFactory::Node(glow, "Rim", {}, {GLOW - 4, GLOW - 4}), Image::Shape::Ring,
             Theme::READY_RIM)
        ->ringThickness = 5;
    GameObject* flash = UiFactory::Node(extraButtonNode, "Light", {}, {GLOW, GLOW});
    AddImage(flash, Image::Shape::Ring, GOLD)->ringThickness = 10;
    flash->SetActive(false);
    // The button's own image is only its hit area: its face is a child drawn over the glow
    // (a graphic on the button's node would be drawn under its children, the glow included).
    AddImage(extraButtonNode, Image::Shape::Circle, Color{0, 0, 0, 0}, true);
    Image* face = AddImage(UiFactory::Node(extraButtonNode, "Face", {}, {BUTTON, BUTTON}),
                           Image::Shape::Circle, NAVY);
    extra->buttonFace = face;
    auto* extraButton = extraButtonNode->AddComponent<engine::Button>();
    extraButton->targetGraphic = face;
    extra->buttonGlyph = UiFactory::Icon(extraButtonNode, "Glyph", "star", {0, 0}, 60, GOLD_LIGHT);
    extra->faceColor = NAVY;
    extra->glyphColor = GOLD_LIGHT;
    extra->readyFaceColor = Theme::READY_FACE;
    extra->readyGlyphColor = Theme::READY_MARK;
    AddText(UiFactory::Node(extraButtonNode, "Caption", {0, -BUTTON / 2 - 22}, {200, 36}), "Bonus",
            28, NAVY);
    GameObject* count = UiFactory::Node(extraButtonNode, "Count", {40, 40}, {72, 40});
    AddImage(count, Image::Shape::RoundedRectangle, GOLD)->cornerRadius = 20;
    extra->progressText = AddText(UiFactory::Node(count, "Text", {}, {72, 36}), "", 28, NAVY);
    extraButton->onClick.Add([] {
        PlayActions::PlayButtonSound();
        if (DialogController* dialogs = DialogController::Require("MainEx: the bonus button"))
            dialogs->ShowDialog(DialogType::ExtraWord);
    });
    glow->SetAsFirstSibling();
    extra->lightOpenEffect = glow;
    extra->lightEffect = flash;
    extra->beginPoint = previewNode;
    extra->flyColor = GREEN;
    extra->endPoint = extraButtonNode;
}

// The fly layer above everything, and the templates of what flies.
GameObject* BuildFlyLayer(Parts& p) {
    GameObject* canvas = p.canvas;
    AdShortcut* shortcut = p.shortcut;
    // The fly layer, drawn above everything else.
    GameObject* fly = UiFactory::Node(canvas, "FlyLayer", {}, {720, 1280});
    fly->AddComponent<engine::SortingGroup>()->sortingLayer = "Fly";
    shortcut->textFlyTransform = fly;
    shortcut->letter = engine::Template([](GameObject* parent) { return MakeLetter(parent); });
    shortcut->cell =
        engine::Template([](GameObject* parent) { return MakeCell(parent, ONE_COLUMN_CELL); });
    shortcut->lineWord =
        engine::Template([](GameObject* parent) { return MakeRow(parent, ONE_COLUMN_CELL, 8); });
    shortcut->rubyFly = engine::Template([](GameObject* parent) { return MakeCoin(parent); });
    return fly;
}

}  // namespace

void MainEx::Build() {
    engine::UiSystem::Install();
    if (!engine::SortingLayer::IsDefined("MyLineRenderer")) {
        engine::SortingLayer::Define("MyLineRenderer", 0);
    }
    // What flies (an extra word to the star) passes over the dialog layer and the banner.
    if (!engine::SortingLayer::IsDefined("Fly")) {
        engine::SortingLayer::Define("Fly", CommonDialogs::DIALOG_LAYER_VALUE + 10);
    }
    GameSprites::RegisterAll();

    // The controller is configured before it comes to life: its creation step counts the entry
    // under its scene name and brings in the persistent bundle.
    GameObject* controllerNode = GameObject::Create("MainController");
    controllerNode->SetActive(false);
    auto* controller = controllerNode->AddComponent<MainController>();
    controller->sceneName = SceneNames::MAIN;
    controller->donotDestroyOnLoad = PersistentBundle::Template();

    GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Background(canvas);

    // The configuration is the game's one record in the persistent bundle (ConfigHolder): a
    // record of the play screen's own would replace the shipped amounts and periods while it
    // shows and leave none at all once it is gone. The wheel's letters take WHEEL_FONT unless
    // the stored override sets a size.

    // The components the others reach through their instances.
    GameObject* logic = GameObject::Create("Play");
    auto* shortcut = logic->AddComponent<AdShortcut>();
    auto* region = logic->AddComponent<WordRegionEx>();
    auto* extra = logic->AddComponent<ExtraWord>();

    Parts p{controller, canvas, shortcut, region, extra};
    BuildTopBar(p);
    BuildVerseStrip(p);
    BuildGrids(p);
    BuildPreview(p);
    BuildMessages(p);
    BuildWheel(p);
    BuildButtons(p);
    GameObject* fly = BuildFlyLayer(p);
    MakeCompliment(canvas, region);
    AttachLayout(canvas);

    // The dialogs of the play screen, above everything but the fly layer.
    DialogController* dialogs = CommonDialogs::DialogLayer(canvas);
    dialogs->SetTemplate(DialogType::Pause, PauseTemplate());
    dialogs->SetTemplate(DialogType::HowtoPlay, HowToPlayCard::Template());
    dialogs->SetTemplate(DialogType::ExtraWord, ExtraWordTemplate());
    fly->SetAsLastSibling();

    controllerNode->SetActive(true);
}
