/*
 * Draws a dark veil with a round hole in it and opens or closes that hole over a marker. The panel
 * only animates the mask's size and the fill's alpha; the veil watches the world rectangle of its
 * hole node each frame and rebuilds its mesh when that changes. Closing leaves the mask at 1 by 1,
 * which is where the next opening starts to grow from.
 */
#include "game/board/hint_panel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween/tweens.h"
#include "game/board/point.h"

namespace hm {

using namespace std::chrono_literals;
using engine::Vec2;

namespace {
constexpr auto kDuration = 0.2s;

// Where a ray from inside the rectangle leaves it.
Vec2 ExitPoint(const engine::Rect& rect, Vec2 from, Vec2 direction) {
    // The nearest side hit wins. In a 100 by 50 rectangle at the origin, from (50, 25) along (0.8,
    // 0.6), the right side is 62.5 away and the top about 41.7, so the ray leaves at about (83.3,
    // 50). Directions within 1e-6 of zero on an axis skip that axis to avoid a huge or undefined
    // quotient; a zero vector would leave the distance infinite.
    float t = std::numeric_limits<float>::infinity();
    if (direction.x > 1e-6f) t = std::min(t, (rect.XMax() - from.x) / direction.x);
    if (direction.x < -1e-6f) t = std::min(t, (rect.x - from.x) / direction.x);
    if (direction.y > 1e-6f) t = std::min(t, (rect.YMax() - from.y) / direction.y);
    if (direction.y < -1e-6f) t = std::min(t, (rect.y - from.y) / direction.y);
    return from + direction * t;
}
}  // namespace

void SpotlightVeil::PopulateMesh(engine::Mesh& mesh) {
    engine::Rect rect = Transform().LocalRect();
    // The two opacities multiply: a graphic alpha of 0.9 with the default strength of 0.7 draws at
    // 0.63.
    engine::Color32 color = engine::Color32::From(GetColor().WithAlpha(GetColor().a * strength));
    engine::Node* holeNode = hole.Get();
    if (!holeNode || rect.width <= 0 || rect.height <= 0) {
        mesh.AddRect(rect, color);
        return;
    }
    engine::Rect holeRect = holeNode->Transform().WorldRect();
    Vec2 center = Transform().InverseTransformPoint(holeRect.Center());
    // Kept a unit inside the rectangle so that every spoke starts within it and has a side to run
    // out to.
    center = {std::clamp(center.x, rect.x + 1, rect.XMax() - 1),
              std::clamp(center.y, rect.y + 1, rect.YMax() - 1)};
    // World size is turned into the veil's local units: a hole 200 wide at scale 2 has a radius of
    // 50.
    float radius = std::max(holeRect.width, holeRect.height) / 2 / Transform().LossyScale().x;
    // Every corner gets a spoke of its own, so the band between two spokes lies along one side.
    constexpr int kSpokes = 72;
    std::vector<float> angles;
    angles.reserve(kSpokes + 4);
    for (int i = 0; i < kSpokes; ++i) angles.push_back(2 * std::numbers::pi_v<float> * i / kSpokes);
    for (Vec2 corner :
         {rect.Min(), rect.Max(), Vec2{rect.x, rect.YMax()}, Vec2{rect.XMax(), rect.y}}) {
        float angle = std::atan2(corner.y - center.y, corner.x - center.x);
        // atan2 answers from -pi to pi, while the even spokes run from 0 to 2 pi; both need one
        // range for the sort to put neighbours side by side.
        angles.push_back(angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle);
    }
    std::sort(angles.begin(), angles.end());
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (float angle : angles) {
        Vec2 direction{std::cos(angle), std::sin(angle)};
        Vec2 outer = ExitPoint(rect, center, direction);
        // Where the hole reaches past the picture's edge, the inner point stops at the outer one
        // and the band there has no width.
        Vec2 inner = center + direction * std::min(radius, (outer - center).Length());
        mesh.AddVertex({inner, color, {}});
        mesh.AddVertex({outer, color, {}});
    }
    auto count = static_cast<std::uint32_t>(angles.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // The last spoke joins the first to close the ring: 76 spokes give 152 vertices and 152
        // triangles.
        std::uint32_t next = (i + 1) % count;
        std::uint32_t a = base + i * 2, b = base + next * 2;
        mesh.AddTriangle(a, a + 1, b + 1);
        mesh.AddTriangle(a, b + 1, b);
    }
}

void SpotlightVeil::LateUpdate() {
    // The hole grows with its mask while the spotlight opens.
    engine::Node* holeNode = hole.Get();
    if (!holeNode) return;
    engine::Rect now = holeNode->Transform().WorldRect();
    if (now != _lastHole) {
        _lastHole = now;
        SetVerticesDirty();
    }
}

void HintPanel::Start() {
    if (UIButton* button = _hintItemButton.Get())
        Listen(button->Click.Subscribe([this] { ButtonFoundHintOnClick(); }));
}

void HintPanel::Show(const Point& point) {
    engine::Node* mask = _rectMask.Get();
    engine::Node* button = _rectTransformHintButton.Get();
    const engine::RectTransform& marker = point.GetNode().Transform();
    if (mask) mask->Transform().SetAnchoredPosition(marker.AnchoredPosition());
    Vec2 markerSize = marker.Size();
    // The longer side decides, so the mask stays square over an oblong marker: 2 by 3 gives a side
    // of 600.
    float side = 200 * std::max(markerSize.x, markerSize.y);
    if (button) {
        button->Transform().SetPosition(marker.Position());
        button->Transform().SetSize({side, side});
        button->Transform().SetAnchoredPosition(marker.AnchoredPosition());
    }
    GetNode().SetActive(true);
    // A closing animation may still be running; left alive, it would pull the same mask the other
    // way.
    _animation.tween.Kill();
    engine::Sequence sequence = engine::Sequence::Create();
    if (mask) sequence.Join(engine::Tweens::Size(*mask, {side, side}, kDuration));
    if (engine::Graphic* fill = _imageFill.Get())
        sequence.Join(engine::Tweens::Fade(*fill, kFillAlpha, kDuration));
    sequence.SetTarget(*this);
    _animation.tween = sequence;
}

// Without `fast` the node stays active until the fade ends, so IsShowed still answers true for
// those 0.2 s.
void HintPanel::Hide(bool fast) {
    _animation.tween.Kill();
    engine::Node* mask = _rectMask.Get();
    engine::Graphic* fill = _imageFill.Get();
    if (fast) {
        if (mask) mask->Transform().SetSize({1, 1});
        if (fill) fill->SetAlpha(0);
        GetNode().SetActive(false);
        return;
    }
    engine::Sequence sequence = engine::Sequence::Create();
    if (mask) sequence.Join(engine::Tweens::Size(*mask, {1, 1}, kDuration));
    if (fill) sequence.Join(engine::Tweens::Fade(*fill, 0, kDuration));
    engine::Ref<engine::Node> node(&GetNode());
    sequence.OnComplete([node] {
        if (node) node->SetActive(false);
    });
    sequence.SetTarget(*this);
    _animation.tween = sequence;
}

void HintPanel::ButtonFoundHintOnClick() {
    Hide(false);
}

}  // namespace hm
