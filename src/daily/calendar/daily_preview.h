#pragma once

// The lobby's daily-challenge tile: today's date, today's completed stages as stars on a
// rising bar, and a play button that the lobby turns into a switch to the daily flow. It reads
// the day once, when it is first placed.

#include <array>
#include <optional>

#include "daily/daily_kit.h"
#include "daily/data/daily_repositories.h"
#include "engine/ui/canvas_group.h"

namespace hm::daily {

class DailyPreviewProgressBar : public engine::ComponentBase<DailyPreviewProgressBar> {
public:
    std::array<std::string, 2> spriteType{"progress_slot_empty", "icon_star"};  // 1: done
    std::vector<engine::Ref<kit::Art>> stars;
    engine::Ref<kit::FlatPanel> slider;

    // Stars turn done and never back; the bar shows the completed stages out of the day's.
    void SetUI(int stages);
};

class DailyPreview : public engine::ComponentBase<DailyPreview> {
public:
    engine::Event<> PlayButtonClicked;

    engine::Ref<engine::Text> _date;
    engine::Ref<UIButton> _playbtn;
    engine::Ref<DailyPreviewProgressBar> _dailyPreviewProgressBar;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // Reads today's stages once; later calls do nothing.
    engine::Task<> Init();
    // Fully visible at once, then it takes taps.
    engine::Task<> Show();
    engine::Task<> Hide();
    bool IsInited() const { return isInited; }

protected:
    void Awake() override;

private:
    DailyDataRepository* _repository = nullptr;
    std::optional<DailyLevelViewData> _data;
    bool isInited = false;
};

engine::Node& BuildDailyPreview(engine::Node& parent);

}  // namespace hm::daily
