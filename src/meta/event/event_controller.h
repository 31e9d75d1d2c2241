#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/async/task.h"
#include "foundation/flow/module.h"
#include "meta/event/event_data.h"
#include "meta/event/event_screen.h"

namespace hm {

// Drives the step-ladder event: its files under "Event" in the data folder (the configuration,
// the progress record, the level files by step, the preview and resources bundles), its screen
// and its popups. The progress record keeps all five members and is replaced atomically, so a
// restart goes on where the player was. The event runs from files already in the data folder;
// the main game's flows have no entry to it, so it is opened from the gallery. Main thread.
class EventController {
public:
    EventController();
    ~EventController();
    EventController(const EventController&) = delete;
    EventController& operator=(const EventController&) = delete;

    bool IsRewardReceived() const { return _saveData.RewardReceived; }
    const std::optional<EventConfig>& Config() const { return _config; }
    const EventSaveData& SaveData() const { return _saveData; }

    engine::Task<> StartEvent();
    // Writes the record; false, logged, when it could not be written.
    bool Save();
    engine::Task<> LoadEventLevel(int step, int level);
    void DisposeEventModule();
    // The level's file below "Event/Steps/<step>/"; none without a configuration, for a step or
    // level the ladder does not have, or for a name that would leave its folder.
    std::optional<std::filesystem::path> GetStepLevelPath(int step, int level) const;
    void StepDataChanged(const IStepSaveData& data);

    void PlayButtonClicked(int step, int level);
    void ActiveLevelClicked(int step, int level);
    void LevelCompleted();
    engine::Task<> ShowLevelEndPopup(LevelFinishedData data);
    engine::Task<> ShowEventRewardPopup();
    void HomeClicked();

    // Where the files are, and the content server's paths of the same files; the controller
    // reads only the data folder and downloads nothing itself.
    const std::filesystem::path& DataRoot() const { return _dataRoot; }
    static constexpr const char* ConfigRemotePath = "Event/Config.json";
    static constexpr const char* LevelsRootRemotePath = "Event/Android/Levels/";
    static constexpr const char* PreviewRemotePath = "Event/Android/Preview";

    EventMainModuleController* ModuleController() const { return _controller.get(); }

private:
    engine::Task<> LoadPreview();

    std::optional<EventConfig> _config;
    EventSaveData _saveData;
    std::shared_ptr<EventMainModule> _module;
    std::shared_ptr<EventMainContext> _context;
    std::shared_ptr<EventMainModuleController> _controller;
    std::optional<engine::Bundle> _preview;
    std::filesystem::path _dataRoot;
    std::filesystem::path _configLocalPath;
    std::filesystem::path _levelsRootLocalPath;
    std::filesystem::path _previewLocalPath;
    std::filesystem::path _savePath;
    engine::Subscriptions _screen;
    std::unique_ptr<Runner> _runner;
    // Declared last: the work it owns ends before the fields it uses.
    engine::TaskScope _tasks;
};

}  // namespace hm
