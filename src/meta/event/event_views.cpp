/*
 * Shows the step ladder on screen and turns taps into events. The page view holds a StepLadder as
 * its one source of truth: LoadSave and CompleteLevel change it, then Show pushes its state into
 * the step buttons, which hand their stars on to a StarController. Taps go the other way, from a
 * button's Click through its OnClick to LevelClicked. LoadSave has to come before ExportSave,
 * which writes through the record pointer kept there.
 */
#include "meta/event/event_views.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/ui/layout_rebuilder.h"
#include "foundation/lifecycle/templates.h"

namespace hm {
namespace {

constexpr engine::Color kFaint{1, 1, 1, 0.3f};

}  // namespace

// ---- StarController ----

void StarController::Show(int index, bool full) {
    if (index < 0 || index >= static_cast<int>(stars.size())) return;
    look::ArtImage* star = stars[static_cast<std::size_t>(index)].Get();
    if (!star) return;
    star->SetArt(full ? fullStar : emptyStar);
    star->SetColor(full ? engine::Color::White() : kFaint);
}

// _current is also the index of the next star to fill: with one full star, Show(1) fills the
// second and the count becomes 2. An empty reference in the list draws nothing but still counts.
bool StarController::AddStar() {
    if (_current >= static_cast<int>(stars.size())) return false;
    Show(_current, true);
    ++_current;
    return true;
}

// The count drops first here, because the last full star sits one below it.
bool StarController::RemoveStar() {
    if (_current <= 0) return false;
    --_current;
    Show(_current, false);
    return true;
}

void StarController::ClearStars() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) Show(i, false);
}

void StarController::SetAll() {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) Show(i, true);
}

void StarController::SetStars(int num) {
    ClearStars();
    // Counted again from none, so a second call shows exactly what it asks for.
    _current = 0;
    int wanted = std::clamp(num, 0, StepLadder::StarsPerStep);
    for (int i = 0; i < wanted; ++i) AddStar();
}

// ---- StepButton ----

void StepButton::Awake() {
    _image = GetComponent<look::ArtImage>();
    Listen(Click.Subscribe([this] { Clicked(); }));
    Listen(OnActivityChanged.Subscribe([this](bool active) { ActivityChanged(active); }));
    Listen(OnLockStatusChanged.Subscribe([this](bool locked) { LockChanged(locked); }));
    // No event was raised for the starting values, so both handlers are called once by hand. This
    // also catches up on lock art skipped while _image was still empty.
    ActivityChanged(isActive);
    LockChanged(isLocked);
    engine::Button::Awake();
}

void StepButton::ActivityChanged(bool active) {
    if (starController) starController->GetNode().SetActive(active);
    if (flare) flare->SetActive(active);
}

void StepButton::LockChanged(bool locked) {
    if (text) text->GetNode().SetActive(!locked);
    if (lockIcon) lockIcon->SetActive(locked);
    if (_image) _image->SetArt(locked ? lockedSprite : unlockedSprite);
}

void StepButton::Unlock() {
    if (_image) _image->SetArt(unlockedSprite);
    // Set before the event is raised, so that a listener reading the field sees the new state.
    isLocked = false;
    OnLockStatusChanged.Raise(false);
}

void StepButton::Lock() {
    if (_image) _image->SetArt(lockedSprite);
    isLocked = true;
    OnLockStatusChanged.Raise(true);
}

bool StepButton::SetActive() {
    if (isLocked) return false;
    if (!isActive) {
        // The growth is remembered because 30% of the grown size would be too much to take off: a
        // width of 100 grows to 130, and SetInactive subtracts the same 30.
        _deltaSize = Transform().SizeDelta() * 0.3f;
        Transform().SetSizeDelta(Transform().SizeDelta() + _deltaSize);
    }
    isActive = true;
    OnActivityChanged.Raise(true);
    return true;
}

void StepButton::SetInactive() {
    if (isActive) Transform().SetSizeDelta(Transform().SizeDelta() - _deltaSize);
    _deltaSize = {};
    isActive = false;
    OnActivityChanged.Raise(false);
}

void StepButton::Clicked() {
    // Taps on a locked step end here, so the page never hears of them.
    if (!isLocked) OnClick.Raise();
}

void StepButton::SetLevelNumber(int number) {
    if (text) text->SetText(std::to_string(number));
}

// ---- EventPageView ----

