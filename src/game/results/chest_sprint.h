#pragma once

// The chest-sprint rule: the main levels are cut into consecutive sprints, each longer than the
// one before by the multiplier, and a chest falls at every sprint's last level. A sprint
// (start, end] holds the levels start + 1 to end.

namespace hm {

struct ChestSprint {
    int start = 0;
    int end = 0;
    int number = 1;  // from 1

    int Length() const { return end - start; }
    // 1 for the sprint's first level, Length() for its last.
    int Progress(int level) const { return level - start; }
    bool IsChest(int level) const { return Progress(level) == Length(); }
};

// The sprint that holds `level`. Each new end is the previous end plus the previous sprint's
// length times the multiplier, worked in single precision and taken to the nearest integer,
// halves away from zero. A sprint is never shorter than one level, whatever the settings.
ChestSprint GetCurrentChestInterval(int level, int baseInterval, float multiplier);

}  // namespace hm
