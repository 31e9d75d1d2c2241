#pragma once

// The meta popups on the game's popup service, played through taps: the popup layer on a
// screen-filling canvas, the pointer event system, and every popup of the meta features built
// from its layout.

#include <string>

#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/lifecycle/settings_assets.h"
#include "meta/meta_fixture.h"
#include "meta/meta_popups.h"
#include "ui/views/back_key.h"
#include "ui/views/popup_manager.h"

namespace hm::meta_testing {

class PopupTest : public MetaTest {
protected:
    explicit PopupTest(
        std::optional<std::chrono::system_clock::time_point> date = At(date::year{2024} / 3 / 14))
        : MetaTest(date) {
        engine::Runtime& runtime = app.App();
        runtime.AddSystem<engine::EventSystem>(runtime);
        engine::TweenSystem::Install(runtime);
        MainThreadHelper::Init();
        BackManager::Init();
        AppRoot::Init();
        MetaServices::Get().PlayClick = [this] { ++this->clicks; };
        RegisterMetaTemplates();

        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& templates = scene.CreateRoot("Templates");
        templates.SetActive(false);
        engine::Node& blocker = templates.AddChild("Blocker");
        blocker.AddComponent<Blocker>();
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker] {
            auto pool = std::make_shared<Pool>();
            pool->_objects = {{&blocker, 1}};
            return pool;
        });
        Pool::Init();
        engine::Node& service = scene.CreateRoot("Popups");
        service.AddComponent<engine::Canvas>();
        service.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        auto& manager = service.AddComponent<PopupManager>();
        for (auto build : {BuildChestPopup, BuildShopPopup, BuildFreeBoosterPopup,
                           BuildDailyQuestPopup, BuildOldSettingsPopup, BuildSettingsPopup,
                           BuildCrossPromoPopup, BuildConnectionProblemPopup})
            manager._popups.push_back({&build(templates), {}, {}});
    }
    void SetUp() override { app.Frames(2); }  // the popup service starts a frame later

    // The shown node of that name on the popup layer, or null.
    engine::Node* Shown(const std::string& name) {
        engine::Node* found = nullptr;
        PopupManager::Transform()->Find("Views")->Visit(
            [&](engine::Node& node) {
                if (!found && node.Name() == name && node.ActiveInHierarchy()) found = &node;
            },
            false);
        return found;
    }
    // A finger on the middle of the named node, which must be shown.
    void Tap(const std::string& name) {
        engine::Node* node = Shown(name);
        ASSERT_NE(node, nullptr) << name << " is not shown";
        app.TapAt(node->Transform().WorldRect().Center());
        app.Frames(1);
    }
    std::string TextOf(const std::string& name) {
        engine::Node* node = Shown(name);
        auto* text = node ? node->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    bool IsOpen(const std::string& popup) { return Shown(popup) != nullptr; }
    GameData Stored() {
        app.App().GetScheduler().DrainWorkers();
        auto bytes = engine::ReadFile(app.DataFolder() / "game.dat");
        auto record = bytes ? engine::DecodeRecord<GameData>(*bytes)
                            : engine::Result<GameData>(engine::Error{"no file"});
        EXPECT_TRUE(record) << record.ErrorText();
        return record ? *record : GameData{};
    }

    int clicks = 0;
};

}  // namespace hm::meta_testing
