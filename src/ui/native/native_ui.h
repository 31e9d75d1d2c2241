#pragma once

// INativeUI is what the game asks of the system's own user interface: a message dialog with one
// button, and the store's review prompt. DummyNativeUI only logs, for a platform that has
// neither.

#include <string>

#include "engine/async/task.h"

namespace hm {

class INativeUI {
public:
    virtual ~INativeUI() = default;
    // Returns at once; the dialog closes itself when the player is done with it.
    virtual void ShowDialog(const std::string& title, const std::string& message) = 0;
    // True when the store's review flow could be asked for and was started: the store decides
    // whether a prompt shows, and the answer says nothing of a rating.
    virtual engine::Task<bool> ShowRate() = 0;
};

class DummyNativeUI : public INativeUI {
public:
    void ShowDialog(const std::string& title, const std::string& message) override;
    engine::Task<bool> ShowRate() override { co_return true; }
};

}  // namespace hm
