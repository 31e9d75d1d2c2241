#pragma once

// The bridge into the platform's own user interface: platform classes found by their full name,
// as a phone's bridge finds a class of the system, and the one kind the game calls: a class
// that shows a message dialog with one button. A name that no class answers to is missing, and
// the caller then does nothing.

#include <memory>
#include <string>
#include <string_view>

namespace hm::platform {

class INativeDialogClass {
public:
    virtual ~INativeDialogClass() = default;
    // The class's static method "ShowDialog": returns at once; the dialog stays until the
    // player closes it with its one button.
    virtual void ShowDialog(const std::string& title, const std::string& message,
                            const std::string& button) = 0;
};

class NativeClasses {
public:
    static std::shared_ptr<INativeDialogClass> FindDialogClass(std::string_view name);
    static void RegisterDialogClass(std::string name, std::shared_ptr<INativeDialogClass> type);
};

}  // namespace hm::platform
