#pragma once

// ILevelBoard is the difference board as the level's controller drives it: the pictures, the
// differences and the countdown live behind it. LevelBoard serves it with the game's board;
// the controller's rules are checked against a board whose finds a test plays directly.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "content/levels/level_data.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/base/result.h"
#include "engine/scene/object.h"

namespace hm {

class ViewRoot;
class GamePlayController;
class GamePlayView;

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

// The game's board: the board view of the level screen, run by its own GamePlayController.
class LevelBoard : public ILevelBoard {
public:
    explicit LevelBoard(GamePlayView& view);
    ~LevelBoard() override;

    engine::Task<engine::Status> LoadLevel(const LevelData& data, std::string levelInfo) override;
    int PointsCount() const override;
    void StartTimer() override;
    void StopTimer() override;
    void AddTime(Time time) override;
    void SetFreezeMode(bool state) override;
    void SetZoomInteraction(bool isInteraction) override;
    bool IsHintEnabled() const override;
    void CreateHint() override;
    void Reset() override;
    Time GetTime() const override;
    bool TimeIsOver() const override;
    Time LevelTime() const override;
    bool IsWinAnimation() const override;
    void OnDispose() override;

    GamePlayController& Controller() const { return *_controller; }

private:
    engine::Ref<GamePlayView> _view;
    std::unique_ptr<GamePlayController> _controller;
    engine::Subscriptions _relays;
};

// Makes the board that the level screen under `root` plays on; none when it has no board view.
using LevelBoardMaker = std::function<std::unique_ptr<ILevelBoard>(ViewRoot& root)>;
std::unique_ptr<ILevelBoard> MakeLevelBoard(ViewRoot& root);
// Replaces the maker for the running application (an empty one restores the game's board).
void UseLevelBoardMaker(LevelBoardMaker maker);

}  // namespace hm
