/*
 * The common base of the daily screen tests: it starts the engine and the app's services, records
 * analytics, and offers helpers to install popups, await tasks, find nodes and tap them. The
 * constructor finishes this setup first, so a derived fixture can register scenes or install
 * popups in its own. Game time is driven by the test through Frames, Wait and WaitUntil, and TapOn
 * and Await run frames themselves.
 */
#pragma once

// The daily screens on a headless 1080 by 1920 screen on a set date, driven by real taps.

#include <optional>
#include <string>

#include <date/date.h>
#include <gtest/gtest.h>

#include "ads_analytics/analytics/analytics.h"
#include "content/remote_config/remote_game_config.h"
#include "daily/daily_kit.h"
#include "engine/physics/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/application_activity.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "foundation/lifecycle/settings_assets.h"
#include "look/popup_layer.h"
#include "support/engine/test_app.h"
#include "ui/views/back_key.h"
#include "ui/views/popup_manager.h"

namespace hm::daily::testing {

using namespace std::chrono_literals;

inline engine::TestApp::Options OnDate(int year, unsigned month, unsigned day) {
    engine::TestApp::Options options;
    // Noon is far from midnight on both sides, so neither the time a test lets pass nor a zone
    // offset of less than twelve hours changes the date.
    options.date = date::sys_days{date::year{year} / month / day} + 12h;
    return options;
}

// Every event the game sends, by name and parameters.
class RecordingAnalytics : public IAnalytics {
public:
    struct Sent {
        std::string name;
        EventParams params;
    };
    engine::Task<bool> Init() override { co_return true; }
    void SendCustomEvent(const std::string& eventName, const EventParams* param,
                         const std::optional<std::string>& /*commonName*/) override {
        // The parameters are copied because the caller lends only a pointer; null is stored as an
        // empty set.
        sent.push_back({eventName, param ? *param : EventParams{}});
    }
    // Covers everything sent since the fixture was built, as the recorder has no reset.
    int Count(const std::string& name) const {
        int count = 0;
        for (const Sent& event : sent) count += event.name == name;
        return count;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(sent.size());
        for (const Sent& event : sent) names.push_back(event.name);
        return names;
    }
    std::vector<Sent> sent;
};

// GoogleTest builds a new fixture for each test, so app and recorder start afresh and the static
// services are set up again every time.
class DailyScreenTest : public ::testing::Test {
protected:
    explicit DailyScreenTest(engine::TestApp::Options options = OnDate(2026, 6, 15))
        : app(options) {
        runtime.AddSystem<engine::CameraSystem>();
        runtime.AddSystem<engine::EventSystem>(runtime);
        engine::TweenSystem::Install(runtime);
        MainThreadHelper::Init();
        BackManager::Init();
        AppObserver::Start();
        AppRoot::Init();
        // The recorder is shared with Analytics; the fixture keeps its own pointer to read what
        // was sent.
        analytics = std::make_shared<RecordingAnalytics>();
        Analytics::RegisterProvider(analytics);
        app.Frames(1);
    }

    // The popup service with these popups' templates, on the persistent scene.
    void InstallPopups(std::initializer_list<engine::Node& (*)(engine::Node&)> builders) {
        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::SceneManager::BuildBatch batch(runtime.Scenes());
        engine::Node& templates = scene.CreateRoot("Templates");
        // The templates are the patterns for shown popups. Under an inactive parent they stay off
        // the screen themselves.
        templates.SetActive(false);
        engine::Node& blocker = templates.AddChild("Blocker");
        blocker.AddComponent<Blocker>();
        blocker.AddComponent<kit::FlatPanel>().SetColor(engine::Color::Clear());
        // Registered ahead of Pool::Init so that the asset is known by then. The captured
        // reference is to a node of the persistent scene, not to a local object, so this may run
        // after the function has returned.
        SettingsAssets::Register<Pool>("UI/Pool", [&blocker] {
            auto pool = std::make_shared<Pool>();
            pool->_objects = {{&blocker, 1}};
            return pool;
        });
        Pool::Init();
        engine::Node& service = scene.CreateRoot("Popups");
        service.AddComponent<engine::Canvas>().SetSortingOrder(10);
        service.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        engine::Node& dim = service.AddChild("Dim");
        dim.Transform().Stretch();
        auto& dimImage = dim.AddComponent<kit::FlatPanel>();
        dimImage.SetColor(engine::Color::Black());
        auto& popupBlocker = dim.AddComponent<PopupBlocker>();
        popupBlocker._image = &dimImage;
        auto& manager = service.AddComponent<PopupManager>();
        // The manager keeps plain pointers to the templates, so their nodes must live as long as
        // it does.
        for (auto build : builders) manager._popups.push_back({&build(templates), {}, {}});
    }

