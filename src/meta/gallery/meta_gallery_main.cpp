// A development program that shows one popup of the meta features in a real window, as the game
// opens it over a screen, for looking at its layout at any window size.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/async/task_utils.h"
#include "engine/io/file_system.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/records/storage.h"
#include "look/gallery/gallery_window.h"
#include "look/kit.h"
#include "look/popup_layer.h"
#include "meta/chest/chest_popup.h"
#include "meta/event/event_controller.h"
#include "meta/event/event_layout.h"
#include "meta/meta_popups.h"
#include "meta/quests/daily_quest_handler.h"
#include "meta/quests/daily_quest_notification_popup.h"
#include "meta/quests/daily_quest_popup.h"
#include "meta/settings/cross_promo_popup.h"
#include "meta/settings/old_settings_popup.h"
#include "meta/shop/free_booster_popup.h"
#include "meta/shop/shop_popup.h"
#include "services/consent/consent_popups.h"
#include "ui/views/back_key.h"
#include "ui/views/popup_manager.h"

namespace {

using namespace hm;
using namespace hm::look;
using engine::Node;

// A screen of the game under the popup.
void BuildScreen(engine::Scene& scene) {
    // Held until the function returns, so the whole screen is built within one batch.
    engine::SceneManager::BuildBatch batch(scene.Manager());
    gallery::BuildSampleScreen(CanvasRoot(scene, "Canvas"), [](Node& header) {
        BuildCoinPanelButton(header);
        Spacer(header);
        IconButton(header, "Settings", "icon_settings");
    });
}

// The sample event, as it would lie in a player's data folder, with the player on its second
// step (or at the very start, where the event announces itself).
bool PlaceSampleEvent(bool atTheStart) {
    auto resources = engine::Resources::BesideProgram();
    if (!resources) return false;
    // Both files are read before anything is written, so a missing one leaves the data folder
    // untouched.
    auto config = resources->Read("event/Config.json");
    auto bundle = resources->Read("event/Resources.zip");
    if (!config || !bundle) return false;
    std::filesystem::path folder = engine::Runtime::Get().DataFolder() / "Event";
    std::error_code error;
    // The error code form does not throw. A folder that could not be made shows up as failed
    // writes below.
    std::filesystem::create_directories(folder, error);
    // The bundle is stored under the bare name "Resources", without its extension. The first
    // failed write skips those after it.
    bool placed = engine::WriteFileAtomically(folder / "Config.json", *config).Ok() &&
                  engine::WriteFileAtomically(folder / "Resources", *bundle).Ok();
    // Steps count from zero, so Step 1 is the second one, and Level 2 gives it two of its three
    // stars. At the start no save is written at all.
    if (!atTheStart) {
        placed = placed && engine::WriteFileAtomically(
                               folder / "Save.json",
                               std::string_view(R"({"Id": "spring_ladder", "Step": 1, "Level": 2,
                                   "RewardReceived": false, "Notified": true})"))
                               .Ok();
    }
    return placed;
}

// The event is the caller's, so that it ends before the running application does.
engine::Task<> OpenEvent(std::string page, std::unique_ptr<EventController>* holder) {
    // The files have to lie in the data folder before the controller is made and started. Only the
    // "event-started" page goes without a save; the other event pages begin on the second step.
    if (!PlaceSampleEvent(page == "event-started")) {
        std::fprintf(stderr,
                     "harrowmere-meta-gallery: the sample event is not beside the program\n");
        co_return;
    }
    *holder = std::make_unique<EventController>();
    // A plain pointer is enough, as the caller's holder owns the controller and outlives this
    // coroutine.
    EventController* event = holder->get();
    co_await event->StartEvent();
    co_await engine::Delay(engine::Seconds(0.5));
    // The pages "event" and "event-started" match neither branch: they show whatever StartEvent
    // itself brought up.
    if (page == "event-level-finished") {
        PopupManager::OpenWithResult<EventLevelFinishedPopup, LevelFinishedData,
                                     EventLevelFinishedResult>(
            LevelFinishedData(event->SaveData()));
    } else if (page == "event-reward") {
        EventRewardData reward;
        // Without a config the popup still opens, with no reward type and a count of 0.
        reward.RewardType = event->Config() ? event->Config()->RewardType : EventRewardType::None;
        reward.RewardCount = event->Config() ? event->Config()->RewardCount : 0;
        PopupManager::OpenWithResult<EventRewardPopup, EventRewardData, EventRewardPopupResult>(
            reward);
    }
}

// The page name is taken by value because the coroutine reads it after suspending. The holder
// behind the event pointer must outlive the coroutine.
engine::Task<> Open(std::string page, std::unique_ptr<EventController>* event) {
    // The coroutine is started before the main loop runs, so this lets the application get through
    // its first frames before a popup is opened.
    co_await engine::WaitFrames(3);
    // The prefix covers all four event pages, from "event" to "event-reward". They leave here, as
    // do the consent pages below, so none of them touches the sample coins and quests.
    if (page.starts_with("event")) {
        co_await OpenEvent(page, event);
        co_return;
    }
    if (page == "consent-ads") {
        PopupManager::OpenWithResult<AdvertisingPreferencesPopup, AdvertisingPreferencesData, bool>(
            {.isAllow = true});
        co_return;
    }
    if (page == "consent-personalize") {
        PopupManager::OpenWithResult<PersonalizePopup, PersonalizeResult>();
        co_return;
    }
    if (page == "consent-welcome") {
        PopupManager::Open<WelcomeTermsPopup>();
        co_return;
    }
    GameDataRepository* game = co_await Storage::GetRepository<GameDataRepository>();
    AppDataRepository* device = co_await Storage::GetRepository<AppDataRepository>();
    DailyQuestDataRepository* quests = co_await Storage::GetRepository<DailyQuestDataRepository>();
    {
        // The braces end the bridge right after the write, so it is not still held while the code
        // below uses the same repository.
        auto bridge = game->GetUpdateBridge();
        bridge->coinCount = 35;
    }
    // Static, so the provider lives on after this coroutine has ended; the quest popups are handed
    // it as well. Init is awaited before the handler gets to use it.
    static auto provider = std::make_shared<DailyQuestConfigProvider>();
    co_await provider->Init();
    DailyQuestHandler handler(provider, DailyQuestAsset::DailyQuestAssetItems(), *quests);
    // Sample progress for the quest pages: three level completions here and seven found items
    // below, reported one at a time through the handler as separate updates.
    for (int i = 0; i < 3; ++i)
        handler.UpdateProgress(DailyQuestType::MainLevelCompletion, 0,
                               DailyQuestAchievementType::None);
    for (int i = 0; i < 7; ++i)
        handler.UpdateProgress(DailyQuestType::ItemFinding, 0, DailyQuestAchievementType::None);
    CountGoodDay(*quests);
    quests->SetQuestRewardReceiving("good_day");

    // Builds a fresh controller on each call, so only the shop and free booster pages make one.
    // The pointer is captured by value and the repository itself is shared.
    auto boosters = [game] { return BoostersController(*game, Wallet(*game)); };
    // Both chest pages open the same popup; "chest-open" goes on to tap it at the end of this
    // function.
    if (page == "chest" || page == "chest-open") {
        PopupManager::Open<ChestPopup>(ChestPopup::Data{game, 1});
    } else if (page == "shop") {
        PopupManager::OpenWithResult<ShopPopup, ShopPopupData, bool>(
            {game, Wallet(*game), boosters()});
    } else if (page == "free-booster") {
        PopupManager::OpenWithResult<FreeBoosterPopup, FreeBoosterPopupData, bool>(
            {FreeBoosterSourceType::Hint, boosters()});
    } else if (page == "quests") {
        PopupManager::OpenWithResult<DailyQuestPopup, DailyQuestPopupData, DailyQuestPopupResult>(
            {quests, game, Wallet(*game), provider});
    } else if (page == "quest-notification") {
        PopupManager::Open<DailyQuestNotificationPopup>(
            DailyQuestNotificationPopupData{quests, "win_levels", provider});
    } else if (page == "settings") {
        PopupManager::OpenWithResult<OldSettingsPopup, OldSettingsPopupData, OldSettingsResult>(
            {12, device, game});
    } else if (page == "settings-unused") {
        PopupManager::OpenWithResult<SettingsPopup, SettingsResult>();
    } else if (page == "promo") {
        PopupManager::Open<CrossPromoPopup>();
    } else {
        // Takes "connection" and also any page name that no branch above has matched.
        PopupManager::OpenWithResult<ConnectionProblemPopup, ConnectionProblemResult>();
    }
    if (page == "chest-open") {
        // Gives the popup a second on screen before the tap.
        co_await engine::Delay(engine::Seconds(1));
        // The tap is raised on the button's own Click, so it runs the same handlers as a player's.
        // If the views, the chest or its button cannot be found, the chest simply stays closed.
        if (Node* views = PopupManager::Transform()->Find("Views"))
            if (auto* chest = views->GetComponentInChildren<ChestPopup>())
                if (chest->tapToOpenButton) chest->tapToOpenButton->Click.Raise();
    }
}

}  // namespace

