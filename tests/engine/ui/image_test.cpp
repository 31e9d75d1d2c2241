/*
 * Compares the meshes of simple, sliced, filled and tiled images with corners worked out by hand.
 * A test sets the sprite, type and size, then asks GetMesh, which reflects the latest settings
 * without a frame being run. Positions are centred on the image with y up, while texture
 * coordinates grow downward, so the top edge has the smaller v.
 */
#include "engine/ui/image.h"

#include <set>

#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

std::vector<Vec2> Positions(const Mesh& mesh) {
    std::vector<Vec2> positions;
    positions.reserve(mesh.vertices.size());
    for (const UIVertex& vertex : mesh.vertices) positions.push_back(vertex.position);
    return positions;
}

class ImageTest : public UITest {
protected:
    Image& MakeImage(Vec2 size, std::shared_ptr<Sprite> sprite = nullptr) {
        Image& image = Child("Image", size).AddComponent<Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }
};

TEST_F(ImageTest, SimpleDrawsTheSpriteRegionOrAPlainRectangle) {
    auto sprite = Sprite::Create(MakeTexture(100, 50), {20, 10, 40, 20}, {}, 2);
    Image& image = MakeImage({80, 40}, sprite);
    const Mesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(image.GetTexture(), sprite->TextureHandle());
    // Bottom-left, top-left, top-right, bottom-right; the region's top row is v = 0.2.
    EXPECT_EQ(Positions(mesh), (std::vector<Vec2>{{-40, -20}, {-40, 20}, {40, 20}, {40, -20}}));
    // The region covers 20 to 60 of 100 pixels across, so u runs from 0.2 to 0.6; down the texture
    // it covers 10 to 30 of 50, so v is 0.6 at the bottom.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.2f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 0.6f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.6f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 0.2f);

    image.SetNativeSize();
    EXPECT_EQ(image.Transform().Size(), (Vec2{20, 10}));
    image.Transform().SetSize({80, 80});
    image.SetPreserveAspect(true);
    // The 2 to 1 region keeps its shape in a square of 80, so it is drawn 80 by 40 and centred.
    EXPECT_EQ(Positions(image.GetMesh()),
              (std::vector<Vec2>{{-40, -20}, {-40, 20}, {40, 20}, {40, -20}}));

    // Without a sprite: a rectangle of the colour, hit by taps even when fully transparent.
    image.SetSprite(nullptr);
    image.SetColor(Color::Clear());
    EXPECT_EQ(image.GetTexture(), 0u);
    EXPECT_EQ(image.GetMesh().VertexCount(), 4u);
    EXPECT_EQ(image.GetMesh().vertices[0].color, (Color32{0, 0, 0, 0}));
    runtime.Frame();
    auto hits = runtime.System<UISystem>().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &image);
}

TEST_F(ImageTest, SlicedKeepsItsBordersAndShrinksThemWhenTheyDoNotFit) {
    auto sprite = Sprite::FromTexture(MakeTexture(30, 30), SpriteBorder{10, 10, 10, 10}, 1);
    Image& image = MakeImage({100, 60}, sprite);
    image.SetType(Image::Type::Sliced);
    const Mesh& mesh = image.GetMesh();
    ASSERT_EQ(mesh.VertexCount(), 9u * 4);
    std::set<float> xs, ys, us, vs;
    for (const UIVertex& vertex : mesh.vertices) {
        xs.insert(vertex.position.x);
        ys.insert(vertex.position.y);
        // One third is not exact in a float. Scaling by 3 and rounding to thousandths turns the
        // cut lines into whole numbers that a set can merge and compare.
        us.insert(std::round(vertex.uv.x * 3 * 1000) / 1000);
        vs.insert(std::round(vertex.uv.y * 3 * 1000) / 1000);
    }
    EXPECT_EQ(xs, (std::set<float>{-50, -40, 40, 50}));
    EXPECT_EQ(ys, (std::set<float>{-30, -20, 20, 30}));
    EXPECT_EQ(us, (std::set<float>{0, 1, 2, 3}));  // thirds of the texture
    EXPECT_EQ(vs, (std::set<float>{0, 1, 2, 3}));

    image.SetFillCenter(false);
    EXPECT_EQ(image.GetMesh().VertexCount(), 8u * 4);

    // Smaller than its borders: each border takes half, and the middle row and column vanish.
    image.SetFillCenter(true);
    image.Transform().SetSize({10, 10});
    // Two borders of 10 need 20 but have 10, so they shrink to 5 each and meet at 0. What is left
    // is the four corners.
    EXPECT_EQ(image.GetMesh().VertexCount(), 4u * 4);
    for (const UIVertex& vertex : image.GetMesh().vertices)
        EXPECT_TRUE(vertex.position.x == -5 || vertex.position.x == 0 || vertex.position.x == 5);

    // The two borders of 10 added up, not the current width of 10 or the texture's 30.
    EXPECT_FLOAT_EQ(image.PreferredSize(0), 20);
}

