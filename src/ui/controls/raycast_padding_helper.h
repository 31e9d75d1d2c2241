#pragma once

// RaycastPaddingHelper marks a node whose hit area an authored screen widened; it does nothing
// by itself.

#include "engine/scene/component.h"

namespace hm {

class RaycastPaddingHelper : public engine::ComponentBase<RaycastPaddingHelper> {};

}  // namespace hm
