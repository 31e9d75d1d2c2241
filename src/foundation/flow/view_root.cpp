#include "foundation/flow/view_root.h"

namespace hm {

void ViewRoot::Collect() {
    _objects.clear();
    // Active views only, in hierarchy order; a later view of the same type replaces an earlier.
    for (SceneObject* view : GetNode().GetComponentsInChildren<SceneObject>(false))
        _objects[typeid(*view)] = view;
}

}  // namespace hm
