/*
 * Builds small trees of nodes under the test canvas, runs frames so that the UI system lays them
 * out, and compares the resulting rectangles with sizes and offsets worked out by hand. The tests
 * configure a group and its children first, let a frame pass, and then read child transforms as
 * top-left coordinates. The two table-driven tests destroy their group after each case, while the
 * later tests keep one group alive and change it between frames.
 */
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A child's rectangle as the layout sees it: from the parent's top-left corner, y downward.
struct Placement {
    float x, top, width, height;
    // Exact float comparison works here because PlacementOf rounds to hundredths, so a third of a
    // unit matches a literal such as 53.33f.
    bool operator==(const Placement&) const = default;
};
// GoogleTest prints a Placement through this operator when an expectation fails; without it the
// message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << "(" << p.x << ", " << p.top << ", " << p.width << " x " << p.height << ")";
}
// The child must have a parent. Local y runs upward, so the top is the parent's upper edge minus
// the child's. With a parent spanning -100..100 by -50..50 and a 30 by 20 child centred on (-75,
// 30), x is -75 - 15 + 100 = 10 and top is 50 - (30 + 10) = 10.
Placement PlacementOf(Node& child) {
    Rect parent = child.Parent()->Transform().LocalRect();
    Rect own = child.Transform().LocalRect();
    Vec2 at = child.Transform().LocalPosition();
    auto round = [](float v) { return std::round(v * 100) / 100; };
    return {round(at.x + own.x - parent.x), round(parent.YMax() - (at.y + own.YMax())),
            round(own.width), round(own.height)};
}

class LayoutTest : public UITest {
protected:
    Node& Group(Vec2 size) { return Child("Group", size); }
    // Each size is stored twice: as the element's preferred size, for groups that control their
    // children, and as the transform's own size, for groups that leave sizes alone. The pointers
    // stay owned by the tree, so they must not be used once the group is destroyed.
    std::vector<Node*> Children(Node& group, std::initializer_list<Vec2> preferred) {
        std::vector<Node*> children;
        for (Vec2 size : preferred) {
            Node& child = group.AddChild("Item");
            auto& element = child.AddComponent<LayoutElement>();
            element.SetPreferredWidth(size.x);
            element.SetPreferredHeight(size.y);
            child.Transform().SetSizeDelta(size);
            children.push_back(&child);
        }
        return children;
    }
    std::vector<Placement> Placements(const std::vector<Node*>& children) {
        std::vector<Placement> placements;
        placements.reserve(children.size());
        for (Node* child : children) placements.push_back(PlacementOf(*child));
        return placements;
    }
    // A running total of rebuilt roots, so tests compare it with an earlier reading and not with a
    // fixed number.
    std::uint64_t Rebuilt() { return runtime.System<UISystem>().Layouts().RebuiltRoots(); }
};

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren) {
    struct Case {
        const char* name;
        bool vertical;
        // Control and expand each apply to both axes of a case.
        bool control;
        bool expand;
        TextAnchor alignment;
        std::vector<Placement> expected;
    };
    // The group is 200 by 100 with padding 10 and spacing 5. A row has 180 - 2 × 5 = 170 for its
    // children, which prefer 100; expanding shares the other 70 as 23.33 each, so 30 becomes
    // 53.33. Centred, the row is 110 long and starts at 10 + (180 - 110) / 2 = 45. The column has
    // 80 - 10 = 70 for a preferred 120, so each height shrinks to 7/12: 20 becomes 11.67.
    const Case cases[] = {
        {"row at preferred sizes",
         false,
         true,
         false,
         TextAnchor::UpperLeft,
         {{10, 10, 30, 20}, {45, 10, 50, 40}, {100, 10, 20, 60}}},
        {"row sharing the room left",
         false,
         true,
         true,
         TextAnchor::UpperLeft,
         {{10, 10, 53.33f, 80}, {68.33f, 10, 73.33f, 80}, {146.67f, 10, 43.33f, 80}}},
        {"row of fixed sizes, centred",
         false,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{45, 40, 30, 20}, {80, 30, 50, 40}, {135, 20, 20, 60}}},
        // 150 preferred in 100: sizes go from the minimum (0) toward the preferred, alike.
        {"column squeezed, lower right",
         true,
         true,
         false,
         TextAnchor::LowerRight,
         {{160, 10, 30, 11.67f}, {140, 26.67f, 50, 23.33f}, {170, 55, 20, 35}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = Group({200, 100});
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical)
            group = &node.AddComponent<VerticalLayoutGroup>();
        else
            group = &node.AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 10, 10});
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.expand);
        group->SetChildForceExpandHeight(c.expand);
        auto children = Children(node, {{30, 20}, {50, 40}, {20, 60}});
        Frames(1);
        EXPECT_EQ(Placements(children), c.expected);
        // The old group leaves the canvas and a frame passes before the next case adds its own.
        node.Destroy();
        Frames(1);
    }
}

