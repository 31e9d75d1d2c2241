/*
 * Builds the template of each popup under one switched-off root in the persistent scene and
 * returns the list of them. The level, win, daily and consent popups are made here from builder
 * functions, while the meta popups arrive as finished entries and are appended last. Each call
 * builds another root with new templates.
 */
#include "app/popups_list.h"

#include "daily/daily_registration.h"
#include "engine/runtime/runtime.h"
#include "game/flow/main_flow_popups_layout.h"
#include "game/level/level_popups.h"
#include "game/results/win_popups.h"
#include "meta/meta_popups.h"
#include "services/consent/consent_popups.h"

namespace hm {

std::vector<ViewSource> PopupsList() {
    using Builder = engine::Node& (*)(engine::Node& parent);
    std::vector<Builder> builders = {BuildPausePopup,         BuildTimeIsUpPopup,
                                     BuildLevelCompletePopup, BuildStageCompletePopup,
                                     BuildExitPopup,          BuildAllLevelsCompletePopup,
                                     BuildWelcomePopup,       BuildAdvertisingPreferencesPopup,
                                     BuildPersonalizePopup,   BuildWelcomeTermsPopup};
    for (Builder daily : daily::DailyPopupTemplates()) builders.push_back(daily);

    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    engine::SceneManager::BuildBatch batch(scenes);
    // The originals the popup service copies; never shown themselves.
    engine::Node& originals = scenes.PersistentScene().CreateRoot("PopupTemplates");
    // Switched off before the first builder runs, so no template is ever built under an active
    // parent.
    originals.SetActive(false);
    std::vector<ViewSource> popups;
    popups.reserve(builders.size());
    // The entry holds the address of a node that the scene owns, so the list is usable only while
    // that root exists.
    for (Builder build : builders) popups.push_back({&build(originals), {}, {}});
    // The meta features keep their own list, with the templates their popups copy.
    for (const ViewSource& meta : MetaPopups()) popups.push_back(meta);
    return popups;
}

}  // namespace hm
