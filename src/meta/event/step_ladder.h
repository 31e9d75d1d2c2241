#pragma once

#include <vector>

namespace hm {

// The rule of the step ladder, free of any screen: steps of three stars each, one current
// step, the next one unlocked when the current one fills, and the whole ladder complete when
// the last one fills. Stored progress outside the ladder is clamped into it.
class StepLadder {
public:
    static constexpr int StarsPerStep = 3;

    explicit StepLadder(int stepCount = 0);

    // From stored progress: the step and its stars. A full step that is not the last moves
    // the player on to the next one.
    void Load(int step, int stars);
    // One more star; true when this completed the ladder.
    bool CompleteLevel();

    int StepCount() const { return static_cast<int>(_stars.size()); }
    int CurrentStep() const { return _current; }
    int Stars(int step) const;
    bool IsUnlocked(int step) const { return step >= 0 && step <= _current && step < StepCount(); }
    // The current step while the ladder is unfinished; none once it is complete.
    bool IsActive(int step) const { return step == _current && !IsComplete(); }
    bool IsComplete() const;

    bool IsCurrentStepLast() const { return IsComplete(); }
    bool IsCurrentStepFirst() const { return _current == 0 && Stars(0) == 0; }
    bool IsNewLevelStarted() const { return Stars(_current) == 0; }

private:
    std::vector<int> _stars;
    int _current = 0;
};

}  // namespace hm
