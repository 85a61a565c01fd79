#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "ui/Dialog.h"
#include "ui/DialogShow.h"
#include "ui/DialogType.h"

// The dialog manager of a scene. It makes dialogs from the templates the scene registers (one
// per DialogType), applies the show policies of DialogShow when a dialog is asked for while
// another is current, and keeps a stack of the open dialogs so that a dialog hidden under another
// comes back when the upper one closes. Dialog copies are built under the controller's own object,
// so everything drawn after it (toasts, the screen fader) stays above the dialogs.
//
// A dialog that closes while it is not the current one (possible only under OVER_CURRENT) leaves
// the stack, so it never comes back when the dialogs above it close.
class DialogController : public engine::Component, public engine::Current<DialogController> {
  public:
    // The dialog on top, the one the policies act on.
    engine::Ref<Dialog> current;
    // The dialog templates, indexed by DialogType (empty where the scene has none).
    std::array<engine::Template, DIALOG_TYPE_COUNT> baseDialogs;
    // Raised each time a dialog is shown.
    engine::Event<> onDialogsOpened;
    // Raised when the last dialog of the stack has closed.
    engine::Event<> onDialogsClosed;
    // The open dialogs, the most recent last.
    std::vector<engine::Ref<Dialog>> dialogs;

    // Registers the template of a kind of dialog (scenes and later features add theirs).
    void SetTemplate(DialogType type, engine::Template dialogTemplate);
    // True when the scene registered a template for this kind.
    bool HasTemplate(DialogType type) const;

    // Makes a dialog of this kind and shows it unless another one is showing. Returns the
    // dialog (already destroyed when it was not shown), or null when the kind has no template.
    Dialog* ShowDialog(DialogType type);
    // Makes a dialog of this kind and shows it with the given policy.
    Dialog* ShowDialog(DialogType type, DialogShow option);
    // Shows a dialog made by GetDialog with the given policy.
    void ShowDialog(Dialog* dialog, DialogShow option);
    // Shows the yes/no dialog with a title (empty: none), a message and the two actions.
    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNoListenter,
                         DialogShow option);
    // Makes an unshown copy of the template of this kind; null (with a log line) when the scene
    // has no template for it or the template builds no Dialog.
    Dialog* GetDialog(DialogType type);
    // Closes the current dialog, if any.
    void CloseCurrentDialog();
    // Closes the current dialog if it is of this kind.
    void CloseDialog(DialogType type);
    // True while a dialog is current (from its showing until its closing starts).
    bool IsDialogShowing() const;
    // True while a dialog of this kind is current.
    bool IsDialogShowing(DialogType type) const;

    // True when the scene's controller has a dialog showing (false without a controller).
    static bool AnyDialogShowing() { return instance() && instance()->IsDialogShowing(); }
    // The name of a dialog kind as the command line takes it ("Shop", "Quit", "DailyReward").
    static std::string NameOf(DialogType type);
    // The dialog kind of a name, in any letter case; the short names "Quit", "Rate" and
    // "HowToPlay" are taken too. Nothing for an unknown name.
    static std::optional<DialogType> TypeFromName(std::string_view name);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnDialogClosed(Dialog* dialog);
};
