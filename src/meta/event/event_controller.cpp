/*
 * Keeps the event's progress on disk and runs its screen. The constructor reads the config and the
 * save from the event's folder; StartEvent then builds module, controller and context from them
 * and subscribes to the controller's events. Progress flows back through StepDataChanged, which
 * stores and saves it at once. DisposeEventModule takes the screen down and runs before a new one
 * is built, before a level is loaded and on destruction.
 */
#include "meta/event/event_controller.h"

#include "content/download/content_names.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "ui/views/popup_manager.h"

namespace hm {
namespace {

// A file that is missing reads as none; one that is damaged is logged and reads as none too,
// so a bad download cannot stop the event's screen from opening.
template <typename T>
std::optional<T> ReadJsonFile(const std::filesystem::path& path) {
    // Tested first so that a file not downloaded yet leaves no error in the log.
    if (!engine::Exists(path)) return std::nullopt;
    auto bytes = engine::ReadFile(path);
    if (!bytes) {
        engine::Log::Error("[Event] Cannot read {}: {}", path.string(), bytes.ErrorText());
        return std::nullopt;
    }
    auto record = engine::FromJson<T>(engine::AsText(*bytes));
    if (!record) {
        engine::Log::Error("[Event] {} is not valid: {}", path.string(), record.ErrorText());
        return std::nullopt;
    }
    return std::move(*record);
}

}  // namespace

// The other paths are derived from _dataRoot, so it must be declared before them in the class:
// members are initialised in the order of declaration, not of this list.
EventController::EventController()
    : _dataRoot(engine::Runtime::Get().DataFolder() / "Event"),
      _configLocalPath(_dataRoot / "Config.json"),
      _levelsRootLocalPath(_dataRoot / "Steps"),
      _previewLocalPath(_dataRoot / "Preview"),
      _savePath(_dataRoot / "Save.json") {
    std::error_code error;
    // Making the Steps folder also makes the event folder above it, which Save writes into. With
    // an error_code a failure is logged here instead of thrown.
    std::filesystem::create_directories(_levelsRootLocalPath, error);
    if (error)
        engine::Log::Error("[Event] Cannot make {}: {}", _levelsRootLocalPath.string(),
                           error.message());
    _config = ReadJsonFile<EventConfig>(_configLocalPath);
    // With no readable save, _saveData keeps its default values.
    if (auto saved = ReadJsonFile<EventSaveData>(_savePath)) _saveData = std::move(*saved);
    // Runs as a task, so the constructor does not wait for the preview.
    _tasks.Start(LoadPreview());
}

EventController::~EventController() {
    DisposeEventModule();
}

engine::Task<> EventController::LoadPreview() {
    if (!engine::Exists(_previewLocalPath)) co_return;
    // The file is read on a worker to keep a large one from holding up the caller. The lambda
    // carries its own copy of the path. When the file is absent, unreadable or no valid bundle,
    // _preview stays empty.
    auto bytes =
        co_await engine::RunOnWorker([path = _previewLocalPath] { return engine::ReadFile(path); });
    if (!bytes) co_return;
    auto bundle = engine::Bundle::Open(std::move(*bytes));
    if (bundle) _preview.emplace(std::move(*bundle));
}

bool EventController::Save() {
    // Fields that hold their default value are written too, so the file shows the whole progress.
    auto json = engine::ToJson(_saveData, {.omitDefaults = false});
    if (!json) {
        engine::Log::Error("[Event] Cannot write the progress: {}", json.ErrorText());
        return false;
    }
    auto written = engine::WriteFileAtomically(_savePath, std::string_view(*json));
    if (!written) {
        engine::Log::Error("[Event] Cannot write {}: {}", _savePath.string(), written.ErrorText());
        return false;
    }
    return true;
}

// Gives the file of a level, or nothing when the indices or the name do not fit. If the config has
// two steps and the first has three levels, (0, 2) gives Steps/0/<name>, while (0, 3), (2, 0) and
// negative numbers give nothing.
std::optional<std::filesystem::path> EventController::GetStepLevelPath(int step, int level) const {
    if (!_config || step < 0 || step >= static_cast<int>(_config->Step.size())) return std::nullopt;
    const auto& levels = _config->Step[static_cast<std::size_t>(step)].Levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return std::nullopt;
    const std::string& name = levels[static_cast<std::size_t>(level)];
    // The name comes from the config file, so it is checked before it becomes part of a path.
    if (!IsSafeFileName(name)) {
        engine::Log::Warning("[Event] Refused the level file name {:?}", name);
        return std::nullopt;
    }
    return _levelsRootLocalPath / std::to_string(step) / name;
}

void EventController::StepDataChanged(const IStepSaveData& data) {
    int level = data.GetLevel();
    int step = data.GetStep();
    _saveData.Level = level;
    _saveData.Step = step;
    Save();
}

engine::Task<> EventController::StartEvent() {
    // Takes down a screen that is still open, with its subscriptions, before the members are
    // reused.
    DisposeEventModule();
    _module = std::make_shared<EventMainModule>(_dataRoot);
    ViewRoot* root = co_await _module->GrabResources();
    int steps = _config ? static_cast<int>(_config->Step.size()) : 0;
    _controller = std::make_shared<EventMainModuleController>(root, _saveData, steps);
    _context = std::make_shared<EventMainContext>(_module, _controller);
    // Subscribed before the context runs, so an event raised during the run is not missed. _screen
    // holds the subscriptions until DisposeEventModule clears them.
    _screen += _controller->OnPlayButtonClicked.Subscribe(
        [this](int step, int level) { PlayButtonClicked(step, level); });
    _screen += _controller->OnActiveLevelClicked.Subscribe(
        [this](int step, int level) { ActiveLevelClicked(step, level); });
    _screen += _controller->OnStepDataChanged.Subscribe(
        [this](IStepSaveData& data) { StepDataChanged(data); });
    _runner = std::make_unique<Runner>(nullptr);
    (void)co_await _runner->Run(_context);
    // The start popup opens only while the first step is current, and the saved flag keeps it from
    // opening again in later runs.
    if (!_saveData.Notified && _controller->IsCurrentStepFirst()) {
        PopupManager::Open<EventStartedPopup>();
        _saveData.Notified = true;
        Save();
    }
    _controller->FocusCurrentLevel();
}

void EventController::PlayButtonClicked(int step, int level) {
    // On the last step the play button does nothing.
    if (_controller && _controller->IsCurrentStepLast()) return;
    _tasks.Start(LoadEventLevel(step, level));
}

void EventController::ActiveLevelClicked(int step, int level) {
    _tasks.Start(LoadEventLevel(step, level));
}

engine::Task<> EventController::LoadEventLevel(int step, int level) {
    // The progress is exported first, because DisposeEventModule below drops the controller that
    // holds it.
    if (_controller) StepDataChanged(_controller->ExportStepData());
    std::optional<std::filesystem::path> path = GetStepLevelPath(step, level);
    engine::Log::Info("[Event] Level {} of step {}: {}", level, step,
                      path ? path->string() : std::string("none"));
    DisposeEventModule();
    _runner = std::make_unique<Runner>(nullptr);
    co_return;
}

// The subscriptions go first, so nothing raised while the context is disposed reaches this object.
// The context is disposed before the module and controller it was built with are let go. With no
// screen open, this does nothing.
void EventController::DisposeEventModule() {
    _screen.Clear();
    if (_context) _context->Dispose();
    _context.reset();
    _controller.reset();
    _module.reset();
}

void EventController::LevelCompleted() {
    // The lambda captures nothing and takes self as a parameter: parameters are kept in the
    // coroutine's frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    _tasks.Start([](EventController* self) -> engine::Task<> {
        co_await self->StartEvent();
        // Taken before StepDataChanged writes the new progress, so the popup tells of the level
        // just finished.
        LevelFinishedData data(self->_saveData);
        bool completed = self->_controller->CompleteLevel();
        self->StepDataChanged(self->_controller->ExportStepData());
        if (completed) {
            co_await self->ShowEventRewardPopup();
        } else {
            co_await self->ShowLevelEndPopup(data);
        }
    }(this));
}