// Opens the window, registers and loads the gallery scene, starts the coroutine for the chosen
// page and then hands control to the main loop, whose result is the exit code.
int main(int argc, char** argv) {
    gallery::GalleryWindow window(
        argc, argv,
        {.program = "harrowmere-meta-gallery",
         .description = "The popups of the meta features, one at a time.",
         .title = "Harrowmere meta gallery",
         .pages = "chest, chest-open, shop, free-booster, quests, quest-notification, settings, "
                  "settings-unused, promo, connection, event, event-started, "
                  "event-level-finished, event-reward, consent-ads, consent-personalize or "
                  "consent-welcome",
         .page = "chest",
         .freshDataFolder = std::filesystem::temp_directory_path() / "harrowmere-meta-gallery"});
    // A value here means the program should end at once with that code, so it is checked before
    // the runtime is used.
    if (window.Exit()) return *window.Exit();
    engine::Runtime& runtime = window.Runtime();
    const std::string& page = window.Page();
    MainThreadHelper::Init();
    BackManager::Init();

    RegisterEventScreen(runtime.Scenes());
    runtime.Scenes().Register("Gallery", [](engine::Scene& scene) {
        AppRoot::Init();
        BuildScreen(scene);
        std::vector<ViewSource> popups = MetaPopups();
        // The consent templates hang under an inactive root, so they are not shown themselves. The
        // popup list keeps their addresses, which is why they are built in the persistent scene
        // and not in the gallery's own.
        engine::Node& consent = scene.Manager().PersistentScene().CreateRoot("ConsentTemplates");
        consent.SetActive(false);
        for (auto build :
             {BuildAdvertisingPreferencesPopup, BuildPersonalizePopup, BuildWelcomeTermsPopup}) {
            popups.push_back({&build(consent), {}, {}});
        }
        // Comes after the loop, because the layer is given the complete list, consent popups
        // included.
        InstallPopupLayer(scene.Manager().PersistentScene(), popups);
        Pool::Init();
    });
    (void)runtime.Scenes().LoadScene("Gallery");
    // Locals are destroyed in reverse order, so the order of these declarations matters: the task
    // scope goes first, ending the coroutine that writes into event, then the controller, and last
    // the window with its runtime. Declaring tasks above event would leave the coroutine with a
    // dangling pointer during shutdown.
    std::unique_ptr<EventController> event;
    engine::TaskScope tasks;
    tasks.Start(Open(page, &event));
    return runtime.Run();
}