TEST_F(ImageTest, FilledDrawsThePartOfItsAmount) {
    auto sprite = Sprite::FromTexture(MakeTexture(10, 10));
    Image& image = MakeImage({100, 100}, sprite);
    image.SetType(Image::Type::Filled);
    using Method = Image::FillMethod;
    using Origin = Image::FillOrigin;
    struct Case {
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> positions;
    };
    // A quarter of 100 wide is 25, so the left fill ends at x = -25. A clockwise quarter from the
    // top goes from (0, 50) past the corner (50, 50) to (50, 0); an eighth from the right ends
    // exactly on the corner (50, -50) and adds no further point. An amount of 0 gives an empty
    // mesh.
    const Case cases[] = {
        {Method::Horizontal,
         Origin::Left,
         true,
         0.25f,
         {{-50, -50}, {-50, 50}, {-25, 50}, {-25, -50}}},
        {Method::Horizontal,
         Origin::Right,
         true,
         0.25f,
         {{25, -50}, {25, 50}, {50, 50}, {50, -50}}},
        {Method::Vertical, Origin::Top, true, 0.5f, {{-50, 0}, {-50, 50}, {50, 50}, {50, 0}}},
        // Radial fills sweep from the centre: the centre, then the edge points and corners.
        {Method::Radial360, Origin::Top, true, 0.25f, {{0, 0}, {0, 50}, {50, 50}, {50, 0}}},
        {Method::Radial360, Origin::Top, false, 0.25f, {{0, 0}, {0, 50}, {-50, 50}, {-50, 0}}},
        {Method::Radial360,
         Origin::Bottom,
         true,
         0.5f,
         {{0, 0}, {0, -50}, {-50, -50}, {-50, 50}, {0, 50}}},
        {Method::Radial360, Origin::Right, true, 0.125f, {{0, 0}, {50, 0}, {50, -50}}},
        {Method::Horizontal, Origin::Left, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                          << static_cast<int>(c.origin) << " amount " << c.amount);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        const Mesh& mesh = image.GetMesh();
        std::vector<Vec2> positions = Positions(mesh);
        for (Vec2& p : positions)
            p = {std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000};
        EXPECT_EQ(positions, c.positions);
        // Texture coordinates follow the positions over the whole sprite.
        for (const UIVertex& vertex : mesh.vertices) {
            EXPECT_NEAR(vertex.uv.x, (vertex.position.x + 50) / 100, 1e-5);
            EXPECT_NEAR(vertex.uv.y, (50 - vertex.position.y) / 100, 1e-5);
        }
        // The points form a fan around the centre: five points make three triangles, or nine
        // indices. The condition also keeps the empty horizontal case away from an unsigned
        // subtraction below zero.
        if (c.method == Method::Radial360)
            EXPECT_EQ(mesh.indices.size(), (positions.size() - 2) * 3);
    }
}

TEST_F(ImageTest, TiledRepeatsTheSpriteAtItsOwnSize) {
    auto sprite = Sprite::FromTexture(MakeTexture(40, 40));
    Image& image = MakeImage({100, 40}, sprite);
    image.SetType(Image::Type::Tiled);
    const Mesh& mesh = image.GetMesh();
    // Tiles of 40 on a width of 100: two whole ones and 20 units of a third, which starts at
    // vertex 8, x = 30, and shows half its texture.
    ASSERT_EQ(mesh.VertexCount(), 3u * 4);
    // The last tile is cut to the rectangle, and so is its texture.
    EXPECT_FLOAT_EQ(mesh.vertices[8].position.x, 30);
    EXPECT_FLOAT_EQ(mesh.vertices[10].position.x, 50);
    EXPECT_FLOAT_EQ(mesh.vertices[10].uv.x, 0.5f);
    // A tiny sprite on a large rectangle does not build an unbounded mesh.
    image.SetSprite(Sprite::FromTexture(MakeTexture(1, 1), {}, 100));
    image.Transform().SetSize({500, 500});
    // At 100 pixels a unit the tile measures 0.01, so 500 by 500 would take 2.5 billion tiles; the
    // mesh may hold 4096 quads at most.
    EXPECT_LE(image.GetMesh().VertexCount(), 4u * 4096);
}

}  // namespace
}  // namespace engine
