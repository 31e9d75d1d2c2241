#pragma once

// Devices of one player: each run of the game gets its own data folder, and all share one cloud
// folder through the desktop game services. A run is a real Runtime on a headless host; one
// device runs at a time, so "two devices" means two runs in turn. The log is captured.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/host/headless/headless_host.h"
#include "engine/io/temporary_folder.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/records/game_data_repository.h"
#include "foundation/records/storage.h"
#include "platform/desktop/desktop_game_services.h"
#include "services/cloud_save/daily_progress.h"
#include "services/cloud_save/game_save.h"
#include "services/cloud_save/play_service_manager.h"

namespace hm {

// The daily stores as the cloud save sees them, kept in memory for one device.
class FakeDailyProgress : public IDailyProgressModel {
public:
    engine::Task<DailyProgress> Current() override {
        if (unreadable) throw std::runtime_error("the daily store could not be read");
        co_return progress;
    }
    engine::Task<> Replace(DailyProgress next) override {
        progress = std::move(next);
        ++replaced;
        co_return;
    }
    DailyProgress progress;
    int replaced = 0;
    bool unreadable = false;
};

class CloudDevicesTest : public ::testing::Test {
protected:
    CloudDevicesTest() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(_logLock);
            _log.push_back(std::string(engine::LevelName(level)) + ": " + std::string(text));
        });
    }
    ~CloudDevicesTest() override {
        Stop();
        engine::Log::SetSink({});
    }

    // Starts the game on a device's data folder; `cloud` none plays a device without one.
    void Start(const engine::TemporaryFolder& device, bool withCloud = true) {
        Stop();
        runtime = std::make_unique<engine::Runtime>(
            host, engine::RuntimeOptions{.dataFolder = device.Path()});
        std::optional<std::filesystem::path> folder;
        if (withCloud) folder = cloud.Path();
        services = std::make_shared<DesktopGameServices>(folder, device.Path());
        PlayServiceManager::UsePlatform(services);
        daily = std::make_shared<FakeDailyProgress>();
        GameSave::UseDailyProgress(daily);
    }
    void Stop() {
        scope.reset();
        services.reset();
        daily.reset();
        runtime.reset();
        scope = std::make_unique<engine::TaskScope>();
    }

    void Step() {
        runtime->GetScheduler().DrainWorkers();
        host.Advance(std::chrono::milliseconds(10));
        runtime->Frame();
    }
    // Enough frames for every file hop of the services to come back.
    void Settle() {
        for (int i = 0; i < 30; ++i) Step();
    }

    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> result;
        scope->Start(Capture(std::move(task), &result));
        for (int i = 0; i < 200 && !result; ++i) Step();
        if (!result) throw std::runtime_error("the task did not finish");
        return std::move(*result);
    }
    void Await(engine::Task<> task) { Await(Done(std::move(task))); }

    GameDataRepository& Progress() { return *Await(Storage::GetRepository<GameDataRepository>()); }
    void EditProgress(const std::function<void(GameData&)>& edit) {
        auto bridge = Progress().GetUpdateBridge();
        edit(bridge.Data());
    }

    // An opted-in player's start: login, open and the read of the cloud copy.
    bool StartChecked() {
        PlayServiceManager::SetHasAcceptSaveProgress(true);
        bool checked = Await(PlayServiceManager::GameService_Check());
        Settle();
        return checked;
    }

    // What the cloud holds now, read as a third device would.
    std::optional<GameSave> CloudCopy() {
        engine::TemporaryFolder reader;
        DesktopGameServices look(cloud.Path(), reader.Path());
        if (!Await(look.Authenticate()).success) return std::nullopt;
        ISavedGamesClient& client = *look.SavedGames();
        auto opened = Await(client.Open(PlayServiceManager::SavedGameName, {}));
        if (opened.status != SavedGameStatus::Success) return std::nullopt;
        auto read = Await(client.Read(*opened.metadata));
        if (read.status != SavedGameStatus::Success || read.data.empty()) return std::nullopt;
        return GameSave::FromByteArray(read.data);
    }

    int LogCount(std::string_view line) {
        std::lock_guard guard(_logLock);
        int count = 0;
        for (const auto& each : _log)
            if (each.find(line) != std::string::npos) ++count;
        return count;
    }
    void ClearLog() {
        std::lock_guard guard(_logLock);
        _log.clear();
    }

    engine::TemporaryFolder cloud;
    engine::HeadlessHost host;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<DesktopGameServices> services;
    std::shared_ptr<FakeDailyProgress> daily;
    std::unique_ptr<engine::TaskScope> scope = std::make_unique<engine::TaskScope>();

private:
    template <typename T>
    static engine::Task<> Capture(engine::Task<T> task, std::optional<T>* result) {
        result->emplace(co_await std::move(task));
    }
    static engine::Task<bool> Done(engine::Task<> task) {
        co_await std::move(task);
        co_return true;
    }

    std::mutex _logLock;
    std::vector<std::string> _log;
};

}  // namespace hm
