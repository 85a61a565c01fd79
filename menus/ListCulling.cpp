/*
 * Tests each item's box against the view's box every frame, after the updates, and sets its alpha
 * to fully shown or hidden.
 */
#include "menus/ListCulling.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

void ListCulling::LateUpdate() {
    if (!scroll || !scroll->content) return;
    engine::GameObject* view = scroll->gameObject();
    engine::GameObject* content = scroll->content.Get();
    engine::Vec2 half = view->size() * 0.5f;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* item = content->GetChild(i);
        engine::Vec2 centre = view->InverseTransformPoint(item->position());
        engine::Vec2 itemHalf = item->size() * 0.5f;
        // An item's position is taken as its centre. In a view 600 high, an item 100 high centred
        // at 340 still shows, as its lower edge is at 290; at 360 that edge is at 310 and it is
        // hidden.
        bool outside = centre.y - itemHalf.y > half.y || centre.y + itemHalf.y < -half.y ||
                       centre.x - itemHalf.x > half.x || centre.x + itemHalf.x < -half.x;
        item->SetAlpha(outside ? 0.0f : 1.0f);
    }
}
