/*
 * Lays gold copies of the visible, lettered cells under its own node, then runs the copies and a
 * ring of sparks on tweens with different delays. Play measures the cells into a list first,
 * builds one tile per entry while growing the bounds of the rows, then hands their centre and half
 * width to Burst. Tiles and sparks are created in that one call and start transparent, so the
 * order seen on screen comes from the delays. The burst and Praise both wait 0.36 + 0.16 = 0.52
 * seconds, the moment the last tile has finished turning.
 */
#include "play/VerseEndFlourish.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Cell.h"
#include "play/LineWordEx.h"
#include "progress/Prefs.h"
#include "ui/Compliment.h"

using engine::GameObject;
using engine::Vec2;

void VerseEndFlourish::Play(const std::vector<LineWordEx*>& rows) {
    // The latch is set before the cells are looked at, so a call that finds no visible cell still
    // uses up this component's single flourish, and Played() is then true with no tiles.
    if (played_) return;
    played_ = true;
    GameObject* root = gameObject();
    // The copies, in reading order: row by row, cell by cell.
    struct Spot {
        Cell* cell;
        Vec2 centre;
        Vec2 size;
    };
    std::vector<Spot> spots;
    for (LineWordEx* row : rows) {
        if (!row || !row->isShown || !row->gameObject()->activeInHierarchy()) continue;
        for (Cell* cell : row->cells) {
            GameObject* go = cell->gameObject();
            if (!go->activeInHierarchy() || cell->letter.empty()) continue;
            const Vec2 half = go->size() * 0.5f;
            // Points go through world space into this node's space, so a copy matches its cell
            // whatever scale the rows carry. Half the size marks a corner, and twice its distance
            // from the centre is the full size; a mirrored parent can make that negative, hence
            // the abs calls below.
            const Vec2 centre = root->InverseTransformPoint(go->TransformPoint({0, 0}));
            const Vec2 corner = root->InverseTransformPoint(go->TransformPoint(half));
            spots.push_back({cell, centre, (corner - centre) * 2.0f});
        }
    }
    if (spots.empty()) return;
    // The bounds start as a point at the first centre and grow to the cells' edges; y runs
    // upwards, so top takes the maximum and bottom the minimum.
    float left = spots.front().centre.x, right = left, top = spots.front().centre.y, bottom = top;
    const size_t last = spots.size() - 1;
    for (size_t i = 0; i < spots.size(); ++i) {
        const Spot& s = spots[i];
        left = std::min(left, s.centre.x - std::abs(s.size.x) / 2);
        right = std::max(right, s.centre.x + std::abs(s.size.x) / 2);
        top = std::max(top, s.centre.y + std::abs(s.size.y) / 2);
        bottom = std::min(bottom, s.centre.y - std::abs(s.size.y) / 2);
        const Vec2 size{std::abs(s.size.x), std::abs(s.size.y)};
        GameObject* tile = GameObject::Create("GoldCell", root);
        tile->SetLocalPosition(s.centre);
        tile->SetSize(size);
        // The tile exists while its delayed tween is still waiting; without this the later cells
        // would be gold from the start.
        tile->SetAlpha(0);
        auto* face = tile->AddComponent<engine::Image>();
        face->shape = engine::Image::Shape::RoundedRectangle;
        face->cornerRadius = size.x * 0.18f;
        face->color = cellColor;
        face->raycastTarget = false;
        if (const engine::Text* shown = s.cell->letterText.Get()) {
            GameObject* node = GameObject::Create("Letter", tile);
            node->SetSize(size);
            auto* letter = node->AddComponent<engine::Text>();
            letter->text = shown->text.empty() ? s.cell->letter : shown->text;
            letter->font = shown->font;
            letter->bold = shown->bold;
            const float cellWidth = s.cell->gameObject()->size().x;
            const float scale = cellWidth > 0 ? size.x / cellWidth : 1;
            // The copy does not hang under the cell, so the cell's scaling has to be put into the
            // font size. A cell 80 wide that measures 60 here gives 0.75; a font of 100 with a
            // letter scale of 0.5 becomes 37.5.
            letter->fontSize = shown->fontSize * scale * s.cell->originLetterScale.x;
            letter->color = letterColor;
            letter->alignment = engine::TextAlign::Center;
            letter->verticalAlignment = engine::TextVerticalAlign::Middle;
            letter->wrap = false;
        }
        tiles_.push_back(tile);
        // Each cell turns a little after the one before it, with a small pop as it lands.
        const float delay = last == 0 ? 0 : SWEEP_TIME * static_cast<float>(i) / last;
        // With ten cells last is 9, so the cell at index 3 starts after 0.36 * 3 / 9 = 0.12
        // seconds and the final one after 0.36. A lone cell has last = 0 and skips the division.
        engine::Tween::Value(tile, 0, 1, TURN_TIME,
                             [tile](float t) {
                                 tile->SetAlpha(t);
                                 // The sine is zero at both ends, so the scale peaks at 1.14
                                 // halfway and returns to 1.
                                 const float pop = 1 + 0.14f * std::sin(t * 3.14159265f);
                                 tile->SetLocalScale({pop, pop});
                             })
            .SetDelay(delay)
            .SetEase(engine::Ease::Linear);
    }
    const Vec2 centre{(left + right) / 2, (top + bottom) / 2};
    const float halfWidth = (right - left) / 2;
    Burst(centre, halfWidth);
    Invoke("Praise", SWEEP_TIME + TURN_TIME, [this] { Praise(); });
}

