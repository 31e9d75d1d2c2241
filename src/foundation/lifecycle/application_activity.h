#pragma once

// Whether the application is active: focused and not paused. Kept as one flag with one change
// event, so that a pause and a focus loss arriving together raise the change once.

#include "engine/async/event.h"

namespace hm {

class ApplicationActivity {
public:
    static void Init();
    static bool Active();
    static engine::Event<bool>& ApplicationActiveChange();
};

}  // namespace hm
