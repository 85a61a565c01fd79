#include "menus/ListEdgeFade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

bool ListEdgeFade::MoreAbove(float contentTop, float viewTop) {
    return contentTop > viewTop + 1;
}

namespace {
// Shows or hides a band, touching it only when that changes.
void Show(engine::GameObject* band, bool on) {
    if (band && band->activeSelf() != on) band->SetActive(on);
}
}  // namespace

void ListEdgeFade::LateUpdate() {
    if (!scroll || !scroll->content) return;
    engine::GameObject* view = scroll->gameObject();
    engine::GameObject* content = scroll->content.Get();
    const float viewHalf = view->size().y / 2;
    // The content hangs from its pivot: its top and bottom in the view's units.
    const float contentTop =
        content->localPosition().y + content->size().y * (1 - content->pivot().y);
    const float contentBottom = contentTop - content->size().y;
    Show(top.Get(), MoreAbove(contentTop, viewHalf));
    Show(bottom.Get(), MoreAbove(-contentBottom, viewHalf));
}
