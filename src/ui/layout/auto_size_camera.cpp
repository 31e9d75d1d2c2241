/*
 * Picks an orthographic size from the screen's pixels, trying exact resolutions first and the
 * ratio of width to height after them. Awake gives that size to the camera component, and Start
 * moves four objects to their markers. The two steps share no data, so the objects are moved even
 * where no size is found.
 */
#include "ui/layout/auto_size_camera.h"

#include "engine/physics/camera.h"
#include "engine/physics/screen.h"

namespace hm {

std::optional<float> AutoSizeCamera::OrthographicSizeFor(int width, int height) {
    struct Row {
        int width, height;
        float size;
    };
    static constexpr Row kKnown[] = {
        {750, 1334, 4.13f},  {640, 1136, 4.06f},  {640, 960, 4.0f},    {1242, 2208, 4.06f},
        {1080, 1920, 4.06f}, {1125, 2436, 5},     {828, 1792, 5},      {1242, 2688, 5},
        {1536, 2048, 4.06f}, {1668, 2224, 4.06f}, {2048, 2732, 4.06f}, {1668, 2388, 4.06f},
    };
    for (const Row& row : kKnown)
        if (row.width == width && row.height == height) return row.size;
    if (height == 0) return std::nullopt;
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    // Must come after the table, because the shapes overlap: 1080 by 1920 is 0.5625 too but has
    // its own 4.06, while 720 by 1280 matches no row and gets 4.13 here.
    if (ratio == 0.6f || ratio == 0.5625f || ratio == 0.625f) return 4.13f;
    if (ratio >= 0.48f && ratio <= 0.49f) return 5.f;
    if (ratio == 0.5f) return 4.64f;
    return std::nullopt;
}

void AutoSizeCamera::Awake() {
    sWidth = engine::Screen::Width();
    sHeight = engine::Screen::Height();
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    // Without a size for this screen the camera keeps the one it has.
    if (std::optional<float> size = OrthographicSizeFor(sWidth, sHeight))
        camera->SetOrthographicSize(size);
}

void AutoSizeCamera::Start() {
    auto moveTo = [](const engine::Ref<engine::Node>& object,
                     const engine::Ref<engine::Node>& marker) {
        // A pair with either side unset is skipped, and the others still move.
        if (object && marker) object->Transform().SetPosition(marker->Transform().Position());
    };
    moveTo(textLevelObject, textLevelPosition);
    moveTo(buttonPauseObject, buttonPausePosition);
    moveTo(timerObject, timerPosition);
    moveTo(starObject, starPosition);
}

}  // namespace hm
