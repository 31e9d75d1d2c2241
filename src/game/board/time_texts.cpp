/*
 * Turns times into board texts, cut down to whole seconds. A miss label is a clone that destroys
 * itself when its fade ends, while ClearMissClickTimes takes away those still fading, so a label
 * can go by either path.
 */
#include "game/board/time_texts.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"

namespace hm {

using namespace std::chrono_literals;

// Part seconds are dropped, so 65,900 ms gives 01:05.
std::string FormatCountdown(std::chrono::milliseconds left) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

engine::Node* SpawnMissClickTime(engine::Text* source, engine::Node* content,
                                 std::chrono::milliseconds time, float fadeTo) {
    if (!source || !content) return nullptr;
    engine::Node& node = source->GetNode().CloneUnder(*content);
    node.SetActive(true);
    auto* text = node.GetComponent<engine::Text>();
    if (!text) return nullptr;
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count() % 60;
    text->SetText(fmt::format("-{:02}s", seconds));
    text->SetAlpha(1);
    // ClearMissClickTimes may destroy the copy before the fade ends, so the callback holds a Ref
    // and tests it.
    engine::Ref<engine::Node> copy(&node);
    engine::Tweens::Fade(*text, fadeTo, 3s).SetEase(engine::Ease::OutQuad).OnComplete([copy] {
        if (copy) copy->Destroy();
    });
    return &node;
}

void ClearMissClickTimes(const engine::Text* source, engine::Node& content) {
    for (const auto& child : content.Children())
        if (!source || child.get() != &source->GetNode()) child->Destroy();
}

}  // namespace hm
