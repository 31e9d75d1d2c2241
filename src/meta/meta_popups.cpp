/*
 * Gathers the layouts of the meta popups under one persistent root and keeps their sources in the
 * runtime's state, so later calls answer a copy of the same list.
 */
#include "meta/meta_popups.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace hm {

namespace {
struct MetaLayouts {
    engine::Ref<engine::Node> root;  // inactive: the popup service copies from here
    std::vector<ViewSource> sources;
};
}  // namespace

std::vector<ViewSource> MetaPopups() {
    RegisterMetaTemplates();
    auto& layouts = engine::Runtime::Get().State<MetaLayouts>();
    // A live root means the layouts exist; the template registration above runs on every call,
    // before this test.
    if (layouts.root) return layouts.sources;
    engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
    engine::SceneManager::BuildBatch batch(scenes);
    engine::Node& root = scenes.PersistentScene().CreateRoot("MetaPopups");
    // Switched off before anything is built beneath it, so no layout is active here even briefly.
    root.SetActive(false);
    layouts.root = &root;
    for (auto build : {BuildChestPopup, BuildShopPopup, BuildFreeBoosterPopup, BuildDailyQuestPopup,
                       BuildDailyQuestNotificationPopup, BuildOldSettingsPopup, BuildSettingsPopup,
                       BuildCrossPromoPopup, BuildConnectionProblemPopup})
        layouts.sources.push_back({&build(root), {}, {}});
    return layouts.sources;
}

}  // namespace hm
