#include "ui/controls/hyperlink_clicker.h"

#include <algorithm>

#include "ui/views/ui_manager.h"

namespace hm {

void PaintLink(engine::Text& text, int linkIndex, engine::Color32 color) {
    const engine::TextInfo& info = text.Info();
    if (linkIndex < 0 || linkIndex >= static_cast<int>(info.links.size())) return;
    const engine::TextLink link = info.links[linkIndex];
    int end = std::min(link.firstCharacter + link.length, static_cast<int>(info.characters.size()));
    for (int i = std::max(link.firstCharacter, 0); i < end; ++i)
        if (text.Info().characters[i].Visible()) text.SetCharacterColor(i, color);
}

int LinkAt(engine::Text& text, engine::Vec2 screenPoint, const engine::Camera* camera) {
    engine::Vec2 world =
        camera ? camera->ScreenToWorldPoint(engine::Vec3(screenPoint)).XY() : screenPoint;
    return text.FindIntersectingLink(world);
}

void HyperlinkClicker::Awake() {
    _text = GetComponent<engine::Text>();
}

engine::Camera* HyperlinkClicker::HitCamera() {
    if (ViewScene* scene = UIManager::OpenedScene()) return scene->Camera();
    return engine::Camera::Main();
}

void HyperlinkClicker::OnPointerClick(engine::PointerEventData& data) {
    if (!_text) return;
    int linkIndex = LinkAt(*_text, data.position, HitCamera());
    if (linkIndex < 0) return;
    std::string id = _text->Info().links[linkIndex].id;
    SetLinkToColor(linkIndex);
    HyperlinkClick.Raise(id);
}

void HyperlinkClicker::SetLinkToColor(int linkIndex) {
    if (_text) PaintLink(*_text, linkIndex, kVisitedColor);
}

void TextClickHandler::Awake() {
    _text = GetComponent<engine::Text>();
    if (_text) Listen(_text->PreRenderText.Subscribe([this](engine::Text&) { PreRenderText(); }));
}

void TextClickHandler::OnPointerClick(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left || !_text) return;
    int linkIndex = LinkAt(*_text, data.position, _camera.Get());
    if (linkIndex < 0) return;
    ActionOnClick(_text->Info().links[linkIndex].id, linkIndex);
}

void TextClickHandler::ActionOnClick(const std::string& key, int linkIndex) {
    LinkClicked.Raise(key);
    if (std::find(_usedLinkIndexes.begin(), _usedLinkIndexes.end(), linkIndex) ==
        _usedLinkIndexes.end())
        _usedLinkIndexes.push_back(linkIndex);
    SetLinkToColor(linkIndex, engine::Color32::From(_usedColor));
}

void TextClickHandler::SetLinkToColor(int linkIndex, engine::Color32 color) {
    if (_text) PaintLink(*_text, linkIndex, color);
}

void TextClickHandler::PreRenderText() {
    engine::Color32 color = engine::Color32::From(_usedColor);
    for (int index : _usedLinkIndexes) SetLinkToColor(index, color);
}

}  // namespace hm
