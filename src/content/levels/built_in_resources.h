#pragma once

#include "engine/assets/resources.h"

namespace hm {

// The built-in resources of the running application: those beside the program unless the
// application (or a test) installed others.
const engine::Resources& BuiltInResources();
void SetBuiltInResources(engine::Resources resources);

}  // namespace hm
