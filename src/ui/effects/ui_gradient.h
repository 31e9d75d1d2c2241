#pragma once

// Gradient tints for UI graphics, as mesh effects: each vertex's colour is multiplied by the
// gradient's colour where the vertex lies. UIGradient runs between two colours along an angle;
// UICornersGradient blends four corner colours. The text forms give every character quad the
// whole gradient, by its corner rather than by where it sits in the text.

#include "engine/ui/graphic.h"

namespace hm {

class UIGradient : public engine::ComponentBase<UIGradient, engine::MeshEffect> {
public:
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    float m_angle = 0;
    // Off: the angle is taken in the rectangle's own proportions, as if it were square.
    bool m_ignoreRatio = true;

    void ModifyMesh(engine::Mesh& mesh) override;
};

class UICornersGradient : public engine::ComponentBase<UICornersGradient, engine::MeshEffect> {
public:
    engine::Color m_topLeftColor = engine::Color::White();
    engine::Color m_topRightColor = engine::Color::White();
    engine::Color m_bottomRightColor = engine::Color::White();
    engine::Color m_bottomLeftColor = engine::Color::White();

    void ModifyMesh(engine::Mesh& mesh) override;
};

class UITextGradient : public engine::ComponentBase<UITextGradient, engine::MeshEffect> {
public:
    engine::Color m_color1 = engine::Color::White();
    engine::Color m_color2 = engine::Color::White();
    float m_angle = 0;

    void ModifyMesh(engine::Mesh& mesh) override;
};

class UITextCornersGradient
    : public engine::ComponentBase<UITextCornersGradient, engine::MeshEffect> {
public:
    engine::Color m_topLeftColor = engine::Color::White();
    engine::Color m_topRightColor = engine::Color::White();
    engine::Color m_bottomRightColor = engine::Color::White();
    engine::Color m_bottomLeftColor = engine::Color::White();

    void ModifyMesh(engine::Mesh& mesh) override;
};

// Rebuilds a graphic every frame, so that effects that change over time show.
class SetDirty : public engine::ComponentBase<SetDirty> {
public:
    engine::Ref<engine::Graphic> m_graphic;

protected:
    void Update() override;
};

}  // namespace hm