engine::Task<> EventController::ShowLevelEndPopup(LevelFinishedData data) {
    auto popup = PopupManager::OpenWithResult<EventLevelFinishedPopup, LevelFinishedData,
                                              EventLevelFinishedResult>(data);
    // Close also stands in when no popup could be opened.
    EventLevelFinishedResult result = EventLevelFinishedResult::Close;
    if (popup) result = co_await popup->WaitForResult();
    // A level already started on the controller wins over the player's answer and only needs the
    // focus. Otherwise Continue loads the saved level, and Close leaves the screen as it is.
    if (_controller && _controller->IsNewLevelStarted()) {
        _controller->FocusCurrentLevel();
    } else if (result == EventLevelFinishedResult::Continue) {
        co_await LoadEventLevel(_saveData.Step, _saveData.Level);
    }
}

engine::Task<> EventController::ShowEventRewardPopup() {
    EventRewardData data;
    if (_config) {
        data.RewardType = _config->RewardType;
        data.RewardCount = _config->RewardCount;
    }
    // Copied before the flag is set below, so the popup sees whether the reward had been received
    // before this showing.
    data.RewardReceived = _saveData.RewardReceived;
    auto popup =
        PopupManager::OpenWithResult<EventRewardPopup, EventRewardData, EventRewardPopupResult>(
            data);
    if (popup) (void)co_await popup->WaitForResult();
    if (!_saveData.RewardReceived) _saveData.RewardReceived = true;
    Save();
}

void EventController::HomeClicked() {
    _tasks.Start(StartEvent());
}

}  // namespace hm
