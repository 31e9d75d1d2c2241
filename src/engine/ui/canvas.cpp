/*
 * Turns the registered canvases into one frame's draw list and finds the graphics under a screen
 * point. PreRender fits the root canvases to the screen and then raises WillRebuildLayout; Render
 * afterwards walks the sorting canvases back to front, and Draw bakes placement, tint and group
 * alpha into the vertices. Render reuses the last frame while the placement epoch stands still, so
 * sorting changes and registrations call RectTransform::Touch. Drawing and hit testing share
 * CanvasesFrontToBack and GraphicsInOrder, which keeps what is hit in step with what is seen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_assets.h"

namespace engine {

// ---- Canvas ----

void Canvas::SetSortingOrder(int order) {
    // Setting the same order again leaves the epoch alone, so it does not cost a rebuilt frame.
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    RectTransform::Touch();
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting == value) return;
    _overrideSorting = value;
    RectTransform::Touch();
}

void Canvas::SetScaleFactor(float factor) {
    // Zero, negative and NaN factors all become 1, because FitToScreen divides by this value.
    _scaleFactor = factor > 0 ? factor : 1;
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent so that the canvas does not find itself.
    Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::SortingCanvas() {
    // Past this check a canvas above is known to exist, so neither the parent nor the lookup below
    // can be null. The climb ends at the nearest overriding canvas or the root.
    if (IsRootCanvas() || _overrideSorting) return *this;
    return GetNode().Parent()->GetComponentInParent<Canvas>()->SortingCanvas();
}

namespace {
// Appends a node's graphics before its children's, so children draw over parents and later
// siblings over earlier ones. ActiveSelf is enough here: the walk has already stopped at an
// inactive ancestor, and GraphicsInOrder checks those above the canvas.
void CollectGraphics(Node& node, Node& canvasNode, std::vector<Graphic*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    // The starting node is exempt, or an overriding canvas would exclude itself and draw nothing.
    // A disabled nested canvas does not cut the walk either; its graphics stay with the outer one.
    if (&node != &canvasNode) {
        if (Canvas* nested = node.GetComponent<Canvas>();
            nested && nested->Enabled() && nested->OverrideSorting())
            return;
    }
    for (Graphic* graphic : node.GetComponents<Graphic>())
        if (graphic->Enabled()) out.push_back(graphic);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectGraphics(*node.Child(i), canvasNode, out);
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInOrder() {
    std::vector<Graphic*> graphics;
    if (GetNode().ActiveInHierarchy()) CollectGraphics(GetNode(), GetNode(), graphics);
    return graphics;
}

void Canvas::FitToScreen(Vec2 screenSize) {
    if (!IsRootCanvas()) return;
    RectTransform& rect = Transform();
    // With both anchors in one corner the size delta is the whole size. It is divided by the
    // factor because the scale multiplies it back: a 2160x3840 screen at factor 2 gives a
    // 1080x1920 canvas that still covers the screen.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetRotation(0);
    rect.SetLocalScale({_scaleFactor, _scaleFactor});
    rect.SetSizeDelta(screenSize / _scaleFactor);
}

void Canvas::OnEnable() {
    if (UISystem* ui = UISystem::Current()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Current()) ui->Unregister(*this);
}

// ---- CanvasScaler ----

float CanvasScaler::FactorFor(Vec2 screen) const {
    // Sizes that are not positive have no usable ratio or logarithm, so they leave the scale at 1.
    if (_reference.x <= 0 || _reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Logs make doubling and halving cancel out. With a 1080x1920 reference, a 2160x960 screen
    // gives 1 and -1, which at match 0.5 blend to 0 and a factor of 1; averaging the ratios 2 and
    // 0.5 would give 1.25.
    float logWidth = std::log2(screen.x / _reference.x);
    float logHeight = std::log2(screen.y / _reference.y);
    return std::exp2(Lerp(logWidth, logHeight, _match));
}

void CanvasScaler::Update() {}

// ---- UISystem ----

UISystem::UISystem(Runtime& runtime) : _runtime(runtime) {}

// Defined here because the header only forward-declares UIAssets and LayoutRebuilder, and
// unique_ptr needs the complete types to delete them.
UISystem::~UISystem() = default;

UIAssets& UISystem::Assets() {
    if (!_assets) _assets = std::make_unique<UIAssets>(_runtime);
    return *_assets;
}

LayoutRebuilder& UISystem::Layouts() {
    if (!_layouts) _layouts = std::make_unique<LayoutRebuilder>(*this);
    return *_layouts;
}

UISystem* UISystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindSystem<UISystem>() : nullptr;
}

void UISystem::Register(Canvas& canvas) {
    // A repeated registration keeps its first place in the list, since that place decides ties in
    // sorting. Disabling and enabling a canvas moves it to the end, in front of others of equal
    // order.
    for (auto& each : _canvases)
        if (each.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
    RectTransform::Touch();
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& each) { return each.Get() == &canvas; });
    RectTransform::Touch();
}

std::vector<Canvas*> UISystem::CanvasesFrontToBack() {
    // Canvases that are gone must leave the list before the loop below dereferences each entry.
    std::erase_if(_canvases, [](const Ref<Canvas>& each) { return !each; });
    std::vector<std::pair<Canvas*, std::size_t>> sorting;
    // Nested canvases that do not override sorting are left out; their graphics come with their
    // sorting canvas.
    for (auto& each : _canvases)
        if (each->IsActiveAndEnabled() && &each->SortingCanvas() == each.Get())
            sorting.emplace_back(each.Get(), sorting.size());
    // On equal order the later registered canvas is in front.
    std::sort(sorting.begin(), sorting.end(), [](const auto& a, const auto& b) {
        // The unique index makes the order total, so an unstable sort gives the same result each
        // time. Orders 0, 5, 0 registered as A, B, C come out as B, C, A.
        if (a.first->SortingOrder() != b.first->SortingOrder())
            return a.first->SortingOrder() > b.first->SortingOrder();
        return a.second > b.second;
    });
    std::vector<Canvas*> front;
    front.reserve(sorting.size());
    for (auto& [canvas, index] : sorting) front.push_back(canvas);
    return front;
}

std::vector<Graphic*> UISystem::RaycastAll(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : CanvasesFrontToBack()) {
        std::vector<Graphic*> graphics = canvas->GraphicsInOrder();
        // Reversed drawing order puts the topmost graphic first.
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if ((*graphic)->Raycast(screenPoint)) hits.push_back(*graphic);
    }
    return hits;
}

void UISystem::PreRender() {
    Vec2 screen = _runtime.Scenes().ScreenSize();
    for (auto& canvas : _canvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // The factor has to be set before FitToScreen reads it. Without an enabled scaler the
        // canvas keeps the factor it has.
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            canvas->SetScaleFactor(scaler->FactorFor(screen));
        canvas->FitToScreen(screen);
    }
    // Raised after the fitting, so that layout works with this frame's canvas sizes.
    WillRebuildLayout.Raise();
}

void UISystem::Draw(Canvas& canvas, DrawList& list) {
    for (Graphic* graphic : canvas.GraphicsInOrder()) {
        const Mesh& mesh = graphic->GetMesh();
        if (mesh.Empty()) continue;
        Color tint = graphic->Tint();
        float alpha = CanvasGroup::EffectiveAlpha(graphic->GetNode()) * Clamp01(tint.a);
        if (alpha <= 0) continue;
        // No clip means no mask applies, while an empty one means the masks leave nothing visible.
        std::optional<Rect> clip = RectMask2D::ClipFor(graphic->GetNode());
        if (clip && clip->Empty()) continue;
        Affine world = graphic->GetNode().Transform().LocalToWorld();
        _scratch.clear();
        for (const UIVertex& vertex : mesh.vertices) {
            Color32 color = vertex.color;
            // Clamping the tint keeps each product within a byte: 200 under a tint of 0.5 becomes
            // 100, and a tint above 1 does not brighten.
            if (tint.r != 1 || tint.g != 1 || tint.b != 1) {
                color.r = static_cast<std::uint8_t>(std::lround(color.r * Clamp01(tint.r)));
                color.g = static_cast<std::uint8_t>(std::lround(color.g * Clamp01(tint.g)));
                color.b = static_cast<std::uint8_t>(std::lround(color.b * Clamp01(tint.b)));
            }
            if (alpha < 1) color.a = static_cast<std::uint8_t>(std::lround(color.a * alpha));
            _scratch.push_back({world.Apply(vertex.position), vertex.uv, color});
        }
        list.Add(graphic->GetTexture(), clip, _scratch.data(), _scratch.size(), mesh.indices.data(),
                 mesh.indices.size());
    }
}

namespace {
bool SameBatches(const std::vector<DrawBatch>& a, const std::vector<DrawBatch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].texture != b[i].texture || a[i].clip != b[i].clip ||
            a[i].firstIndex != b[i].firstIndex || a[i].indexCount != b[i].indexCount)
            return false;
    return true;
}
bool SameFrame(const DrawList& a, const DrawList& b) {
    // Sizes are compared first so that memcmp stays within both arrays, and empty arrays skip it
    // because their data may be null.
    return a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
           (a.vertices.empty() || std::memcmp(a.vertices.data(), b.vertices.data(),
                                              a.vertices.size() * sizeof(Vertex)) == 0) &&
           SameBatches(a.batches, b.batches) && a.clearColor == b.clearColor;
}
}  // namespace

void UISystem::AppendPrevious(DrawList& list) const {
    if (list.vertices.empty()) {
        list.vertices = _previous.vertices;
        list.indices = _previous.indices;
        list.batches = _previous.batches;
        return;
    }
    // Copied indices are shifted past the vertices already in the list: with 8 present, index 3
    // becomes 11.
    auto base = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), _previous.vertices.begin(), _previous.vertices.end());
    for (const DrawBatch& batch : _previous.batches) {
        auto first = static_cast<std::uint32_t>(list.indices.size());
        for (std::uint32_t i = 0; i < batch.indexCount; ++i)
            list.indices.push_back(base + _previous.indices[batch.firstIndex + i]);
        // Only the last batch may grow, which preserves drawing order. This relies on that batch
        // ending where the list's indices ended before the copy.
        if (!list.batches.empty() && list.batches.back().texture == batch.texture &&
            list.batches.back().clip == batch.clip)
            list.batches.back().indexCount += batch.indexCount;
        else
            list.batches.push_back({batch.texture, batch.clip, first, batch.indexCount});
    }
}

bool UISystem::Render(DrawList& list) {
    // Every change that shows bumps the placement epoch (graphics, placements, activity, canvas
    // groups, canvases), so a still screen takes the frame it built before.
    std::uint64_t epoch = RectTransform::Epoch();
    if (epoch == _builtEpoch) {
        AppendPrevious(list);
        return false;
    }
    // Stored as read before building, so a change made while drawing leaves the epoch ahead and
    // the next call builds again.
    _builtEpoch = epoch;
    std::vector<Canvas*> canvases = CanvasesFrontToBack();
    // Back canvases go first so that the front ones cover them.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) Draw(**canvas, list);
    // The epoch can move without a visible difference; answering false then reports an unchanged
    // frame.
    if (SameFrame(list, _previous)) return false;
    _previous = list;
    return true;
}

}  // namespace engine
