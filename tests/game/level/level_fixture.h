#pragma once

// The level screen under test: the test app with the pointer events, tweens, the application
// root and back key, the popup service holding the level's popups, the scene "Game", and a
// board of the test's own whose countdown is the game's timer. The HUD and the popups are used
// through real taps; the board's finds and misses are played on the test board.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/lifecycle/settings_assets.h"
#include "foundation/records/app_data_repository.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "foundation/util/async_timer.h"
#include "game/level/game_module.h"
#include "game/level/game_scene.h"
#include "game/level/level_popups.h"
#include "game/results/win_popups.h"
#include "support/engine/test_app.h"
#include "ui/views/back_key.h"
#include "ui/views/popup_manager.h"

namespace hm::testing {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

// A board whose countdown is the game's own timer, so a countdown started twice runs twice as
// fast here too.
class TestBoard : public ILevelBoard {
public:
    explicit TestBoard(int points) : _points(points) {
        _subscriptions += _timer.OnTimeIsUp.Subscribe([this] { OnTimeIsUp.Raise(); });
    }

    engine::Task<engine::Status> LoadLevel(const LevelData& data, std::string) override {
        if (failLoad) co_return engine::Error{"the points file is missing"};
        _levelTime = std::chrono::duration_cast<Time>(data.LevelTimeData->LevelTime());
        _missTime = std::chrono::duration_cast<Time>(data.LevelTimeData->MissClickTime());
        _timer.SetTime(_levelTime);
        _found.assign(static_cast<std::size_t>(_points), false);
        co_return engine::Success();
    }
    int PointsCount() const override { return _points; }
    void StartTimer() override { _timer.StartTimer(); }
    void StopTimer() override { _timer.StopTimer(); }
    void AddTime(Time time) override { _timer.AddTime(time); }
    void SetFreezeMode(bool state) override { freezeMode = state; }
    void SetZoomInteraction(bool isInteraction) override { zoom = isInteraction; }
    bool IsHintEnabled() const override { return hint; }
    void CreateHint() override {
        if (!hint) ++hintsShown;
        hint = true;
    }
    void Reset() override {
        _found.assign(_found.size(), false);
        hint = false;
        _timer.SetTime(2min);
    }
    Time GetTime() const override { return _timer.GetTime(); }
    bool TimeIsOver() const override { return _timer.TimeIsOver(); }
    Time LevelTime() const override { return _levelTime; }
    bool IsWinAnimation() const override { return winAnimation; }
    void OnDispose() override { ++disposes; }

    // A tap on the next hidden difference; after the last one the win animation begins.
    void Find() {
        for (std::size_t i = 0; i < _found.size(); ++i) {
            if (_found[i]) continue;
            _found[i] = true;
            hint = false;
            if (i + 1 == _found.size()) {
                _timer.StopTimer();
                OnLevelFinished.Raise();
            }
            OnPointClicked.Raise();
            return;
        }
    }
    void FindAll() {
        for (int i = 0; i < _points; ++i) Find();
    }
    void PlayWinAnimation() { winAnimation = true; }
    void EndWinAnimation() {
        winAnimation = false;
        OnProgressFinished.Raise();
    }
    void Miss() {
        _timer.SubtractTime(_missTime);
        OnMissClick.Raise();
    }

    bool failLoad = false;
    bool zoom = true;
    bool freezeMode = false;
    bool hint = false;
    bool winAnimation = false;
    int hintsShown = 0;
    int disposes = 0;

private:
    int _points;
    AsyncTimer _timer{Time::zero()};
    Time _levelTime{};
    Time _missTime{};
    std::vector<bool> _found;
    engine::Subscriptions _subscriptions;
};

// A booster stock that buys with a purse of its own, as the game's stock does.
class TestStock : public ILevelBoosters {
public:
    int FreezesCount() const override { return freezes; }
    int HintsCount() const override { return hints; }
    engine::Task<bool> UseFreeze() override { co_return Use(freezes); }
    engine::Task<bool> UseHint() override { co_return Use(hints); }

    int freezes = 0;
    int hints = 0;
    int coins = 0;
    int price = 15;

private:
    bool Use(int& stock) {
        if (stock != 0) {
            --stock;
            return true;
        }
        if (coins >= price) {
            coins -= price;
            ++stock;
        }
        return false;
    }
};

// The shop as the level sees it: Buy grants a hint and answers true, Close answers false.
class TestShopPopup : public engine::ComponentBase<TestShopPopup, PopupWithResult<bool>> {
public:
    engine::Ref<UIButton> buy;
    engine::Ref<UIButton> close;
    static inline TestStock* stock = nullptr;

    void OnCreate() override {
        Listen(buy->Click.Subscribe([this] {
            if (stock) ++stock->hints;
            SetResult(true);
            Close();
        }));
        Listen(close->Click.Subscribe([this] { Close(); }));
    }
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
};

class TestFreeBoosterPopup
    : public engine::ComponentBase<TestFreeBoosterPopup, PopupWithResult<bool>> {
public:
    engine::Task<> PlayOpenAnimation() override { co_return; }
    engine::Task<> PlayCloseAnimation() override { co_return; }
};

class LevelTest : public ::testing::Test {
protected:
    LevelTest();
    ~LevelTest() override;

    struct Start {
        Ms limit = 120s;
        int points = 5;
        int freezes = 0;
        int hints = 0;
        int coins = 0;
        bool failLoad = false;
    };
    // Runs a level through a runner and steps until its start has finished (or failed).
    void StartLevel(Start start);
    void StartLevel() { StartLevel(Start{}); }
    // Starts the level and stops while its freeze button still fades in.
    void BeginLevel(Start start);

    // A node of the level screen or of a shown popup, by its path.
    engine::Node* Find(const std::string& path) const;
    bool Shown(const std::string& popup) const;
    // A real tap at the middle of the node.
    void Tap(const std::string& path);
    void Frames(int count) { app.Frames(count); }
    void Wait(engine::TestApp::Seconds time) { app.Wait(time); }
    Ms TimeLeft() const { return board->GetTime(); }
    std::vector<std::string> Events() const { return events; }
    int Count(const std::string& event) const;

    engine::TestApp app;
    engine::TaskScope scope;
    std::shared_ptr<GameModule> module = std::make_shared<GameModule>();
    std::shared_ptr<GameContext> context;
    Runner runner{nullptr};
    bool started = false;
    TestBoard* board = nullptr;
    std::shared_ptr<TestStock> stock = std::make_shared<TestStock>();
    std::vector<std::string> events;  // the level's events and the analytics, in order
    bool rewardedAnswer = false;
    int dialogs = 0;
    int shopOpenings = 0;
    int freeBoosterOffers = 0;
    bool bannerShown = false;
    bool adShowing = false;

private:
    engine::Task<bool> Rewarded() { co_return rewardedAnswer; }
    engine::Task<bool> Shop();
    engine::Task<bool> FreeBooster();
    void Listen(GameModuleController& controller);
    engine::Subscriptions _levelEvents;
};

}  // namespace hm::testing
