#pragma once

// What the main flow drives but other parts of the game build: the level screen, the win popup
// and the daily mode with its promotion. The application sets these once at
// start-up; until it does, each answers as a game without that piece would (no level screen,
// popups that answer their default at once, no daily mode), so the flow's own rules run and
// can be tested on their own. State of the running application.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "foundation/flow/module.h"

namespace hm {

class LevelData;
class GameDataRepository;
class DailyQuestDataRepository;
class DailyQuestConfigProvider;
class FlowManager;

// The level events the main flow follows, raised by the running level's controller.
struct LevelEvents {
    engine::Event<> OnPausePopupHomeClicked;
    engine::Event<> OnFreezeClicked;
    engine::Event<> OnFreezeUsed;
    engine::Event<> OnHintClicked;
    engine::Event<> OnHintUsed;
    engine::Event<> OnTryAgainUsed;
    engine::Event<> ZoomChanged;
    engine::Event<> OnMissClick;
    engine::Event<> OnLevelRestart;
    engine::Event<> OnTimeIsUp;
    engine::Event<> OnPointClicked;
    engine::Event<> OnHomeClicked;
    engine::Event<double> OnLevelFinished;  // the seconds the player used
};

// One level screen as the flow's runner shows it: the context, and the events of its
// controller once the context has initialised.
struct LevelScreen {
    std::shared_ptr<BaseContext<>> context;
    std::function<LevelEvents*()> events;
};

// The answers of the popups the main flow waits on, by their stored values.
enum class LevelCompleteChoice { Default = 0, Home = 1, Continue = 2, ExitToDailyFlow = 3 };
enum class DailyPromoChoice { Default = 0, TryIt = 1, TryAnotherTime = 2 };

// What the win popup carries on to its quest list.
struct LevelCompleteData {
    GameDataRepository* gameRepository = nullptr;
    DailyQuestDataRepository* questRepository = nullptr;
    std::shared_ptr<DailyQuestConfigProvider> provider;
};

// The open win popup: its answer, and a way to answer for it (the daily promotion does).
struct LevelCompleteHandle {
    std::function<engine::Task<LevelCompleteChoice>()> waitForResult;
    std::function<void(LevelCompleteChoice)> setResult;
};

struct MainFlowParts {
    // The level screen module, made once per flow, and a level context on it.
    std::function<std::shared_ptr<BaseModule>()> MakeGameModule;
    std::function<LevelScreen(std::shared_ptr<BaseModule> module, std::shared_ptr<LevelData>)>
        MakeGameContext;

    std::function<LevelCompleteHandle(LevelCompleteData)> OpenLevelComplete;
    // The daily explainer, as an overlay above the win popup.
    std::function<engine::Task<DailyPromoChoice>()> OpenDailyPromo;
    // Switches the flow manager to the daily mode.
    std::function<void(FlowManager&)> RunDailyFlow;

    // The parts of the running application, with the stand-ins described above where unset.
    static MainFlowParts& Get();
};

}  // namespace hm
