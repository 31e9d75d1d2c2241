#include "app/popups_list.h"

namespace hm {

std::vector<ViewSource> PopupsList() {
    // The screens that have popups are not part of the game yet.
    return {};
}

}  // namespace hm
