#pragma once

// A dialog of the system as the desktop draws it: a popup of the kit on the system layer, above
// every screen and popup of the game, over its own dim. It answers which button closed it (or
// none, for a tap beside it or the back key) and then removes itself.

#include <optional>
#include <string>
#include <vector>

#include "engine/async/completion.h"
#include "look/kit.h"

namespace hm::desktop {

struct SystemDialogButton {
    std::string label;  // a string-table key; a caption that is no key shows as it is
    look::ButtonRole role = look::ButtonRole::Main;
};

struct SystemDialogContent {
    std::string title;  // texts as given: the caller has localised them
    std::string message;
    std::vector<SystemDialogButton> buttons;
    std::string_view decoration;  // art shown above the message, repeated `decorationCount` times
    int decorationCount = 0;
};

class SystemDialog : public engine::ComponentBase<SystemDialog> {
public:
    static SystemDialog& Show(const SystemDialogContent& content);
    // Every dialog the system layer shows now, the newest last.
    static std::vector<SystemDialog*> Shown();

    // The index of the button pressed, or none for a tap beside the dialog.
    engine::Completion<std::optional<int>> Answer() const { return _answer; }
    void Close(std::optional<int> answer);
    const std::string& TitleText() const { return _title; }
    UIButton* ButtonAt(int index) const;

protected:
    void OnDestroy() override;

private:
    engine::Completion<std::optional<int>> _answer;
    std::string _title;
    std::vector<engine::Ref<UIButton>> _buttons;
};

}  // namespace hm::desktop
