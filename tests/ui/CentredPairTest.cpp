#include "ui/CentredPair.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

class CentredPairTest : public EngineTest {};

// A coin and its amount sit in the middle of their row for a short amount and a long one, and
// follow the text when it changes.
TEST_F(CentredPairTest, TheCoinAndItsAmountStayCentredWhateverTheAmount) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    row->SetSize({560, 100});
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    coin->SetParent(row, false);
    coin->SetSize({84, 84});
    coin->SetLocalPosition({-90, 0});
    engine::GameObject* amount = engine::GameObject::Create("Amount");
    amount->SetParent(row, false);
    amount->SetSize({220, 100});
    auto* label = amount->AddComponent<engine::Text>();
    label->fontSize = 76;
    label->alignment = engine::TextAlign::Left;
    auto* pair = row->AddComponent<CentredPair>();
    pair->picture = coin;
    pair->label = label;
    for (const std::string text : {"5", "10", "1000", "12345"}) {
        label->text = text;
        driver.Step();
        const float left = coin->localPosition().x - 42;
        const float textLeft = amount->localPosition().x - 110;
        const float right = textLeft + label->PreferredWidth();
        EXPECT_NEAR(left, -right, 1.0f) << text;
        EXPECT_NEAR(textLeft - (coin->localPosition().x + 42), CentredPair::GAP, 1e-3) << text;
    }
}

}  // namespace
