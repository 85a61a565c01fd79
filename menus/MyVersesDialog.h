#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "progress/Favourites.h"
#include "ui/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// "My verses", opened from Home: the verses kept with the preview's heart, newest first, each
// with its reference and text, a Copy button (the verse with its reference on the clipboard) and
// a Remove button. A verse the pack no longer holds shows its place and can be removed.
class MyVersesDialog : public Dialog {
  public:
    // One row as shown.
    struct Row {
        Favourites::Verse verse;
        std::string reference;
        std::string text;
        // What Copy puts on the clipboard.
        std::string share;
    };

    // The list's content node, where rows go.
    engine::Ref<engine::GameObject> content;
    // The line shown when nothing is kept.
    engine::Ref<engine::Text> emptyText;
    // Builds one row's node under the content (its children "Reference", "Text", "Copy",
    // "Remove"); set by the scene.
    engine::Template rowTemplate;
    // Width of the list.
    float width = 560;
    // The rows shown, newest first.
    std::vector<Row> rows;

    // The kept verses as rows, newest first, read from the pack.
    static std::vector<Row> ReadRows();
    // Lays the rows out afresh.
    void Refresh();
    // Copies a row's verse.
    void CopyRow(size_t index);
    // Lets a row's verse go.
    void RemoveRow(size_t index);
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's list; null when it has none.
    static MyVersesDialog* Open();

  private:
    std::vector<engine::Ref<engine::GameObject>> rowNodes_;
};
