#pragma once

#include <string>
#include <vector>

#include "engine/io/record_fields.h"

namespace hm {

enum class EventRewardType { Hint = 0, Freeze = 1, None = 2 };

// What an event gives at its end.
class IEventRewardData {
public:
    virtual ~IEventRewardData() = default;
    virtual EventRewardType GetRewardType() const = 0;
    virtual int GetRewardCount() const = 0;
};

// When an event is announced, starts and ends, as the configuration writes them.
class IEventDateData {
public:
    virtual ~IEventDateData() = default;
    virtual const std::string& GetPreviewTime() const = 0;
    virtual const std::string& GetStartTime() const = 0;
    virtual const std::string& GetEndTime() const = 0;
};

// Where the player stands on the ladder: the step, and the stars of that step (which is also
// the index of its next level).
class IStepSaveData {
public:
    virtual ~IStepSaveData() = default;
    virtual int GetStep() const = 0;
    virtual int GetLevel() const = 0;
    virtual void SetStep(int step) = 0;
    virtual void SetLevel(int level) = 0;
};

// One step of the ladder: its levels' file names in play order.
struct Step {
    std::vector<std::string> Levels;

    static constexpr auto Fields = engine::Fields(engine::Field("Levels", &Step::Levels));
};

// The event's configuration, Event/Config.json: read whole, times and reward included.
struct EventConfig : IEventRewardData, IEventDateData {
    std::string Id;
    std::string PreviewTime;
    std::string StartTime;
    std::string EndTime;
    EventRewardType RewardType = EventRewardType::Hint;
    int RewardCount = 0;
    std::vector<hm::Step> Step;

    EventRewardType GetRewardType() const override { return RewardType; }
    int GetRewardCount() const override { return RewardCount; }
    const std::string& GetPreviewTime() const override { return PreviewTime; }
    const std::string& GetStartTime() const override { return StartTime; }
    const std::string& GetEndTime() const override { return EndTime; }

    static constexpr auto Fields =
        engine::Fields(engine::Field("Id", &EventConfig::Id),
                       engine::Field("PreviewTime", &EventConfig::PreviewTime),
                       engine::Field("StartTime", &EventConfig::StartTime),
                       engine::Field("EndTime", &EventConfig::EndTime),
                       engine::Field("RewardType", &EventConfig::RewardType),
                       engine::Field("RewardCount", &EventConfig::RewardCount),
                       engine::Field("Step", &EventConfig::Step));
};

// The progress record, Event/Save.json, with all five members.
struct EventSaveData : IStepSaveData {
    std::string Id;
    int Step = 0;
    int Level = 0;
    bool RewardReceived = false;
    bool Notified = false;

    EventSaveData() = default;
    EventSaveData(std::string id, int step, int level, bool rewardReceived, bool notified)
        : Id(std::move(id)),
          Step(step),
          Level(level),
          RewardReceived(rewardReceived),
          Notified(notified) {}

    int GetStep() const override { return Step; }
    int GetLevel() const override { return Level; }
    void SetStep(int step) override { Step = step; }
    void SetLevel(int level) override { Level = level; }

    static constexpr auto Fields = engine::Fields(
        engine::Field("Id", &EventSaveData::Id), engine::Field("Step", &EventSaveData::Step),
        engine::Field("Level", &EventSaveData::Level),
        engine::Field("RewardReceived", &EventSaveData::RewardReceived),
        engine::Field("Notified", &EventSaveData::Notified));
};

// Input of the reward popup.
struct EventRewardData : IEventRewardData {
    EventRewardType RewardType = EventRewardType::None;
    int RewardCount = 0;
    bool RewardReceived = false;

    EventRewardType GetRewardType() const override { return RewardType; }
    int GetRewardCount() const override { return RewardCount; }
};

// Input of the level-finished popup: the step and its stars before the win.
struct LevelFinishedData {
    int Step = 0;
    int Level = 0;

    LevelFinishedData() = default;
    explicit LevelFinishedData(const IStepSaveData& save)
        : Step(save.GetStep()), Level(save.GetLevel()) {}
};

}  // namespace hm
