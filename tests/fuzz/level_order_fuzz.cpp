// The level-order file from the content server, read as the main levels read it: every level's
// bundle path and release date looked up through the content manager, which must refuse
// whatever entry could not be a level rather than index past the list or leave its folder.

#include <climits>

#include "content/download/content_names.h"
#include "content/levels/content_manager.h"
#include "content/levels/level_data.h"
#include "content/levels/level_order.h"
#include "engine/io/record.h"
#include "fuzz_runtime.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::Runtime();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto order = engine::FromJson<hm::OrderConfig>(fuzz::Text(data, size));
    if (!order) return 0;
    for (const hm::LevelConfig& level : order->Levels) {
        (void)hm::ParseExactDate(level.date);
        (void)hm::LevelAssetNames::ForMainLevel(level.position, level.path);
    }
    int count = static_cast<int>(order->Levels.size());
    hm::ContentManager manager("Glimmora/BundlesAndroid/", "Bundles/", nullptr, std::move(*order));
    for (int level : {INT_MIN, -1, 0, 1, 2, count - 1, count, count + 1, INT_MAX}) {
        if (auto path = manager.GetLevelPath(level)) FUZZ_CHECK(hm::IsSafeFileName(*path));
        (void)manager.GetLevelDate(level);
    }
    return 0;
}
