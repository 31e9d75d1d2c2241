#pragma once

// ILevelBoard is the difference board as the level's controller drives it: the pictures, the
// differences and the countdown live behind it. The game's board controller serves it; tests
// serve it with a board of their own.

#include <chrono>
#include <memory>
#include <string>

#include "content/levels/level_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/base/result.h"

namespace hm {

class ViewRoot;

class ILevelBoard {
public:
    using Time = std::chrono::milliseconds;
    virtual ~ILevelBoard() = default;

    engine::Event<> OnPointClicked;
    engine::Event<> OnMissClick;
    // The last difference was found: the countdown has stopped, the win animation begins.
    engine::Event<> OnLevelFinished;
    // The win animation of the progress strip is over.
    engine::Event<> OnProgressFinished;
    engine::Event<> OnTimeIsUp;
    engine::Event<> ZoomChanged;

    // Pictures and differences onto the board, the countdown set to the level's limit and not
    // running. Fails when the level cannot be played.
    virtual engine::Task<engine::Status> LoadLevel(const LevelData& data,
                                                   std::string levelInfo) = 0;
    virtual int PointsCount() const = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void AddTime(Time time) = 0;
    virtual void SetFreezeMode(bool state) = 0;
    virtual void SetZoomInteraction(bool isInteraction) = 0;
    virtual bool IsHintEnabled() const = 0;
    virtual void CreateHint() = 0;
    // A restart of the same level: every difference hidden, two minutes on the clock.
    virtual void Reset() = 0;
    virtual Time GetTime() const = 0;
    virtual bool TimeIsOver() const = 0;
    // The level's own limit, before additions and penalties.
    virtual Time LevelTime() const = 0;
    // The progress strip's win animation is playing.
    virtual bool IsWinAnimation() const = 0;
    virtual void OnDispose() = 0;
};

}  // namespace hm
