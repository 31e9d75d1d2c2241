#pragma once

// The plain rules of a main level's start: which levels are built in, how long a level lasts,
// what a miss costs and what a level is called on the level screens.

#include <chrono>
#include <string>

#include <fmt/format.h>

namespace hm {

// Below level 2 the level comes with the game.
constexpr bool IsBuiltInLevel(int level) {
    return level < 2;
}

// From level 101 on every level has two minutes, whatever the tuning says.
inline std::chrono::duration<double> LevelTimeFor(int level, int mainLevelTimerSeconds) {
    return std::chrono::seconds(level >= 101 ? 120 : mainLevelTimerSeconds);
}

inline std::chrono::duration<double> MissClickTime() {
    return std::chrono::seconds(30);
}

// The level screens put the word first ("Level 7"); the lobby's button does the opposite.
inline std::string LevelDisplayName(const std::string& levelWord, int level) {
    return fmt::format("{0} {1}", levelWord, level);
}

}  // namespace hm