TEST_F(LayoutTest, GridsFillFromTheirCornerAlongTheirAxis) {
    using Grid = GridLayoutGroup;
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
        std::vector<Vec2> expected;  // x and top of the first three cells
        // The flexible height is not that of the square: in a width of 300 only two columns fit,
        // so five cells need three rows, 3 × 50 + 2 × 10 = 170. The fixed grids have three columns
        // and two rows, hence 320 by 110.
        Vec2 preferred;  // a flexible grid prefers a square: three columns for five cells
    };
    // A step is 110 across and 60 down. From the right, the first cell sits at 2 × 110 = 220; from
    // below, the first of two rows sits at top 60. Two columns by three rows measure 210 by 170,
    // so centring in 300 by 300 starts at (45, 65).
    const Case cases[] = {
        {"as many columns as fit",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {0, 60}},
         {320, 170}},
        {"three columns from the right",
         Grid::Constraint::FixedColumnCount,
         Grid::Corner::UpperRight,
         Grid::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{220, 0}, {110, 0}, {0, 0}},
         {320, 110}},
        {"two rows, by columns, from below",
         Grid::Constraint::FixedRowCount,
         Grid::Corner::LowerLeft,
         Grid::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{0, 60}, {0, 0}, {110, 60}},
         {320, 110}},
        {"centred",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{45, 65}, {155, 65}, {45, 125}},
         {320, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = Group({300, 300});
        auto& grid = node.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.constraint == Grid::Constraint::FixedColumnCount ? 3 : 2);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        grid.SetChildAlignment(c.alignment);
        // The elements ask for 1 by 1, so a cell of 100 by 50 can only come from the grid. Five
        // children are needed for the row and column counts, though three are checked.
        auto children = Children(node, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            Placement p = PlacementOf(*children[i]);
            EXPECT_EQ((Vec2{p.x, p.top}), c.expected[i]) << "cell " << i;
            EXPECT_EQ((Vec2{p.width, p.height}), (Vec2{100, 50}));
        }
        EXPECT_EQ((Vec2{grid.PreferredSize(0), grid.PreferredSize(1)}), c.preferred);
        node.Destroy();
        Frames(1);
    }
}

TEST_F(LayoutTest, LaysOutAgainOnlyWhatChanged) {
    Node& node = Group({200, 100});
    auto& row = node.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(5);
    auto children = Children(node, {{30, 20}, {50, 40}, {20, 60}});
    Node& elsewhere = Child("Elsewhere", {10, 10});
    // Lets the first layout settle before the counter is read, so later rebuilds stand out.
    Frames(2);
    std::uint64_t rebuilt = Rebuilt();
    Frames(5);
    elsewhere.Transform().SetAnchoredPosition({40, 40});  // moves, but in no layout
    Frames(1);
    EXPECT_EQ(Rebuilt(), rebuilt);

    // A child hidden or left out closes its gap; a new one opens one. No one marks anything.
    children[1]->SetActive(false);
    Frames(1);
    // The third child moves up to 30 + 5 = 35, at the cost of one rebuilt root.
    EXPECT_EQ(PlacementOf(*children[2]).x, 35);
    EXPECT_EQ(Rebuilt(), rebuilt + 1);
    children[1]->SetActive(true);
    children[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);
    // The ignored child is still active but takes neither width nor spacing, so the second starts
    // at the left edge.
    EXPECT_EQ(PlacementOf(*children[1]).x, 0);
    // Size and alignment change before the same frame. The two laid-out children take 50 + 5 + 20
    // = 75 of 100, start at 25, and put the last at 80.
    node.Transform().SetSize({100, 100});
    row.SetChildAlignment(TextAnchor::UpperRight);
    Frames(1);
    EXPECT_EQ(PlacementOf(*children[2]).x, 80);
}

TEST_F(LayoutTest, FittersAndGroupsFollowTheirTexts) {
    // A column that sizes itself to its texts, as a popup's list of rows does.
    Node& node = Group({0, 0});
    auto& column = node.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({5, 5, 5, 5});
    auto& fitter = node.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    Text& first = node.AddChild("First").AddComponent<Text>();
    first.SetFontSize(10);
    first.SetText("abcd");
    Text& second = node.AddChild("Second").AddComponent<Text>();
    second.SetFontSize(10);
    second.SetText("ab");
    Frames(1);
    // Width: the longer text (20) and padding; height: two lines of 10 each.
    EXPECT_EQ(node.Transform().Size(), (Vec2{30, 30}));
    // The second text starts below the padding and one line, 5 + 10 = 15, and keeps its own width
    // of 10 instead of stretching to the column's 20.
    EXPECT_EQ(PlacementOf(second.GetNode()), (Placement{5, 15, 10, 10}));
    second.SetText("abcdefgh");
    Frames(1);
    EXPECT_EQ(node.Transform().Size(), (Vec2{50, 30}));
    // Rebuilding at once, without a frame, must reach the same size: eight glyphs of 5 plus
    // padding 10 make 50.
    LayoutRebuilder::ForceRebuildLayoutImmediate(node.Transform());
    EXPECT_EQ(node.Transform().Size(), (Vec2{50, 30}));
}

}  // namespace
}  // namespace engine
