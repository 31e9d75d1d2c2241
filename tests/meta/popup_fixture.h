#pragma once

// The meta popups on the game's popup service, played through taps: the popup layer on a
// screen-filling canvas, the pointer event system, and every popup of the meta features built
// from its layout.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/lifecycle/app_root.h"
#include "foundation/lifecycle/main_thread_helper.h"
#include "look/popup_layer.h"
#include "meta/meta_fixture.h"
#include "meta/meta_popup_support.h"
#include "meta/meta_popups.h"
#include "support/engine/silent_wave.h"
#include "support/game/screen_services.h"
#include "ui/views/back_key.h"
#include "ui/views/popup_manager.h"

namespace hm::meta_testing {

class PopupTest : public MetaTest {
protected:
    explicit PopupTest(
        std::optional<std::chrono::system_clock::time_point> date = At(date::year{2024} / 3 / 14))
        : MetaTest(date) {
        engine::Runtime& runtime = app.App();
        InstallScreenServices(runtime);
        SoundManager::Init(1, 1);
        SoundStorage::Instance().ButtonClick =
            *engine::AudioClip::Load(engine::SilentWave(0.1), "click");
        // The popup layer as the game installs it, with the meta popups' list.
        look::InstallPopupLayer(runtime.Scenes().PersistentScene(), MetaPopups());
        Pool::Init();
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

    static std::string GetText(std::string_view key) { return meta::GetText(key); }
    // Button clicks heard so far.
    int Clicks() {
        const auto& heard = app.Host().Sound().History();
        return static_cast<int>(
            std::count(heard.begin(), heard.end(), SoundStorage::Instance().ButtonClick.Id()));
    }
};

}  // namespace hm::meta_testing
