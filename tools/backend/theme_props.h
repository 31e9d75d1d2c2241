#pragma once

// Shorthands the theme files share.

#include "theme.h"

namespace backend {

inline Prop P(char32_t emoji, double size, int kin, bool mirrors = true) {
    return {emoji, size, kin, mirrors};
}

}  // namespace backend
