/*
 * Builds the board's node tree in one call, wires its components together and keeps the layout
 * fitted to the board's size. BuildBoard adds the nodes in the order they are drawn, then starts
 * ApplyArt, which waits a frame for the canvas scale, loads the sprites and puts them on the
 * templates and the nodes already built. BoardFitter checks at each late update whether the
 * board's size, or the number or room of the slots, has changed. ApplyArt finds its nodes by name
 * and path, so a node renamed in the builders must be renamed there too.
 */
#include "game/board/board_layout.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "game/board/point.h"

namespace hm {

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

// The board's colours, from the art's palette.
constexpr Color kInk = Color::Hex(0x2D2A32);
constexpr Color kTealDark = Color::Hex(0x0D3F43);
constexpr Color kPaperEdge = Color::Hex(0xE3C89D);
constexpr Color kCoralDark = Color::Hex(0xC8503D);

engine::Image& AddImage(Node& node, Color color = Color::White()) {
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

// Raycasts are off, so a label never takes a tap meant for what lies under it.
engine::Text& AddText(Node& node, float size, Color color, engine::TextAnchor alignment,
                      bool bold) {
    auto& text = node.AddComponent<engine::Text>();
    text.SetFont(bold ? engine::Font::Bold() : engine::Font::Medium());
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// One picture: a frame, the zoom view, its clipping viewport, the zoomed content (the picture
// itself), and over it the spotlight and the marker layer, markers on top so that a tap on the
// spotlighted difference finds it.
BoardPicture AddBoardPicture(Node& board, const std::string& name, bool withHint) {
    // The names form the path ApplyArt searches: "Up" gives
    // UpFrame/Up/Viewport/Content/Hint/Mask/Ring.
    Node& frame = board.AddChild(name + "Frame");
    AddImage(frame, kPaperEdge).SetRaycastTarget(false);
    Node& zoomNode = frame.AddChild(name);
    // The inset of 4 units leaves the paper-coloured frame showing as a thin border around the
    // picture.
    zoomNode.Transform().Stretch(4, 4, 4, 4);
    Node& viewport = zoomNode.AddChild("Viewport");
    viewport.Transform().Stretch();
    // Clips the content, which outgrows the viewport when zoomed in.
    viewport.AddComponent<engine::RectMask2D>();
    Node& content = viewport.AddChild("Content");
    content.Transform().Stretch();
    AddImage(content, Color::White());

    HintPanel* hint = nullptr;
    if (withHint) {
        Node& hintNode = content.AddChild("Hint");
        hintNode.Transform().Stretch();
        // With the pivot in the bottom-left corner, local positions start from the same origin as
        // the points file.
        hintNode.Transform().SetPivot({0, 0});
        Node& veilNode = hintNode.AddChild("Veil");
        veilNode.Transform().Stretch();
        auto& veil = veilNode.AddComponent<SpotlightVeil>();
        veil.SetColor(kInk.WithAlpha(0));
        veil.SetRaycastTarget(false);
        Node& button = hintNode.AddChild("Button");
        button.Transform().Place({0, 0}, {200, 200}, {}, {0.5f, 0.5f});
        // The clear image draws nothing but gives the button an area that can be tapped.
        AddImage(button, Color::Clear());
        auto& uiButton = button.AddComponent<UIButton>();
        uiButton.SetPressedScale(1);
        Node& mask = hintNode.AddChild("Mask");
        mask.Transform().Place({0, 0}, {1, 1}, {}, {0.5f, 0.5f});
        // The ring is a child of the mask, so the hole in the veil and the ring around it move and
        // resize together.
        veil.hole = &mask;
        Node& ring = mask.AddChild("Ring");
        ring.Transform().Stretch();
        // Enlarges the ring to 4/3 of the mask, so that the middle 192 of the drawing's 256 units
        // span the mask. A mask 150 units wide gets a ring 200 wide, and 200 * 192 / 256 is 150
        // again.
        ring.Transform().SetLocalScale({256.f / 192, 256.f / 192});
        AddImage(ring).SetRaycastTarget(false);
        hint = &hintNode.AddComponent<HintPanel>();
        hint->_rectMask = &mask;
        hint->_imageFill = &veil;
        hint->_hintItemButton = &uiButton;
        hint->_rectTransformHintButton = &button;
    }

    Node& container = content.AddChild("Container");
    container.Transform().Stretch();
    // Same bottom-left origin as the hint's node, so markers and spotlight share one coordinate
    // system.
    container.Transform().SetPivot({0, 0});

    auto& zoom = zoomNode.AddComponent<ZoomRect>();
    zoom.SetViewport(&viewport);
    zoom.SetContent(&content);
    zoom.SetMovementType(engine::MovementType::Elastic);
    zoom.Container = &container;
    return {&zoom, hint, &content, &frame};
}

BoardTemplates AddBoardTemplates(Node& board) {
    Node& templates = board.AddChild("Templates");
    // The inactive parent keeps the templates themselves from being drawn or tapped.
    templates.SetActive(false);
    Node& pointNode = templates.AddChild("Point");
    // Anchored to the parent's bottom-left corner but pivoted at its own centre, so a marker's
    // position is the centre of its difference.
    pointNode.Transform().Place({0, 0}, {1, 1}, {}, {0.5f, 0.5f});
    AddImage(pointNode);
    auto& point = pointNode.AddComponent<Point>();
    Node& missNode = templates.AddChild("Miss");
    missNode.Transform().Place({0.5f, 0.5f}, {1, 1});
    AddImage(missNode).SetRaycastTarget(false);
    auto& miss = missNode.AddComponent<MissClick>();
    for (const char* trailName : {"Trail", "TrailFrozen"}) {
        Node& trail = templates.AddChild(trailName);
        trail.Transform().Place({0.5f, 0.5f}, {110, 110});
        AddImage(trail).SetRaycastTarget(false);
    }
    // These lookups are dereferenced without a test because the loop above has just added both
    // names.
    return {templates, point, miss, *templates.Find("Trail"), *templates.Find("TrailFrozen")};
}

// The marker receives its two looks as fields of Point, while the trail has a separate template
// for each look. A missing node is skipped, but a node named "Point" must carry a Point component,
// as AddBoardTemplates gives it.
void ApplyMarkerArt(const BoardArt& art, Node& templates) {
    auto sprite = [](Node* node, const std::shared_ptr<engine::Sprite>& sprite) {
        if (!node) return;
        if (auto* image = node->GetComponent<engine::Image>()) image->SetSprite(sprite);
    };
    if (Node* marker = templates.Find("Point")) {
        auto* point = marker->GetComponent<Point>();
        point->_defaultSprite = art.ring;
        point->_freezeSprite = art.ringFrozen;
    }
    sprite(templates.Find("Miss"), art.miss);
    sprite(templates.Find("Trail"), art.glow);
    sprite(templates.Find("TrailFrozen"), art.glowFrozen);
}

namespace {

// The board's art, once it has been drawn for this screen, on every template and on what
// was copied from them meanwhile.
engine::Task<> ApplyArt(engine::Ref<GamePlayView> view, engine::Ref<Node> templates,
                        engine::Ref<Node> board) {
    co_await engine::NextFrame();  // the canvas has its scale by then
    // The board may be destroyed during a wait, so the references are tested again after each
    // co_await before anything is touched.
    if (!view) co_return;
    auto* canvas = view->GetNode().GetComponentInParent<engine::Canvas>();
    // Without a canvas the art is drawn at density 1; a canvas scale under 0.25 counts as 0.25, so
    // the sprites never shrink to almost nothing.
    float density = canvas ? std::max(canvas->ScaleFactor(), 0.25f) : 1.f;
    BoardArt art = co_await BoardArt::Load(density);
    if (!view || !templates || !board) co_return;
    auto sprite = [](Node* node, const std::shared_ptr<engine::Sprite>& sprite) {
        if (!node) return;
        if (auto* image = node->GetComponent<engine::Image>()) image->SetSprite(sprite);
    };
    ApplyMarkerArt(art, *templates);
    // BuildBoard adds the slot to the templates itself, so ApplyMarkerArt knows nothing of it and
    // it is dressed here.
    if (Node* slot = templates->Find("Slot")) {
        auto* element = slot->GetComponent<ProgressElement>();
        element->unChecked = art.slotEmpty;
        element->unCheckedFreeze = art.slotEmptyFrozen;
        element->checked = art.slotFilled;
        element->checkedFreeze = art.slotFilledFrozen;
        // A new slot keeps the template's look until its first change.
        sprite(slot, art.slotEmpty);
    }
    // The rings are built with the pictures, not copied from a template, so each is reached by its
    // full path.
    for (const char* path : {"UpFrame/Up/Viewport/Content/Hint/Mask/Ring",
                             "DownFrame/Down/Viewport/Content/Hint/Mask/Ring"})
        sprite(board->Find(path), art.spotlight);
    if (Node* frame = board->Find("StripFrame")) {
        sprite(frame, art.frame);
        if (auto* image = frame->GetComponent<engine::Image>()) {
            // Slicing keeps the frame's corners undistorted at any strip width. The teal that
            // stood in for the art would tint the sprite, so the colour goes back to white.
            image->SetType(engine::Image::Type::Sliced);
            image->SetColor(Color::White());
        }
    }
    if (engine::Image* frost = view->_frost.Get()) frost->SetSprite(art.frost);
    // Moved last, because the steps above still read from `art`.
    view->SetArt(std::move(art));
}

}  // namespace

// Fit goes first because it sets the strip's width, on which the width of the slot row depends.
// Only a change of the board's size triggers it here: after changing a field such as `gap`, call
// Fit directly.
void BoardFitter::LateUpdate() {
    if (GetNode().Transform().Size() != _fittedFor) Fit();
    FitSlots();
}

void BoardFitter::FitSlots() {
    Node* row = slots.Get();
    if (!row) return;
    std::size_t count = row->ChildCount();
    float width = row->Transform().Size().x;
    // An empty row returns before the division by its count. Otherwise the work is skipped while
    // both count and width are as last fitted.
    if (count == 0 || (count == _slotsFitted && width == _slotsWidth)) return;
    _slotsFitted = count;
    _slotsWidth = width;
    auto n = static_cast<float>(count);
    // Shares the width left after the gaps, between 24 and slotSide. In a row of 980 with spacing
    // 10, 12 slots get (980 - 110) / 12 = 72.5 each; 10 slots would get 89 and are held to 84.
    // slotSide must not be below 24, or the clamp has no valid range.
    float side = std::clamp((width - slotSpacing * (n - 1)) / n, 24.f, slotSide);
    for (const auto& child : row->Children()) child->Transform().SetSize({side, side});
}

// Takes the smaller of two picture heights: the one that fills the width, and half of what the
// header, strip and three gaps leave. At 1080 by 1920 and an aspect of 1.55, these are about 697
// and 814, so the pictures are 1080 wide. At 1920 by 1080 the second is 394, and the pictures are
// about 611 wide.
void BoardFitter::Fit() {
    Vec2 area = GetNode().Transform().Size();
    _fittedFor = area;
    float available = area.y - headerHeight - stripHeight - gap * 3;
    // On a board lower than the header, strip and gaps together, `available` is negative; the
    // pictures then get height 0 instead of a negative size.
    float height = std::max(0.f, std::min(area.x / aspect, available / 2));
    float width = height * aspect;
    float total = headerHeight + stripHeight + height * 2 + gap * 3;
    // Centres the whole stack: this comes to total / 2 above the middle, so a total of 1686 starts
    // at 843.
    float top = area.y / 2 - (area.y - total) / 2;  // from the centre, y up
    // `fromTop` is the y of the node's upper edge; the node's centre goes half its height below
    // it. A null node is skipped, though its space stays reserved.
    auto place = [&](Node* node, float nodeWidth, float nodeHeight, float fromTop) {
        if (node)
            node->Transform().Place({0.5f, 0.5f}, {nodeWidth, nodeHeight},
                                    {0, fromTop - nodeHeight / 2});
    };
    place(header.Get(), width, headerHeight, top);
    place(up.Get(), width, height, top - headerHeight - gap);
    place(down.Get(), width, height, top - headerHeight - gap * 2 - height);
    // Keeps the strip at least 20 units from each side of the board: on a board 1080 wide it is at
    // most 1040.
    place(strip.Get(), std::min(width, std::max(area.x - 40, 0.f)), stripHeight,
          top - headerHeight - gap * 3 - height * 2);
}

GamePlayView& BuildBoard(Node& parent) {
    engine::SceneManager* scenes = &engine::Runtime::Get().Scenes();
    // The batch stays open until the function returns, so it also covers the fields set after each
    // AddComponent.
    engine::SceneManager::BuildBatch batch(*scenes);
    Node& board = parent.AddChild("Board");
    board.Transform().Stretch();

    // Frost first: it shows around the pictures, never over them.
    Node& frostNode = board.AddChild("Frost");
    frostNode.Transform().Stretch();
    auto& frost = AddImage(frostNode, Color::White().WithAlpha(0));
    frost.SetRaycastTarget(false);
    frostNode.SetActive(false);

    // ---- templates, copied per level ----
    BoardTemplates marks = AddBoardTemplates(board);
    Node& templates = marks.templates;
    Point& point = marks.point;
    MissClick& miss = marks.miss;
    Node& slotNode = templates.AddChild("Slot");
    // The same side as BoardFitter's default slotSide, the size a slot has when the row is not
    // crowded.
    slotNode.Transform().Place({0.5f, 0.5f}, {84, 84});
    AddImage(slotNode).SetRaycastTarget(false);
    auto& slot = slotNode.AddComponent<ProgressElement>();
    Node& penaltyNode = templates.AddChild("Penalty");
    penaltyNode.Transform().Stretch();
    auto& penalty = AddText(penaltyNode, 54, kCoralDark, engine::TextAnchor::MiddleCenter, true);
    penalty.SetAlpha(0);

    // ---- header: the level's name and the countdown ----
    Node& header = board.AddChild("Header");
    Node& nameNode = header.AddChild("LevelName");
    nameNode.Transform().Stretch(24, 0, 360, 0);
    auto& levelName = AddText(nameNode, 56, kInk, engine::TextAnchor::MiddleLeft, true);
    Node& timerNode = header.AddChild("Timer");
    timerNode.Transform().Place({1, 0.5f}, {240, 110}, {-24, 0}, {1, 0.5f});
    auto& timer = AddText(timerNode, 76, kTealDark, engine::TextAnchor::MiddleRight, true);
    timer.SetText("00:00");
    Node& penalties = header.AddChild("Penalties");
    // Measured from the right edge, the countdown covers 24 to 264 units and the penalties 280 to
    // 420, so a penalty text appears beside the time and not over it.
    penalties.Transform().Place({1, 0.5f}, {140, 80}, {-280, 0}, {1, 0.5f});

    // ---- the pictures ----
    BoardPicture up = AddBoardPicture(board, "Up", true);
    BoardPicture down = AddBoardPicture(board, "Down", true);
    // Each view refers to the other, so the links can be set only when both pictures exist.
    up.zoom->syncingRect = down.zoom;
    down.zoom->syncingRect = up.zoom;

    // ---- the strip ----
    Node& stripFrame = board.AddChild("StripFrame");
    AddImage(stripFrame, kTealDark).SetRaycastTarget(false);
    Node& stripNode = stripFrame.AddChild("Strip");
    // In a strip 120 high, the insets of 16 leave 88 units, enough for a slot of 84.
    stripNode.Transform().Stretch(30, 16, 30, 16);
    // Must equal BoardFitter's slotSpacing: FitSlots subtracts that value when it shares out the
    // width, while this layout places the gaps.
    constexpr float fitterSpacing = 10;
    auto& layout = stripNode.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetSpacing(fitterSpacing);
    // The layout only positions the slots. If it controlled or expanded them, it would override
    // the sizes that FitSlots sets.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& strip = stripNode.AddComponent<ProgressBar>();
    strip.elementTemplate = &slot;

    // ---- above everything: trails, misses, and the blocker of the win sequence ----
    Node& trailNode = board.AddChild("Trails");
    trailNode.Transform().Stretch();
    auto& trails = trailNode.AddComponent<TrailController>();
    trails._trailTemplate = &marks.trail;
    trails._trailFreezeTemplate = &marks.trailFrozen;
    Node& misses = board.AddChild("Misses");
    misses.Transform().Stretch();
    Node& blocker = board.AddChild("Blocker");
    blocker.Transform().Stretch();
    // Invisible, but while active it lies over the board and catches the taps.
    AddImage(blocker, Color::Clear());
    blocker.SetActive(false);
    strip.blocker = &blocker;

    auto& container = board.AddComponent<ImageContainer>();
    container.canvas = &misses;
    container.pointTemplate = &point;
    container.missClickTemplate = &miss;
    container.UpRect = up.zoom;
    container.DownRect = down.zoom;
    container._upHintPanel = up.hint;
    container._downHintPanel = down.hint;

    auto& sketch = board.AddComponent<LevelSketchMaker>();
    sketch.levelSketch = down.content;

    auto& fitter = board.AddComponent<BoardFitter>();
    fitter.header = &header;
    fitter.up = up.frame;
    fitter.down = down.frame;
    // The fitter sizes the outer frame but measures the inner row, which the insets make narrower.
    fitter.strip = &stripFrame;
    fitter.slots = &stripNode;

    auto& view = board.AddComponent<GamePlayView>();
    view._levelName = &levelName;
    view._timerText = &timer;
    view._missClickTimeText = &penalty;
    view._missClickTimeContent = &penalties;
    view._progressBar = &strip;
    view._container = &container;
    view._trailController = &trails;
    view._frost = &frost;
    // The view is returned before its art has arrived; the task gets references, so it can tell
    // when the board is gone.
    view.Tasks().Start(ApplyArt(&view, &templates, &board), "board art");
    return view;
}

}  // namespace hm
