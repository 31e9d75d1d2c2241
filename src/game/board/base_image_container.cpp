/*
 * Shows a level as an upper and a lower picture, lays a pair of linked markers over each
 * difference, and sorts taps into finds and misses. Init loads the pictures first and the points
 * second, and stops at the first failure. A tap on a marker goes through PointClicked to
 * OnPointClicked; a tap on a picture goes through OnRectClicked to OnMissClick. The points stay
 * stored in the units of the level data, so LateUpdate can place the markers again when the
 * viewport changes size. ImageContainer adds hints, zooming out and freezing on top.
 */
#include "game/board/base_image_container.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/physics/camera.h"
#include "engine/physics/physics_2d.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "foundation/audio/sound_manager.h"
#include "game/board/board_art.h"
#include "platform/haptics.h"

namespace hm {

using engine::Vec2;

void BaseImageContainer::Awake() {
    UpPoints.clear();
    DownPoints.clear();
    for (ZoomRect* rect : {UpRect.Get(), DownRect.Get()}) {
        // Either picture may be absent; the other one still gets its subscriptions.
        if (!rect) continue;
        Listen(rect->OnClicked.Subscribe(
            [this](const engine::PointerEventData& data) { OnRectClicked(data); }));
        Listen(rect->ZoomChanged.Subscribe([this](float) { ZoomChanged.Raise(); }));
    }
}

engine::Task<engine::Status> BaseImageContainer::Init(LevelData resources) {
    // The board can be destroyed while the load is awaited. This reference then turns empty, and
    // it must be checked after each await before a member is touched.
    engine::Ref<BaseImageContainer> self(this);
    engine::Status images = co_await LoadImages(resources);
    if (!self) co_return engine::Error{"the board is gone"};
    if (!images) {
        // The markers of the previous level go too, so that they do not stay over pictures they do
        // not belong to.
        ClearPoints();
        co_return images;
    }
    co_return co_await LoadPoints(std::move(resources));
}

engine::Task<engine::Status> BaseImageContainer::LoadImages(LevelData resources) {
    engine::Ref<BaseImageContainer> self(this);
    auto [up, down] = co_await resources.GetSprites();
    if (!self) co_return engine::Error{"the board is gone"};
    auto put = [](ZoomRect* rect, std::shared_ptr<engine::Sprite> sprite) {
        if (!rect || !rect->Content) return;
        if (auto* image = rect->Content->GetComponent<engine::Image>())
            image->SetSprite(std::move(sprite));
    };
    // Both pictures are handed over before either is checked, so when one is lacking the other
    // still appears.
    put(UpRect.Get(), up);
    put(DownRect.Get(), down);
    // When both are lacking, the message names the upper one only.
    if (!up || !down)
        co_return engine::Error{fmt::format("the level \"{}\" lacks its {} picture", resources.Name,
                                            !up ? "upper" : "lower")};
    co_return engine::Success();
}

engine::Task<engine::Status> BaseImageContainer::LoadPoints(LevelData resources) {
    // The old markers go before the wait, so none of them can be tapped while the new points load.
    ClearPoints();
    engine::Ref<BaseImageContainer> self(this);
    auto read = co_await resources.GetPointsData();
    if (!self) co_return engine::Error{"the board is gone"};
    if (!read)
        co_return engine::Error{fmt::format("the points of the level \"{}\" are unreadable: {}",
                                            resources.Name, read.ErrorText())};
    if (read->empty())
        co_return engine::Error{
            fmt::format("the level \"{}\" has no differences to find", resources.Name)};
    Vec2 scale = ConvertPointSize();
    _points = std::move(*read);
    // LateUpdate compares the viewport with this size and moves the markers only when the two
    // differ.
    _placedFor = ViewportSize();
    for (const PointData& data : _points) {
        auto [up, down] = CreatePointsPair(ConvertPointPos({data.x, data.y}), scale);
        if (!up || !down) {
            ClearPoints();
            co_return engine::Error{"the board has no marker template"};
        }
        // The subscriptions are collected in one place so that ClearPoints can end them together
        // with the markers.
        _pointSubscriptions.items +=
            up->OnMouseClicked.Subscribe([this](Point& point, const engine::PointerEventData& tap) {
                OnUpPointClicked(point, tap);
            });
        _pointSubscriptions.items += down->OnMouseClicked.Subscribe(
            [this](Point& point, const engine::PointerEventData& tap) {
                OnDownPointClicked(point, tap);
            });
        // The two lists grow together and in the order of `_points`, so one index means the same
        // difference in all three; PlacePoints and SetFreezeMode rely on it.
        UpPoints.emplace_back(up);
        DownPoints.emplace_back(down);
    }
    co_return engine::Success();
}

void BaseImageContainer::ClearPoints() {
    if (DownPoints.empty()) return;
    UpPoints.clear();
    DownPoints.clear();
    _points.clear();
    _pointSubscriptions.items.Clear();
    // The layers are emptied whole: anything else placed under a Container is destroyed along with
    // the markers.
    for (ZoomRect* rect : {DownRect.Get(), UpRect.Get()}) {
        if (!rect || !rect->Container) continue;
        for (const auto& child : rect->Container->Children()) child->Destroy();
    }
}

// Clones the template once under each picture's layer, at the same position and scale. A null in
// the answer means that the template, a picture or its layer is absent, or that the clone has no
// Point; the caller must check both halves.
std::pair<Point*, Point*> BaseImageContainer::CreatePointsPair(Vec2 pos, Vec2 scale) {
    Point* source = pointTemplate.Get();
    if (!source) return {nullptr, nullptr};
    auto copy = [&](ZoomRect* rect) -> Point* {
        if (!rect || !rect->Container) return nullptr;
        engine::Node& node = source->GetNode().CloneUnder(*rect->Container);
        // The copy is switched on explicitly, so the template itself may stay inactive in the
        // scene.
        node.SetActive(true);
        engine::RectTransform& placement = node.Transform();
        // Measured from the layer's origin, its bottom-left corner.
        placement.SetAnchors({0, 0}, {0, 0});
        placement.SetLocalPosition(pos);
        placement.SetLocalScale(scale);
        // With a size of one unit the scale alone sets how large the marker is, which is why
        // ConvertPointSize can answer a side length.
        placement.SetSizeDelta({1, 1});
        return node.GetComponent<Point>();
    };
    Point* up = copy(UpRect.Get());
    Point* down = copy(DownRect.Get());
    // The link is made in both directions, and only when both halves exist.
    if (up && down) {
        up->SetLinkedPoint(*down);
        down->SetLinkedPoint(*up);
    }
    return {up, down};
}

Vec2 BaseImageContainer::ViewportSize() const {
    const ZoomRect* rect = UpRect.Get();
    if (!rect || !rect->Viewport) return {};
    return rect->Viewport->Transform().Size();
}

// Scales each axis by itself from the size the level data was made for to the present viewport. In
// a viewport 500 wide, an x of half OldImageWidth lands at 250.
Vec2 BaseImageContainer::ConvertPointPos(Vec2 pos) const {
    Vec2 view = ViewportSize();
    return {pos.x * view.x / OldImageWidth, pos.y * view.y / OldImageHeight};
}

Vec2 BaseImageContainer::ConvertPointSize() const {
    // Only the width counts, so a marker stays square even when the viewport's proportions differ
    // from those of the old image.
    float side = ViewportSize().x / (OldImageWidth / OldPointSize);
    return {side, side};
}

void BaseImageContainer::LateUpdate() {
    // The screen was resized: the markers keep to their places on the pictures.
    if (_points.empty() || ViewportSize() == _placedFor) return;
    _placedFor = ViewportSize();
    PlacePoints();
}

// Positions are worked out afresh from the stored points, not from where the markers stand now, so
// repeated resizes add up no rounding error.
void BaseImageContainer::PlacePoints() {
    Vec2 scale = ConvertPointSize();
    for (std::size_t i = 0; i < _points.size() && i < UpPoints.size(); ++i) {
        Vec2 position = ConvertPointPos({_points[i].x, _points[i].y});
        for (Point* point : {UpPoints[i].Get(), DownPoints[i].Get()}) {
            if (!point) continue;
            point->Transform().SetLocalPosition(position);
            point->Transform().SetLocalScale(scale);
        }
    }
}

void BaseImageContainer::CreateMissClick(Vec2 position) {
    MissClick* source = missClickTemplate.Get();
    engine::Node* parent = canvas.Get();
    if (source && parent) {
        engine::Node& node = source->GetNode().CloneUnder(*parent);
        node.SetActive(true);
        node.Transform().SetPosition(position);
        node.Transform().SetLocalScale(ConvertPointSize());
        node.Transform().SetSize({1, 1});
    }
    // The buzz and the sound do not depend on the mark: they play even when the template or the
    // canvas is not set.
    platform::Haptics::Pulse(platform::HapticType::Warning);
    SoundManager::PlaySound(SoundStorage::Instance().ErrorClick);
}

void BaseImageContainer::SetZoomInteraction(bool isInteraction) {
    if (ZoomRect* rect = UpRect.Get()) rect->SetZoomInteraction(isInteraction);
    if (ZoomRect* rect = DownRect.Get()) rect->SetZoomInteraction(isInteraction);
}

void BaseImageContainer::Reset() {
    // Only the upper list is walked; the lower markers are left to HideBoth.
    for (const auto& point : UpPoints)
        if (Point* marker = point.Get()) marker->HideBoth();
}

void BaseImageContainer::OnUpPointClicked(Point& point, const engine::PointerEventData& data) {
    PointClicked(point, data, UpRect.Get());
}

void BaseImageContainer::OnDownPointClicked(Point& point, const engine::PointerEventData& data) {
    PointClicked(point, data, DownRect.Get());
}

void BaseImageContainer::PointClicked(Point& point, const engine::PointerEventData& data,
                                      ZoomRect* rect) {
    // A marker panned out of its picture's view is still there, but out of the player's sight.
    if (!rect || !rect->IsScreenPosInViewport(data.position) || !point.IsHidden()) return;
    SoundManager::PlaySound(SoundStorage::Instance().SuccessClick);
    platform::Haptics::Pulse(platform::HapticType::MediumImpact);
    // Nothing here uncovers the marker. That is left to the subscribers, and while the point stays
    // hidden another tap raises the event again.
    OnPointClicked.Raise(point);
}

void BaseImageContainer::OnRectClicked(const engine::PointerEventData& data) {
    ZoomRect* up = UpRect.Get();
    ZoomRect* down = DownRect.Get();
    // A tap inside either viewport will do, since both pictures share this handler.
    bool inside = (up && up->IsScreenPosInViewport(data.position)) ||
                  (down && down->IsScreenPosInViewport(data.position));
    if (!inside) return;
    engine::Ray ray;
    if (engine::Camera* camera = engine::Camera::Main())
        ray = camera->ScreenPointToRay(data.position);
    else
        ray.origin = {data.position.x, data.position.y, 0};
    // A ray that meets a 2D collider has landed on something, so the tap is not counted as a miss.
    if (engine::Physics2D::Raycast({ray.origin.x, ray.origin.y},
                                   {ray.direction.x, ray.direction.y}))
        return;
    OnMissClick.Raise(ray.origin + ray.direction);
}

void ImageContainer::Awake() {
    // The base must run as well, because it subscribes to the taps and zoom changes of both
    // pictures.
    BaseImageContainer::Awake();
    if (HintPanel* panel = _upHintPanel.Get()) panel->Hide(true);
    if (HintPanel* panel = _downHintPanel.Get()) panel->Hide(true);
}

// The upper panel speaks for both, as ShowHint and DisableHint switch them together; without an
// upper panel the answer is false.
bool ImageContainer::IsHintEnabled() const {
    const HintPanel* panel = _upHintPanel.Get();
    return panel && panel->IsShowed();
}

void ImageContainer::ZoomOut() {
    if (ZoomRect* rect = UpRect.Get()) rect->ZoomOut();
    if (ZoomRect* rect = DownRect.Get()) rect->ZoomOut();
}

void ImageContainer::SetFreezeMode(bool state) {
    for (int i = 0; i < PointsCount(); ++i) {
        if (Point* point = UpPoints[i].Get()) point->SetFreezeMode(state);
        if (Point* point = DownPoints[i].Get()) point->SetFreezeMode(state);
    }
}

void ImageContainer::ShowHint(const Point& point) {
    // Zooming out comes first, since a zoomed picture may have the hinted place outside its view.
    ZoomOut();
    if (HintPanel* panel = _downHintPanel.Get()) panel->Show(point);
    if (HintPanel* panel = _upHintPanel.Get()) panel->Show(point);
}

void ImageContainer::DisableHint() {
    if (HintPanel* panel = _downHintPanel.Get()) panel->Hide(true);
    if (HintPanel* panel = _upHintPanel.Get()) panel->Hide(true);
}

// Goes through the upper markers in the order of the level data and takes the first whose image is
// fully transparent. An alpha of 0.1 already counts as shown. Null means that no such marker is
// left, or that none was loaded.
Point* ImageContainer::GetFirstHiddenPoint() const {
    for (const auto& ref : UpPoints) {
        Point* point = ref.Get();
        if (point && point->GetImage() && point->GetImage()->Alpha() == 0) return point;
    }
    return nullptr;
}

void ImageContainer::Reset() {
    ZoomOut();
    BaseImageContainer::Reset();
}

}  // namespace hm
