/*
 * Shows today's challenge as a tile: the date, a star for each completed stage and a bar. The tile
 * is built with empty stars and starts out invisible. Init reads today's level from the repository
 * and keeps it in _data, and Show draws from that stored value and lets taps in. A tap on the play
 * button is passed on as PlayButtonClicked.
 */
#include "daily/calendar/daily_preview.h"

#include <fmt/format.h>

#include "daily/data/daily_config.h"
#include "daily/data/daily_utils.h"

namespace hm::daily {

void DailyPreviewProgressBar::SetUI(int stages) {
    // With no completed stages nothing is redrawn, so the empty look has to come from
    // BuildDailyPreview.
    if (stages < 1) return;
    for (int i = 0; i < stages && i < static_cast<int>(stars.size()); ++i)
        if (stars[i]) stars[i]->SetArt(spriteType[1]);
    if (slider) {
        // The cast keeps the division from dropping its fraction: 2 stages of 3 fill about 0.67 of
        // the bar. A larger count than the day's stages is held at a full bar by SetFill.
        slider->SetFill(static_cast<float>(stages) / static_cast<float>(Config::LevelStages()));
    }
}

void DailyPreview::Awake() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        // Zero alpha hides the tile, but turning interaction off as well is what keeps an unseen
        // button from taking taps.
        _canvasGroup->SetInteractable(false);
    }
    if (_playbtn) Listen(_playbtn->Click.Subscribe([this] { PlayButtonClicked.Raise(); }));
}

engine::Task<> DailyPreview::Init() {
    if (isInited) co_return;
    _repository = co_await DailyDataRepository::Get();
    // Returning before isInited is set lets a later call try again when there is no repository.
    if (!_repository) co_return;
    _repository->FetchLevels();
    date::local_days today = Config::CurrentDate();
    _data = _repository->GetDailyLevel(today);
    date::year_month_day ymd{today};
    unsigned month = static_cast<unsigned>(ymd.month());
    const auto& names = Config::MonthNamesDailyPreview();
    // The subtraction is unsigned, so month 12 reads index 11, and a month without an entry in the
    // list yields an empty name instead of a read past its end.
    std::string name = month - 1 < names.size() ? DailyUtils::GetText(names[month - 1]) : "";
    if (_date) _date->SetText(fmt::format("{} {}", static_cast<unsigned>(ymd.day()), name));
    if (_dailyPreviewProgressBar) _dailyPreviewProgressBar->SetUI(_data->CompletedStages);
    isInited = true;
}

engine::Task<> DailyPreview::Show() {
    // This redraws the level Init stored and does not ask the repository again. Called before
    // Init, it still reveals the tile, without a stage count.
    if (_data && _dailyPreviewProgressBar) _dailyPreviewProgressBar->SetUI(_data->CompletedStages);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetInteractable(true);
    }
    co_return;
}

engine::Task<> DailyPreview::Hide() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetInteractable(false);
    }
    co_return;
}

engine::Node& BuildDailyPreview(engine::Node& parent) {
    using namespace kit;
    // The tile is a card of the lobby's paper, so it reads as one of the game's panels beside
    // the level button rather than a block of colour.
    engine::Node& tile = PaperPanel(parent, "DailyPreview", {460, 460}, {0, 0});
    auto& group = tile.AddComponent<engine::CanvasGroup>();
    Picture(tile, "Icon", "icon_calendar", {80, 80}, {0, 172}).SetRaycastTarget(false);
    Label(tile, "Title", DailyUtils::GetText("daily_tile_title"), 42, {400, 60}, {0, 102},
          colors::Teal);
    auto& date = Label(tile, "Date", "", 50, {400, 70}, {0, 42});
    engine::Node& bar = tile.AddChild("Stages");
    bar.Transform().Place({0.5f, 0.5f}, {360, 120}, {0, -45});
    auto& progress = bar.AddComponent<DailyPreviewProgressBar>();
    engine::Node& track = Panel(bar, "Track", colors::Ice, {340, 22}, {0, -40});
    track.GetComponent<FlatPanel>()->SetRadius(11);
    progress.slider =
        Panel(track, "Fill", colors::Gold, {340, 22}, {0, 0}).GetComponent<FlatPanel>();
    progress.slider->SetRadius(11);
    // SetUI leaves the bar alone below one stage, so this is what makes an unplayed day appear
    // empty.
    progress.slider->SetFill(0);
    for (int i = 0; i < 3; ++i) {
        Art& star = Picture(bar, "Star" + std::to_string(i), "icon_star", {70, 70},
                            {-110.f + 110.f * i, 12});
        star.SetColor(engine::Color(1, 1, 1, 1));
        progress.stars.emplace_back(&star);
    }
    // The stars were created with the finished picture and are switched to the empty slot here.
    // Should the first picture arrive late, Art::Load drops it because the name has changed.
    for (auto& star : progress.stars) star->SetArt(progress.spriteType[0]);
    UIButton& play = Button(tile, "Play", DailyUtils::GetText("text_play"), colors::Coral,
                            {360, 116}, {0, -160}, colors::Ink);
    auto& preview = tile.AddComponent<DailyPreview>();
    preview._date = &date;
    preview._playbtn = &play;
    preview._dailyPreviewProgressBar = &progress;
    preview._canvasGroup = &group;
    return tile;
}

}  // namespace hm::daily
