/*
 * Declares the bonus storage screen from its scene to its flow. The context ties the scene module
 * to the controller, the controller drives one BonusStorageView, and that view owns no records but
 * gets both repositories through Init. The view holds twelve month rows, each with an active and a
 * disabled face. Choices rise as BonusLevelChoosed events from row to view to controller.
 */
#pragma once

// The bonus storage screen ("Bonus"): the months of this year up to the current one, each
// complete month with its logo, its stored bonus score out of 15 and a play button, each other
// month with the days it still misses. Play chooses the month's bonus level for the flow.

#include <array>
#include <memory>

#include "daily/daily_kit.h"
#include "daily/data/daily_repositories.h"
#include "foundation/flow/flow.h"
#include "foundation/flow/module.h"

namespace hm::daily {

// The scene is registered and loaded under this same name.
inline constexpr std::string_view BonusSceneName = "Bonus";
// The full score: the upper limit of a shown score and the divisor of its bar.
inline constexpr int BonusDifferences = 15;

// The face of a complete month. Init may be called again to show other data; the button keeps its
// one subscription from Awake.
class StorageActiveMonthView : public engine::ComponentBase<StorageActiveMonthView> {
public:
    engine::Event<BonusGameLevelData> BonusLevelChoosed;

    engine::Ref<engine::Text> _monthLabel;
    engine::Ref<engine::Text> _progressLabel;
    engine::Ref<kit::FlatPanel> _slider;
    engine::Ref<UIButton> _buttonPlay;
    engine::Ref<kit::Art> _monthIcon;
    std::string _defaultMonthIcon = "icon_trophy";

    void Init(const StorageMonthData& data, BonusStorageDataRepository* repository,
              std::string monthName);
    static std::string GetFoundLabel(int maxScore, int totalScore);

protected:
    void Awake() override;

private:
    // Empty until Init, which is how the play button knows whether there is a month to play.
    std::optional<StorageMonthData> _data;
    // Not owned; it has to stay valid as long as the button can be pressed.
    BonusStorageDataRepository* _repository = nullptr;
};

// The face of an incomplete month; it keeps no data and offers nothing to press.
class StorageDisabledMonthView : public engine::ComponentBase<StorageDisabledMonthView> {
public:
    engine::Ref<engine::Text> _monthLabel;
    engine::Ref<engine::Text> _descriptionLabel;

    void Init(const StorageMonthData& data, std::string monthName);
};

// One row. Init decides between the two faces by comparing completed with total days.
class StorageMonthView : public engine::ComponentBase<StorageMonthView> {
public:
    // One event for every month of the screen.
    static engine::Event<BonusGameLevelData>& BonusLevelChoosed();

    engine::Ref<StorageActiveMonthView> _activeView;
    engine::Ref<StorageDisabledMonthView> _disabledView;

    void Init(const StorageMonthData& data, BonusStorageDataRepository* repository);

protected:
    void Awake() override;
};

class BonusStorageView : public engine::ComponentBase<BonusStorageView, SceneObject> {
public:
    engine::Event<> HomeClicked;
    engine::Event<BonusGameLevelData> BonusLevelChoosed;

    engine::Ref<UIButton> _homeButton;
    // Indexed from 0 for January; an empty entry is skipped when the screen is filled.
    std::array<engine::Ref<StorageMonthView>, 12> monthViews;

    void Init(DailyDataRepository* days, BonusStorageDataRepository* bonuses);

protected:
    void Awake() override;
};

class BonusStorageModule : public SceneModule {
public:
    BonusStorageModule() : SceneModule(BonusSceneName) {}

    engine::Event<> AddressablesError;
};

class BonusStorageController : public BaseModuleController {
public:
    engine::Event<> HomeClicked;
    engine::Event<BonusGameLevelData> BonusLevelChoosed;

    explicit BonusStorageController(ViewRoot* root);
    engine::Task<> Init();

protected:
    void OnDispose() override;

private:
    // Not owned: it belongs to the scene and is null when the root has none.
    BonusStorageView* _view = nullptr;
    engine::Subscriptions _subscriptions;
    engine::TaskScope _tasks;
};

class BonusStorageContext : public BaseContext<BonusStorageModule, BonusStorageController> {
public:
    using BaseContext::BaseContext;
    // The controller goes first, because its subscriptions are to events of a view that lives in
    // the module's scene.
    void Dispose() override {
        if (_controller) _controller->Dispose();
        if (Module) Module->Dispose();
    }
};

void RegisterBonusStorageScene(engine::SceneManager& scenes);

}  // namespace hm::daily