    // The game's own popup layer, with the loading overlay under the popups, holding these.
    void InstallGamePopupLayer(std::initializer_list<engine::Node& (*)(engine::Node&)> builders) {
        look::RegisterLookAssets();
        engine::Scene& scene = runtime.Scenes().PersistentScene();
        engine::Node& originals = scene.CreateRoot("Originals");
        originals.SetActive(false);
        std::vector<ViewSource> popups;
        {
            // The inner block ends the batch before the popup layer is installed, so the templates
            // are complete when they are handed over.
            engine::SceneManager::BuildBatch batch(runtime.Scenes());
            for (auto build : builders) popups.push_back({&build(originals), {}, {}});
        }
        look::InstallPopupLayer(scene, std::move(popups));
        Pool::Init();
    }

    // Lets plain test code wait for a coroutine: a wrapper task stores the result while WaitUntil
    // runs frames. If no result comes, the test is marked as failed and T{} is returned, which is
    // null for a pointer, so T needs a default constructor.
    template <typename T>
    T Await(engine::Task<T> task) {
        std::optional<T> value;
        _scope.Start([](engine::Task<T> task, std::optional<T>& value) -> engine::Task<> {
            value = co_await std::move(task);
        }(std::move(task), value));
        EXPECT_TRUE(app.WaitUntil([&] { return value.has_value(); }));
        return value ? std::move(*value) : T{};
    }

    // The change edits a copy of the current values, so several calls in one test add up.
    void SetRemote(auto change) {
        ConfigData config = RemoteGameConfig::Data();
        change(config);
        RemoteGameConfig::SetData(config);
    }

    // Starts from the middle of the node's own rectangle, so the result does not depend on where
    // its pivot lies.
    static engine::Vec2 CentreOf(engine::Node& node) {
        return node.Transform().TransformPoint(node.Transform().LocalRect().Center());
    }
    // The tap goes to a place on the screen, not to the node, so whatever lies on top there
    // receives it. Two frames then let its effects show before the next check.
    void TapOn(engine::Node& node) {
        app.TapAt(CentreOf(node));
        app.Frames(2);
    }
    // Paths start below the first child of the active scene's root, and a path that leads nowhere
    // is recorded as a test failure.
    engine::Node& Find(const std::string& path) {
        engine::Scene* scene = runtime.Scenes().ActiveScene();
        engine::Node* root = scene ? scene->Root().Child(0) : nullptr;
        engine::Node* found = root ? root->Find(path) : nullptr;
        if (!found) ADD_FAILURE() << "no " << path;
        return found ? *found : *root;
    }

    // A node of a shown popup, by its path under the popup ("Panel/Close").
    engine::Node& InPopup(const std::string& popup, const std::string& path) {
        engine::Node* views =
            PopupManager::Transform() ? PopupManager::Transform()->Find("Views") : nullptr;
        engine::Node* found = nullptr;
        if (views) {
            for (std::size_t i = 0; i < views->ChildCount() && !found; ++i) {
                engine::Node* child = views->Child(i);
                // Children that bear the name but are hidden are passed over, and the search goes
                // on to the next.
                if (child->Name() == popup && child->ActiveInHierarchy()) found = child->Find(path);
            }
        }
        if (!found) ADD_FAILURE() << "no shown " << popup << "/" << path;
        return found ? *found : *PopupManager::Transform();
    }

    engine::TestApp app;
    // Refers into app, so it has to be declared after it.
    engine::Runtime& runtime = app.App();
    std::shared_ptr<RecordingAnalytics> analytics;

private:
    // Declared last and so destroyed first, which ends tasks still running while the app exists.
    engine::TaskScope _scope;
};

}  // namespace hm::daily::testing
