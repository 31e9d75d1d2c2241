#pragma once

// The views of the step-ladder event's screen: the ladder with one button per step and three
// stars on each, and the play and home buttons. The ladder's rule lives in StepLadder; these
// show it and report taps.

#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/flow/view_root.h"
#include "look/art.h"
#include "meta/event/event_data.h"
#include "meta/event/step_ladder.h"
#include "ui/controls/ui_button.h"

namespace hm {

// The three stars of a step: the count of full ones, shown with the full and empty art.
class StarController : public engine::ComponentBase<StarController> {
public:
    std::vector<engine::Ref<look::ArtImage>> stars;
    // The full and empty star are one piece of art; an empty one is drawn faint.
    std::string emptyStar = "icon_star", fullStar = "icon_star";

    bool AddStar();
    bool RemoveStar();
    // Art only: the count stays.
    void ClearStars();
    void SetAll();
    // Exactly this many (limited to the stars there are), whatever was shown before.
    void SetStars(int num);
    int GetStars() const { return _current; }

private:
    void Show(int index, bool full);
    int _current = 0;
};

// One step of the ladder: locked or open, active (grown, with its stars and a flare) or not.
class StepButton : public engine::ComponentBase<StepButton, engine::Button> {
public:
    std::string lockedSprite = "round_button_pressed", unlockedSprite = "round_button_up";
    engine::Ref<StarController> starController;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Node> flare;
    // Shown on a locked step, so that a lock is not told by its colour alone.
    engine::Ref<engine::Node> lockIcon;
    bool isActive = false;
    bool isLocked = true;

    engine::Event<bool> OnActivityChanged;
    engine::Event<bool> OnLockStatusChanged;
    engine::Event<> OnClick;

    void Unlock();
    void Lock();
    // A locked step cannot be made active. The growth is applied once, however often asked.
    bool SetActive();
    void SetInactive();
    void SetLevelNumber(int number);
    bool AddStar() { return starController && starController->AddStar(); }
    bool RemoveStar() { return starController && starController->RemoveStar(); }
    int GetStars() const { return starController ? starController->GetStars() : 0; }
    void SetStars(int count) {
        if (starController) starController->SetStars(count);
    }

protected:
    void Awake() override;

private:
    void Clicked();
    void ActivityChanged(bool active);
    void LockChanged(bool locked);

    engine::Ref<look::ArtImage> _image;
    engine::Vec2 _deltaSize{};
};

// The ladder: one step button per step, the current step, and the record it shows and writes.
class EventPageView : public engine::ComponentBase<EventPageView, SceneObject> {
public:
    std::vector<engine::Ref<StepButton>> Levels;
    engine::Ref<engine::Node> levelsContainer;
    engine::Ref<engine::ScrollRect> scroll;

    engine::Event<int> OnLevelClicked;
    engine::Event<> OnActiveLevelClicked;
    engine::Event<IStepSaveData&> OnStepDataChanged;

    // Makes one button a step (from the template "Event/StepButton") and shows the record,
    // clamped into the ladder.
    void LoadSave(IStepSaveData& save, int stepCount);
    bool CompleteLevel();
    IStepSaveData& ExportSave();
    bool IsCurrentStepLast() const { return _ladder.IsCurrentStepLast(); }
    bool IsCurrentStepFirst() const { return _ladder.IsCurrentStepFirst(); }
    bool IsNewLevelStarted() const { return _ladder.IsNewLevelStarted(); }
    int GetCurrentStar() const { return _ladder.Stars(_ladder.CurrentStep()); }
    int GetCurrentLevel() const { return _ladder.CurrentStep(); }
    // Scrolls the current step to the middle of the view, at once or, on a screen that has
    // not been laid out yet, once it has.
    void FocusCurrentLevel();
    void LevelClicked(int index);

    const StepLadder& Ladder() const { return _ladder; }

protected:
    void LateUpdate() override;

private:
    void MakeButtons(int count);
    void Show();
    bool TryFocusCurrentLevel();  // false while the view has no size yet

    StepLadder _ladder;
    IStepSaveData* _saveData = nullptr;
    bool _focusPending = false;
};

// The play and home buttons of the screen.
class EventUIView : public engine::ComponentBase<EventUIView, SceneObject> {
public:
    engine::Ref<UIButton> playButton;
    engine::Ref<UIButton> homeButton;
    engine::Event<> OnPlayButtonClicked;
    engine::Event<> OnHomeButtonClicked;

protected:
    void Awake() override;
};

}  // namespace hm
