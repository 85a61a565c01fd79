/*
 * Builds dialogs from registered templates and keeps them in a list, newest last, with at most one
 * current. A request goes through GetDialog, which makes an unshown copy, then ShowDialog, which
 * settles what happens to the current dialog, records the new one, subscribes to its closing and
 * shows it. When a dialog closes, its event runs OnDialogClosed, which drops it from the list and,
 * if it was the current one, shows the one below or raises onDialogsClosed when none is left. A
 * kind's template must be set before that kind is asked for.
 */
#include "ui/DialogController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/YesNoDialog.h"

namespace {

std::string TypeName(DialogType type) {
    return std::to_string(static_cast<int>(type));
}

// An enum can hold other integers through a cast, so the tables are indexed by a kind only after
// this test: 0 to 29 pass, -1 and 30 do not.
bool ValidType(DialogType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < DIALOG_TYPE_COUNT;
}

// The kinds' names, in kind order.
constexpr const char* NAMES[DIALOG_TYPE_COUNT] = {
    "PromoteQuit",     "PromotePopup", "QuitGame",      "Pause",         "Settings",
    "YesNo",           "Ok",           "Shop",          "InviteFriends", "HowtoPlay",
    "ExtraWord",       "Win",          "RewardedVideo", "RateGame",      "ClassicModeInfo",
    "ChapterModeInfo", "BookModeInfo", "BibleModeInfo", "DailyReward",   "ResetRandom",
    "Meaning",         "Statistics",   "Calendar",      "Milestones",    "Milestone",
    "MyVerses",        "Credits",      "ChapterComplete", "BookComplete", "BibleComplete"};

std::string Folded(std::string_view s) {
    std::string out;
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // for a non-ASCII byte, hence the cast to unsigned char.
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string DialogController::NameOf(DialogType type) {
    return ValidType(type) ? NAMES[static_cast<int>(type)] : TypeName(type);
}

std::optional<DialogType> DialogController::TypeFromName(std::string_view name) {
    const std::string key = Folded(name);
    // The short forms match no entry of NAMES, so they are tested apart from the table. A full
    // name such as "SHOP" folds to "shop", matches entry 7 and gives DialogType::Shop.
    if (key == "quit") return DialogType::QuitGame;
    if (key == "rate") return DialogType::RateGame;
    for (int i = 0; i < DIALOG_TYPE_COUNT; ++i) {
        if (Folded(NAMES[i]) == key) return static_cast<DialogType>(i);
    }
    return std::nullopt;
}

void DialogController::Awake() {
    MakeCurrent(this);
    Dialog::ForgetBackKey();
    // The hook holds a bare this and reads current at each call, so it must not outlast the
    // controller; OnDestroy clears it.
    Dialog::topDialog = [this]() -> const Dialog* { return current.Get(); };
}

void DialogController::OnDestroy() {
    // When another controller has become the current one, the topDialog hook belongs to it and
    // must stay.
    if (instance() != this) return;
    ForgetCurrent(this);
    Dialog::topDialog = nullptr;
}

void DialogController::SetTemplate(DialogType type, engine::Template dialogTemplate) {
    if (!ValidType(type)) {
        engine::Log::Error("DialogController: no dialog kind " + TypeName(type));
        return;
    }
    baseDialogs[static_cast<int>(type)] = std::move(dialogTemplate);
}

bool DialogController::HasTemplate(DialogType type) const {
    return ValidType(type) && static_cast<bool>(baseDialogs[static_cast<int>(type)]);
}

Dialog* DialogController::GetDialog(DialogType type) {
    if (!HasTemplate(type)) {
        engine::Log::Error("DialogController: the scene has no template for dialog kind " +
                           TypeName(type));
        return nullptr;
    }
    engine::GameObject* obj = baseDialogs[static_cast<int>(type)].Instantiate(gameObject());
    if (!obj) {
        engine::Log::Error("DialogController: the template of dialog kind " + TypeName(type) +
                           " built nothing");
        return nullptr;
    }
    auto* dialog = obj->GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error("DialogController: the template of dialog kind " + TypeName(type) +
                           " has no Dialog on its root");
        // The copy was already built under the controller's object, so it is destroyed rather than
        // left there unused.
        engine::GameObject::Destroy(obj);
        return nullptr;
    }
    obj->SetLocalPosition({0, 0});
    obj->SetLocalRotation(0);
    // CloseDialog and IsDialogShowing compare this field, so the kind is stamped on each copy
    // before it is returned.
    dialog->dialogType = type;
    return dialog;
}

Dialog* DialogController::ShowDialog(DialogType type) {
    return ShowDialog(type, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

Dialog* DialogController::ShowDialog(DialogType type, DialogShow option) {
    Dialog* dialog = GetDialog(type);
    if (dialog) ShowDialog(dialog, option);
    return dialog;
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog) return;
    // Showing the current dialog again skips the policy; otherwise it could destroy, close or hide
    // itself.
    if (Dialog* cur = current.Get(); cur && cur != dialog) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                engine::GameObject::Destroy(dialog->gameObject());
                return;
            case DialogShow::REPLACE_CURRENT:
                cur->Close();
                break;
            case DialogShow::STACK:
                cur->Hide();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    current = dialog;
    if (option != DialogShow::SHOW_PREVIOUS) {
        bool inStack = std::any_of(dialogs.begin(), dialogs.end(),
                                   [dialog](const auto& d) { return d.Get() == dialog; });
        // A dialog already listed has its handler; a second one would run OnDialogClosed twice for
        // one closing.
        if (!inStack) {
            engine::Ref<DialogController> self(this);
            dialog->onDialogClosed.Add([self](Dialog* d) {
                if (self) self->OnDialogClosed(d);
            });
            dialogs.emplace_back(dialog);
        }
    }
    dialog->Show();
    onDialogsOpened.Invoke();
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    Dialog* dialog = GetDialog(DialogType::YesNo);
    if (!dialog) return;
    auto* yesNo = dynamic_cast<YesNoDialog*>(dialog);
    if (!yesNo) {
        engine::Log::Error("DialogController: the YesNo template does not build a YesNoDialog");
        engine::GameObject::Destroy(dialog->gameObject());
        return;
    }
    yesNo->SetTitleText(title);
    yesNo->SetMessageText(content);
    yesNo->onYesClick = std::move(onYesListener);
    yesNo->onNoClick = std::move(onNoListenter);
    ShowDialog(yesNo, option);
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* cur = current.Get()) cur->Close();
}

void DialogController::CloseDialog(DialogType type) {
    Dialog* cur = current.Get();
    // Only the current dialog is compared: one of this kind lower in the list stays open.
    if (cur && cur->dialogType == type) cur->Close();
}

bool DialogController::IsDialogShowing() const {
    return current.Get() != nullptr;
}

bool DialogController::IsDialogShowing(DialogType type) const {
    Dialog* cur = current.Get();
    return cur && cur->dialogType == type;
}

void DialogController::OnDialogClosed(Dialog* dialog) {
    if (dialog != current.Get()) {
        // A dialog closing beneath the current one leaves the stack for good.
        std::erase_if(dialogs, [dialog](const auto& d) { return !d || d.Get() == dialog; });
        if (dialogs.empty() && !current) onDialogsClosed.Invoke();
        return;
    }
    // Cleared first so that the ShowDialog call below finds no current dialog and applies no
    // policy. With A and B listed and B closing, the list shrinks to A, and A becomes current
    // again without being added or subscribed a second time.
    current = nullptr;
    // The closing dialog is the top of the stack; it leaves it.
    std::erase_if(dialogs, [dialog](const auto& d) { return !d || d.Get() == dialog; });
    if (dialogs.empty()) {
        onDialogsClosed.Invoke();
    } else {
        ShowDialog(dialogs.back().Get(), DialogShow::SHOW_PREVIOUS);
    }
}
