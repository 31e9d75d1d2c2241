/*
 * Builds a dialog on the system layer and turns the way it closes into one optional answer. Show
 * creates the node, its texts and its buttons; a button closes it with its index, the backdrop
 * with no value. Close sets the answer and then destroys the node, while OnDestroy supplies an
 * empty answer if something else removed it, so code awaiting the answer is not left hanging.
 */
#include "platform/desktop/system_dialog.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "look/popup_layer.h"
#include "look/strings.h"

namespace hm::desktop {

using namespace std::chrono_literals;
using engine::Node;

SystemDialog& SystemDialog::Show(const SystemDialogContent& content) {
    const look::Theme& theme = look::CurrentTheme();
    Node& layer = look::SystemLayer();
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    Node& root = layer.AddChild("Dialog");
    root.Transform().Stretch();
    auto& dialog = root.AddComponent<SystemDialog>();
    dialog._title = content.title;

    // A tap beside the dialog dismisses it, as a system dialog's outside tap does.
    Node& dim = look::Backdrop(root, look::Surface::Teal);
    dim.GetComponent<engine::Image>()->SetColor(theme.palette.tealDark.WithAlpha(0.5f));
    // The handlers hold a checked reference, not a bare pointer, so a click that comes after the
    // dialog is gone does nothing.
    engine::Ref<SystemDialog> self(&dialog);
    dialog.Listen(dim.AddComponent<look::TapCatcher>().Click.Subscribe([self] {
        if (self) self->Close(std::nullopt);
    }));

    auto frame = look::PopupFrame(root, "Frame", {.closeButton = false, .width = 860});
    if (!content.title.empty())
        look::Value(frame.content, "Title", content.title, look::TextStyle::Heading);
    if (content.decorationCount > 0) {
        Node& row = look::Row(frame.content, "Decoration", theme.spacing.s);
        for (int i = 0; i < content.decorationCount; ++i) look::Icon(row, content.decoration, 110);
    }
    if (!content.message.empty())
        look::Value(frame.content, "Message", content.message, look::TextStyle::Body);
    // Answers side by side stand at one height: the main one only by its colour, so that
    // declining is as easy to reach as agreeing.
    const float height = content.buttons.size() > 1 ? theme.touch.mainButton : 0;
    for (std::size_t i = 0; i < content.buttons.size(); ++i) {
        const SystemDialogButton& entry = content.buttons[i];
        auto& button = look::Button(frame.buttons, "Button" + std::to_string(i),
                                    {.role = entry.role, .label = entry.label, .height = height});
        // The position in content.buttons is the answer: with decline first and accept second,
        // accepting gives 1. It is copied into the handler because the loop variable is gone by
        // the time of a click.
        int index = static_cast<int>(i);
        dialog.Listen(button.Click.Subscribe([self, index] {
            if (self) self->Close(index);
        }));
        dialog._buttons.emplace_back(&button);
    }
    // A small rise into place, in real time: a system dialog does not pause with the game.
    frame.panel.Transform().SetLocalScale({0.9f, 0.9f});
    // OutBack goes slightly past full size before settling at 1.
    engine::Tweens::Scale(frame.panel, 1, 0.15s)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TimeKind::Unscaled);
    return dialog;
}

// Lists the dialogs in the layer's child order. Other children are skipped, and so are dialogs
// already marked destroyed that still hang in the layer. The pointers are not owning, so they
// should not be kept beyond the dialogs' lives.
std::vector<SystemDialog*> SystemDialog::Shown() {
    std::vector<SystemDialog*> shown;
    Node& layer = look::SystemLayer();
    for (std::size_t i = 0; i < layer.ChildCount(); ++i)
        if (auto* dialog = layer.Child(i)->GetComponent<SystemDialog>();
            dialog && !dialog->GetNode().IsDestroyed())
            shown.push_back(dialog);
    return shown;
}

UIButton* SystemDialog::ButtonAt(int index) const {
    // An index outside the buttons, negative ones included, gives null.
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return nullptr;
    return _buttons[static_cast<std::size_t>(index)].Get();
}

void SystemDialog::Close(std::optional<int> answer) {
    // A second tap after the dialog has begun to close is ignored, so the first answer stands.
    if (GetNode().IsDestroyed()) return;
    // The answer must be set before Destroy: OnDestroy also tries to set one, and if it came first
    // the player's choice would be lost as no value.
    _answer.TrySetResult(answer);
    GetNode().Destroy();
}

void SystemDialog::OnDestroy() {
    _answer.TrySetResult(std::nullopt);
}

}  // namespace hm::desktop
