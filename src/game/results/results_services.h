#pragma once

// What the win popups ask of the rest of the game: the chest, the quests, the shop, the
// cross-promotion and the copy of the finished pictures. The program fills it in at start-up;
// until it does, each entry answers as a game without that feature would.

#include <functional>

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace hm {

class GameDataRepository;
class DailyQuestDataRepository;
class DailyQuestConfigProvider;

// The quest popup's answer.
enum class QuestAnswer { Default = 0, MainFlow = 1, DailyFlow = 2 };

struct WinPopupData {
    GameDataRepository* GameRepository = nullptr;
    DailyQuestDataRepository* QuestRepository = nullptr;
    DailyQuestConfigProvider* Provider = nullptr;
};

struct ResultsServices {
    // The chest of a finished sprint, as a single popup; completes when it has closed.
    std::function<engine::Task<>(GameDataRepository* repository, int sprintNumber)> openChest;
    std::function<engine::Task<QuestAnswer>(const WinPopupData& data)> openQuests;
    // The shop as a single popup over fresh purse and stock objects.
    std::function<engine::Task<>(GameDataRepository* repository)> openShop;
    std::function<void()> openCrossPromo;
    // A completed quest's reward waits to be claimed.
    std::function<bool()> questRewardWaiting;
    // A copy of the finished level's pictures under `parent`, every difference shown and its
    // marker pulled towards the centre by `multiplier`; none when there is no board.
    std::function<engine::Node*(engine::Node& parent, float multiplier)> copySketch;

    static ResultsServices& Current();
    static void Install(ResultsServices services);
};

}  // namespace hm
