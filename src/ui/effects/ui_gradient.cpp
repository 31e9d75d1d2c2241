/*
 * Each effect maps a vertex, or its corner of a character quad, into gradient space, picks a
 * colour there and multiplies it into the vertex colour. Only vertices are coloured; what lies
 * between them is interpolated when drawn. As the tint is multiplied in, running an effect twice
 * over the same vertices tints them twice.
 */
#include "ui/effects/ui_gradient.h"

#include "engine/scene/rect_transform.h"
#include "ui/effects/ui_gradient_utils.h"

namespace hm {

namespace {
using Utils = UIGradientUtils;

engine::Color TwoColors(const Utils::Matrix2x3& m, engine::Vec2 position, engine::Color color1,
                        engine::Color color2) {
    // Only y counts: 1 gives color1 and 0 gives color2, so at angle 0 color1 is at the top edge
    // and at 90 degrees at the right one. Slanted angles pass the ends, about -0.21 and 1.21 at
    // the corners for 45 degrees, hence the clamp.
    float t = engine::Clamp01((m * position).y);
    return engine::Color::Lerp(color2, color1, t);
}
}  // namespace

void UIGradient::ModifyMesh(engine::Mesh& mesh) {
    if (!Enabled()) return;
    engine::Rect rect = Transform().LocalRect();
    engine::Vec2 dir = Utils::RotationDir(m_angle);
    if (!m_ignoreRatio) dir = Utils::CompensateAspectRatio(rect, dir);
    Utils::Matrix2x3 m = Utils::LocalPositionMatrix(rect, dir);
    for (engine::UIVertex& v : mesh.vertices)
        v.color = Utils::Multiply(v.color, TwoColors(m, v.position, m_color1, m_color2));
}

void UICornersGradient::ModifyMesh(engine::Mesh& mesh) {
    if (!Enabled()) return;
    // Direction {1, 0} means no rotation, so the result is the plain fraction across the width and
    // height.
    Utils::Matrix2x3 m = Utils::LocalPositionMatrix(Transform().LocalRect(), {1, 0});
    for (engine::UIVertex& v : mesh.vertices) {
        engine::Color tint = Utils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor,
                                           m_topRightColor, m * v.position);
        v.color = Utils::Multiply(v.color, tint);
    }
}

void UITextGradient::ModifyMesh(engine::Mesh& mesh) {
    if (!Enabled()) return;
    Utils::Matrix2x3 m = Utils::LocalPositionMatrix({0, 0, 1, 1}, Utils::RotationDir(m_angle));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        engine::UIVertex& v = mesh.vertices[i];
        // Relies on four vertices a character, in the order of VerticePositions: vertex 5 is the
        // second character's top-right corner.
        engine::Vec2 corner = Utils::VerticePositions()[i % 4];
        v.color = Utils::Multiply(v.color, TwoColors(m, corner, m_color1, m_color2));
    }
}

void UITextCornersGradient::ModifyMesh(engine::Mesh& mesh) {
    if (!Enabled()) return;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        engine::UIVertex& v = mesh.vertices[i];
        engine::Color tint = Utils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor,
                                           m_topRightColor, Utils::VerticePositions()[i % 4]);
        v.color = Utils::Multiply(v.color, tint);
    }
}

void SetDirty::Update() {
    if (m_graphic) m_graphic->SetVerticesDirty();
}

}  // namespace hm