void EventPageView::MakeButtons(int count) {
    if (!levelsContainer || static_cast<int>(Levels.size()) == count) return;
    // Buttons are only added: with 5 made and 8 wanted, i runs from 5 to 7. If fewer are wanted,
    // the surplus ones stay and show as locked, since the ladder has no such step.
    for (int i = static_cast<int>(Levels.size()); i < count; ++i) {
        engine::Node* made = Templates::Create("Event/StepButton", *levelsContainer);
        StepButton* button = made ? made->GetComponent<StepButton>() : nullptr;
        // Stopping at the first failure keeps each index in Levels equal to its step number.
        if (!button) return;
        Levels.emplace_back(button);
        Listen(button->OnClick.Subscribe([this, i] { LevelClicked(i); }));
        button->SetLevelNumber(i + 1);
    }
}

void EventPageView::Show() {
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i) {
        StepButton* button = Levels[static_cast<std::size_t>(i)].Get();
        if (!button) continue;
        // The lock is settled before the activity, because SetActive refuses while the button is
        // still locked.
        if (_ladder.IsUnlocked(i)) {
            button->Unlock();
        } else {
            button->Lock();
        }
        if (_ladder.IsActive(i)) {
            button->SetActive();
        } else {
            button->SetInactive();
        }
        button->SetStars(_ladder.Stars(i));
    }
}

void EventPageView::LoadSave(IStepSaveData& save, int stepCount) {
    MakeButtons(stepCount);
    _ladder = StepLadder(stepCount);
    _ladder.Load(save.GetStep(), save.GetLevel());
    // Only the address is kept, so the record must outlive the view's use of it.
    _saveData = &save;
    Show();
}

bool EventPageView::CompleteLevel() {
    bool completed = _ladder.CompleteLevel();
    Show();
    // Finishing the whole ladder is told by the return value alone: no event is raised and the
    // record stays as it was until ExportSave is called.
    if (completed) return true;
    OnStepDataChanged.Raise(ExportSave());
    return false;
}

IStepSaveData& EventPageView::ExportSave() {
    _saveData->SetStep(_ladder.CurrentStep());
    _saveData->SetLevel(_ladder.Stars(_ladder.CurrentStep()));
    return *_saveData;
}

void EventPageView::FocusCurrentLevel() {
    _focusPending = !TryFocusCurrentLevel();
}

void EventPageView::LateUpdate() {
    if (_focusPending) _focusPending = !TryFocusCurrentLevel();
}

bool EventPageView::TryFocusCurrentLevel() {
    int current = _ladder.CurrentStep();
    // True means there is nothing to wait for, which also ends the retries from LateUpdate.
    if (!scroll || !levelsContainer || current >= static_cast<int>(Levels.size())) return true;
    StepButton* button = Levels[static_cast<std::size_t>(current)].Get();
    engine::Node* viewport = scroll->Viewport();
    if (!button || !viewport) return true;
    // A screen just loaded has its size from its first frame on: until then there is no view.
    float view = viewport->Transform().Size().y;
    if (view <= 0) return false;
    // The steps may have changed since the last frame's layout.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(levelsContainer->Transform());
    float height = levelsContainer->Transform().Size().y;
    if (height <= view) return true;  // every step shows
    // The step's middle in the middle of the view: its height above the foot of the steps,
    // less half the view, over the part of the steps that the view cannot show.
    float fromFoot =
        button->Transform().LocalPosition().y - levelsContainer->Transform().LocalRect().Min().y;
    // With steps 2000 high, a view of 800 and a step 1000 above the foot, this is (1000 - 400) /
    // 1200 = 0.5. A step 200 above the foot gives a negative value, clamped to 0.
    scroll->SetVerticalNormalizedPosition(
        std::clamp((fromFoot - view / 2) / (height - view), 0.f, 1.f));
    return true;
}

void EventPageView::LevelClicked(int index) {
    OnLevelClicked.Raise(index);
    // The last step of a finished ladder has three stars, so tapping it raises only the first
    // event.
    if (index == _ladder.CurrentStep() && _ladder.Stars(index) <= 2) OnActiveLevelClicked.Raise();
}

// ---- EventUIView ----

void EventUIView::Awake() {
    if (playButton) Listen(playButton->Click.Subscribe([this] { OnPlayButtonClicked.Raise(); }));
    if (homeButton) Listen(homeButton->Click.Subscribe([this] { OnHomeButtonClicked.Raise(); }));
}

}  // namespace hm
