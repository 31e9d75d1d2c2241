#pragma once

// Link catchers of rich text. A tap on a link's characters raises the link's id and paints the
// link in the visited colour. HyperlinkClicker serves the consent texts: its colour lasts until
// the text is rebuilt. TextClickHandler remembers the links it painted and paints them again
// after every rebuild. Hyperlinks names the ids that the consent texts use.

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/camera.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/text.h"

namespace hm {

struct Hyperlinks {
    static constexpr std::string_view Terms = "terms";
    static constexpr std::string_view Privacy = "privacy";
    static constexpr std::string_view Networks = "networks";
    static constexpr std::string_view Options = "options";
};

// Paints every drawn character of a link of the text in one colour.
void PaintLink(engine::Text& text, int linkIndex, engine::Color32 color);
// The link of the text under a screen point as the camera sees it (none: the screen is the
// world), or -1.
int LinkAt(engine::Text& text, engine::Vec2 screenPoint, const engine::Camera* camera);

class HyperlinkClicker : public engine::ComponentBase<HyperlinkClicker>,
                         public engine::IPointerClickHandler {
public:
    static constexpr engine::Color32 kVisitedColor{128, 0, 255, 255};

    engine::Event<std::string> HyperlinkClick;

    void SetLinkToColor(int linkIndex);
    void OnPointerClick(engine::PointerEventData& data) override;

    // The camera taps are seen through: the opened scene's (none: the screen is the world),
    // else the main one.
    static engine::Camera* HitCamera();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
};

class TextClickHandler : public engine::ComponentBase<TextClickHandler>,
                         public engine::IPointerClickHandler {
public:
    engine::Event<std::string> LinkClicked;

    engine::Color _usedColor{0.5f, 0, 1, 1};
    engine::Ref<engine::Camera> _camera;

    void Init(engine::Camera* camera) { _camera = camera; }
    // Raises the link's id and marks the link visited, as a tap on it does.
    void ActionOnClick(const std::string& key, int linkIndex);
    void SetLinkToColor(int linkIndex, engine::Color32 color);
    const std::vector<int>& UsedLinkIndexes() const { return _usedLinkIndexes; }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void PreRenderText();

    engine::Ref<engine::Text> _text;
    std::vector<int> _usedLinkIndexes;
};

}  // namespace hm
