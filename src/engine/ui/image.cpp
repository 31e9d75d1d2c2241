/*
 * Builds the mesh of an image and reports its size to the layout. PopulateMesh takes the rectangle
 * from DrawingRect and passes it with the vertex colour to the builder for the current type.
 * Sliced and tiled builders that lack what they need, such as a sprite or a border, fall back to
 * AddSimple. A new sprite marks both the vertices and the layout, because the preferred size comes
 * from the sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {
// Tiled images stop adding tiles beyond this, so a tiny sprite on a large rectangle cannot
// build a mesh without bound.
constexpr int kMaxTiles = 4096;

void AddQuad(Mesh& mesh, const UIVertex& bottomLeft, const UIVertex& topLeft,
             const UIVertex& topRight, const UIVertex& bottomRight) {
    mesh.AddQuad(bottomLeft, topLeft, topRight, bottomRight);
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
    LayoutRebuilder::MarkLayoutForRebuild(Transform());
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    Transform().SetSize(_sprite->NativeSize());
}

float Image::MinSize(int) const {
    return 0;
}

float Image::PreferredSize(int axis) const {
    if (!_sprite) return 0;
    // These types can stretch or repeat, so they ask only for the room their borders take: borders
    // of 10 and 20 pixels at 100 pixels per unit give 0.3.
    if (_type == Type::Sliced || _type == Type::Tiled) {
        SpriteBorder border = _sprite->Border();
        float edges = axis == 0 ? border.left + border.right : border.bottom + border.top;
        return edges / _sprite->PixelsPerUnit();
    }
    return LayoutUtility::Along(_sprite->NativeSize(), axis);
}

UIVertex Image::At(const Rect& rect, Vec2 point, Color32 color) const {
    // A side of no length gives 0 here instead of a division by zero.
    Vec2 normalized{rect.width > 0 ? (point.x - rect.x) / rect.width : 0,
                    rect.height > 0 ? (point.y - rect.y) / rect.height : 0};
    return {point, color, _sprite ? _sprite->Uv(normalized) : normalized};
}

Rect Image::DrawingRect() const {
    Rect rect = Transform().LocalRect();
    if (!_preserveAspect || !_sprite || _type == Type::Sliced || _type == Type::Tiled) return rect;
    Vec2 native = _sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteRatio = native.x / native.y, rectRatio = rect.width / rect.height;
    Vec2 pivot = Transform().Pivot();
    // The shrunk side keeps the pivot where it was.
    if (spriteRatio > rectRatio) {
        // A 200 by 100 sprite in a 100 by 100 rectangle gets the height 100 / 2 = 50. With pivot.y
        // at 0.5 the bottom edge moves up by 25; at 0 it stays.
        float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::PopulateMesh(Mesh& mesh) {
    Rect rect = DrawingRect();
    if (rect.Empty()) return;
    Color32 color = Color32::From(GetColor());
    switch (_type) {
        case Type::Simple:
            AddSimple(mesh, rect, color);
            break;
        case Type::Sliced:
            AddSliced(mesh, rect, color);
            break;
        case Type::Tiled:
            AddTiled(mesh, rect, color);
            break;
        case Type::Filled:
            AddFilled(mesh, rect, color);
            break;
    }
}

void Image::AddSimple(Mesh& mesh, const Rect& rect, Color32 color) const {
    AddQuad(mesh, At(rect, rect.Min(), color), At(rect, {rect.x, rect.YMax()}, color),
            At(rect, rect.Max(), color), At(rect, {rect.XMax(), rect.y}, color));
}

void Image::AddSliced(Mesh& mesh, const Rect& rect, Color32 color) const {
    if (!_sprite || _sprite->Border().Empty()) return AddSimple(mesh, rect, color);
    SpriteBorder border = _sprite->Border();
    float ppu = _sprite->PixelsPerUnit();
    Rect region = _sprite->Region();
    if (region.Empty()) return AddSimple(mesh, rect, color);
    float left = border.left / ppu, right = border.right / ppu;
    float bottom = border.bottom / ppu, top = border.top / ppu;
    // On a rectangle smaller than its borders the borders shrink alike.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 10 on a width of 20 scale by 0.5 to 15 and 5, so they meet without
        // overlapping.
        float scale = rect.width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float scale = rect.height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    // Four cuts on each axis bound three columns and three rows. The positions use the shrunk
    // borders but the texture cuts use the full ones, so a shrunk border is squeezed, not cropped.
    float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    float us[4] = {0, border.left / region.width, 1 - border.right / region.width, 1};
    float vs[4] = {0, border.bottom / region.height, 1 - border.top / region.height, 1};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !_fillCenter) continue;
            // A side without a border, or a middle squeezed to nothing, adds no quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            auto vertex = [&](int x, int y) {
                return UIVertex{{xs[x], ys[y]}, color, _sprite->Uv({us[x], vs[y]})};
            };
            AddQuad(mesh, vertex(column, row), vertex(column, row + 1), vertex(column + 1, row + 1),
                    vertex(column + 1, row));
        }
    }
}

void Image::AddTiled(Mesh& mesh, const Rect& rect, Color32 color) const {
    Vec2 tile = _sprite ? _sprite->NativeSize() : Vec2{};
    if (tile.x <= 0 || tile.y <= 0) return AddSimple(mesh, rect, color);
    float columns = std::ceil(rect.width / tile.x), rows = std::ceil(rect.height / tile.y);
    if (columns * rows > kMaxTiles) {
        // Both sides grow alike, so tiles keep their proportions. A grid of 128 by 128 is four
        // times the limit, so tiles double in size and 64 by 64 remain.
        float grow = std::sqrt(columns * rows / kMaxTiles);
        tile = tile * grow;
        columns = std::ceil(rect.width / tile.x);
        rows = std::ceil(rect.height / tile.y);
    }
    // Tiles start at the bottom-left corner; the last row and column are cut to the rectangle.
    for (float y = rect.y; y < rect.YMax() - 1e-4f; y += tile.y) {
        // The share left of a cut tile also cuts its texture: 50 left of a 100 high tile gives a
        // v1 of 0.5.
        float y1 = std::min(y + tile.y, rect.YMax());
        float v1 = (y1 - y) / tile.y;
        // The small allowance keeps rounding in the running sum from adding a sliver after the
        // last tile.
        for (float x = rect.x; x < rect.XMax() - 1e-4f; x += tile.x) {
            float x1 = std::min(x + tile.x, rect.XMax());
            float u1 = (x1 - x) / tile.x;
            // Texture points are set per tile, since At would spread the sprite once over the
            // whole rectangle.
            AddQuad(
                mesh, {{x, y}, color, _sprite->Uv({0, 0})}, {{x, y1}, color, _sprite->Uv({0, v1})},
                {{x1, y1}, color, _sprite->Uv({u1, v1})}, {{x1, y}, color, _sprite->Uv({u1, 0})});
        }
    }
}

void Image::AddFilled(Mesh& mesh, const Rect& rect, Color32 color) const {
    if (_fillAmount <= 0) return;
    if (_fillAmount >= 1) return AddSimple(mesh, rect, color);
    Rect part = rect;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            part.width = rect.width * _fillAmount;
            // The part moves so that it ends at the right edge: a width of 100 filled to 0.3
            // starts 70 from the left.
            if (_fillOrigin == FillOrigin::Right) part.x = rect.XMax() - part.width;
            break;
        case FillMethod::Vertical:
            part.height = rect.height * _fillAmount;
            if (_fillOrigin == FillOrigin::Top) part.y = rect.YMax() - part.height;
            break;
        case FillMethod::Radial360:
            return AddRadial(mesh, rect, color);
    }
    // The part's corners are measured against the full rectangle, so a growing amount uncovers the
    // sprite instead of stretching it.
    AddQuad(mesh, At(rect, part.Min(), color), At(rect, {part.x, part.YMax()}, color),
            At(rect, part.Max(), color), At(rect, {part.XMax(), part.y}, color));
}

// Draws a fan of triangles around the centre. Its outer points are kept as distances turned from
// the starting edge, then changed to angles and to points on the rectangle's outline. Corners
// passed on the way need points of their own, or the fan would cut straight across them.
void Image::AddRadial(Mesh& mesh, const Rect& rect, Color32 color) const {
    constexpr float kPi = std::numbers::pi_v<float>;
    Vec2 center = rect.Center();
    Vec2 half = rect.Size() / 2;
    float start = 0;
    switch (_fillOrigin) {
        case FillOrigin::Bottom:
            start = -kPi / 2;
            break;
        case FillOrigin::Right:
            start = 0;
            break;
        case FillOrigin::Top:
            start = kPi / 2;
            break;
        case FillOrigin::Left:
            start = kPi;
            break;
    }
    float direction = _fillClockwise ? -1 : 1;
    float sweep = _fillAmount * 2 * kPi;
    // Where a ray from the centre at an angle leaves the rectangle.
    auto edge = [&](float angle) {
        Vec2 d{std::cos(angle), std::sin(angle)};
        // The ray leaves through the side it reaches first; one running along a side gets an
        // infinite distance to it, so the other side decides.
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
        return center + d * std::min(tx, ty);
    };
    // The corners passed on the way, as distances along the sweep.
    float corner = std::atan2(half.y, half.x);
    std::vector<float> steps{0};
    for (float angle : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        // fmod keeps the sign of its input, so two full turns are added first. Clockwise from the
        // bottom of a square, the corner at 225 degrees gives -(225 + 90) + 720 = 405, which is 45
        // along.
        float along = std::fmod(direction * (angle - start) + 4 * kPi, 2 * kPi);
        // A corner at either end of the sweep is already covered by the end point.
        if (along > 1e-5f && along < sweep - 1e-5f) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.AddVertex(At(rect, center, color));
    for (float along : steps) mesh.AddVertex(At(rect, edge(start + direction * along), color));
    // The centre is at base and the outline points follow it, so n points make n - 1 triangles.
    for (std::uint32_t i = 1; i < steps.size(); ++i) mesh.AddTriangle(base, base + i, base + i + 1);
}

}  // namespace engine