void VerseEndFlourish::Praise() {
    Compliment* word = praise.Get();
    if (!word || word->sprites.empty()) return;
    // Asked here rather than in Play, so a compliment that appears during the sweep also holds
    // this one back.
    if (Compliment* shown = compliment.Get(); shown && !shown->IsAvailable2Show()) return;
    // The word changes from verse to verse without a draw from the shared random generator,
    // so seeded runs deal the same words after a verse end.
    const int count = static_cast<int>(word->sprites.size());
    const int32_t finished = Prefs::versesFinished;
    // Adding count keeps the index in range for a negative counter too: with 5 pictures, 12 gives
    // 2 and -1 gives 4.
    word->ShowPicture(static_cast<int>((finished % count + count) % count));
    praised_ = true;
}

void VerseEndFlourish::Burst(Vec2 centre, float halfWidth) {
    GameObject* root = gameObject();
    for (int i = 0; i < SPARKS; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / SPARKS;
        // Every other spark is smaller and flies a little less far, so the ring does not read
        // as a wheel of spokes.
        const bool small = i % 2 == 1;
        const float size = small ? 10.0f : 16.0f;
        // For rows 400 wide the half width is 200, so large sparks travel 270 and small ones 216.
        // The direction's y is cut to 0.6, which flattens the ring into an ellipse.
        const float reach = (halfWidth + BURST_REACH) * (small ? 0.8f : 1.0f);
        const Vec2 direction{std::cos(angle), std::sin(angle) * 0.6f};
        GameObject* spark = GameObject::Create("Spark", root);
        spark->SetLocalPosition(centre);
        // Unseen until the sweep has reached the last cell.
        spark->SetAlpha(0);
        spark->SetSize({size, size});
        auto* dot = spark->AddComponent<engine::Image>();
        dot->shape = engine::Image::Shape::Circle;
        dot->color = sparkColor;
        dot->raycastTarget = false;
        engine::Tween::Value(spark, 0, 1, BURST_TIME, [spark, centre, direction, reach](float t) {
            spark->SetLocalPosition(centre + direction * (reach * t));
            // The square keeps a spark bright for most of its flight: alpha is still 0.75 at half
            // time.
            spark->SetAlpha(1 - t * t);
            const float s = 1 - 0.5f * t;
            spark->SetLocalScale({s, s});
        }).SetDelay(SWEEP_TIME + TURN_TIME);
    }
}
