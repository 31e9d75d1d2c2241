/*
 * Provides the main flow with its level screen, win popup and daily promotion as plain functions,
 * so the flow needs none of their concrete types. The flow fetches them through
 * MainFlowParts::Get, which returns a mutable set kept in the runtime's state. A level screen is a
 * context wrapping the real game context; once that has initialised, its controller's events are
 * passed on to the LevelEvents the flow subscribes to. Popup answers cross over by casting between
 * enums, so the numeric values on both sides must stay equal.
 */
#include "game/flow/main_flow_parts.h"

#include "content/levels/level_data.h"
#include "daily/calendar/daily_bonus_promo_popup.h"
#include "engine/runtime/runtime.h"
#include "game/level/game_module.h"
#include "game/level/game_module_controller.h"
#include "game/results/win_popups.h"
#include "ui/views/popup_manager.h"

namespace hm {

namespace {

// The level screen of the game: a GameContext whose controller's events are relayed under the
// same names, so the flow listens to one set of events whatever screen it runs.
class MainLevelContext : public BaseContext<> {
public:
    MainLevelContext(std::shared_ptr<GameModule> module, LevelData data)
        : _inner(std::make_shared<GameContext>(std::move(module), std::move(data))) {}

    engine::Task<bool> Init() override {
        bool started = co_await _inner->Init();
        // The controller is asked for after a successful start; when the start fails nothing is
        // relayed and the caller gets false.
        if (started) Relay();
        co_return started;
    }
    void Dispose() override {
        // The relays listen to events of the inner context's controller, so they are dropped
        // before that context is disposed.
        _relays.Clear();
        _inner->Dispose();
    }
    LevelEvents& Events() { return _events; }

private:
    void Relay() {
        GameModuleController* controller = _inner->Controller();
        if (!controller) return;
        auto pass = [this](engine::Event<>& from, engine::Event<>& to) {
            // `to` is captured by reference, which holds because every target is a field of
            // `_events` in this same object.
            _relays += from.Subscribe([&to] { to.Raise(); });
        };
        pass(controller->OnPausePopupHomeClicked, _events.OnPausePopupHomeClicked);
        pass(controller->OnFreezeClicked, _events.OnFreezeClicked);
        pass(controller->OnFreezeUsed, _events.OnFreezeUsed);
        pass(controller->OnHintClicked, _events.OnHintClicked);
        pass(controller->OnHintUsed, _events.OnHintUsed);
        pass(controller->OnTryAgainUsed, _events.OnTryAgainUsed);
        pass(controller->ZoomChanged, _events.ZoomChanged);
        pass(controller->OnMissClick, _events.OnMissClick);
        pass(controller->OnLevelRestart, _events.OnLevelRestart);
        pass(controller->OnTimeIsUp, _events.OnTimeIsUp);
        pass(controller->OnPointClicked, _events.OnPointClicked);
        pass(controller->OnHomeClicked, _events.OnHomeClicked);
        // This event carries a value, so it cannot go through `pass`; the controller's whole
        // seconds become the double the flow expects.
        _relays += controller->OnLevelFinished.Subscribe(
            [this](int seconds) { _events.OnLevelFinished.Raise(static_cast<double>(seconds)); });
    }

    std::shared_ptr<GameContext> _inner;
    LevelEvents _events;
    // Declared last and so destroyed first, while the events the relays point to still exist.
    engine::Subscriptions _relays;
};

LevelScreen GameLevelScreen(std::shared_ptr<BaseModule> module, std::shared_ptr<LevelData> data) {
    auto game = std::dynamic_pointer_cast<GameModule>(module);
    // A module of another type or missing data gives an empty screen, which PlayRequest treats as
    // a failed opening.
    if (!game || !data) return {};
    auto context = std::make_shared<MainLevelContext>(std::move(game), *data);
    // The events function holds a bare pointer: it may be called only while someone still owns the
    // context.
    MainLevelContext* raw = context.get();
    return {context, [raw] { return &raw->Events(); }};
}

// The context is taken by value, so the coroutine keeps it alive while it waits.
engine::Task<LevelCompleteChoice> WinAnswer(
    std::shared_ptr<ViewManager::IContext<LevelCompleteResult>> context) {
    co_return static_cast<LevelCompleteChoice>(co_await context->WaitForResult());
}

LevelCompleteHandle OpenWinPopup(LevelCompleteData data) {
    auto context =
        PopupManager::OpenWithResult<LevelCompletePopup, WinPopupData, LevelCompleteResult>(
            {.GameRepository = data.gameRepository,
             .QuestRepository = data.questRepository,
             .Provider = data.provider});
    if (!context) return {};
    auto* opening = dynamic_cast<ViewManager::BaseContext*>(context.get());
    engine::Ref<LevelCompletePopup> popup =
        opening ? dynamic_cast<LevelCompletePopup*>(opening->View) : nullptr;
    return {[context] { return WinAnswer(context); },
            [popup](LevelCompleteChoice choice) {
                // The popup is checked at the call, since the handle can be used some time after
                // opening.
                if (popup) popup->SetResult(static_cast<LevelCompleteResult>(choice));
            }};
}

engine::Task<DailyPromoChoice> OpenDailyPromo() {
    using Promo = daily::DailyBonusPromo;
    auto context =
        PopupManager::OpenWithResult<daily::DailyBonusPromoPopup, Promo::Data, Promo::ResultType>(
            {.Type = Promo::PopupType::Info});
    if (!context) co_return DailyPromoChoice::Default;
    context->AsOverlay();
    co_return static_cast<DailyPromoChoice>(co_await context->WaitForResult());
}

struct PartsState {
    MainFlowParts parts{
        .MakeGameModule = [] { return std::make_shared<GameModule>(); },
        .MakeGameContext = &GameLevelScreen,
        .OpenLevelComplete = &OpenWinPopup,
        .OpenDailyPromo = &OpenDailyPromo,
        .RunDailyFlow = {},
    };
};

}  // namespace

MainFlowParts& MainFlowParts::Get() {
    return engine::Runtime::Get().State<PartsState>().parts;
}

}  // namespace hm
