/*
 * Clones the label for each call and leaves the template as it was, so misses in quick succession
 * each get a text and a fade of their own.
 */
#include "game/board/miss_click_time.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"

namespace hm {

using namespace std::chrono_literals;

engine::Node* SpawnMissClickTime(engine::Text* source, engine::Node* content,
                                 std::chrono::milliseconds time, float fadeTo) {
    if (!source || !content) return nullptr;
    engine::Node& node = source->GetNode().CloneUnder(*content);
    node.SetActive(true);
    auto* text = node.GetComponent<engine::Text>();
    if (!text) return nullptr;
    // The cast drops the part of a second: 5900 ms reads "-05s".
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count() % 60;
    text->SetText(fmt::format("-{:02}s", seconds));
    text->SetAlpha(1);
    engine::Ref<engine::Node> copy(&node);
    engine::Tweens::Fade(*text, fadeTo, 3s).SetEase(engine::Ease::OutQuad).OnComplete([copy] {
        if (copy) copy->Destroy();
    });
    return &node;
}

}  // namespace hm
