#pragma once

#include <utility>
#include <vector>

#include "content/levels/level_data.h"
#include "engine/async/event.h"
#include "engine/base/result.h"
#include "game/board/hint_panel.h"
#include "game/board/point.h"
#include "game/board/zoom_rect.h"

namespace hm {

// BaseImageContainer is the difference board: the two pictures of a level, one above the
// other, each in its zoom view, with one marker per difference on each. It turns a tap on a
// picture into exactly one of three outcomes: a hidden difference found, a miss, or nothing
// (a found difference, a place under a 2D collider, a tap outside the visible picture). What a
// find or a miss costs or earns is its owner's business.
class BaseImageContainer : public engine::ComponentBase<BaseImageContainer> {
public:
    engine::Event<Point&> OnPointClicked;
    // The world point of a tap that hit neither a marker nor a 2D collider.
    engine::Event<engine::Vec3> OnMissClick;
    engine::Event<> ZoomChanged;

    // The reference picture the points files are measured in, and a marker's side.
    float OldImageWidth = kPictureUnitsWide;
    float OldImageHeight = kPictureUnitsHigh;
    float OldPointSize = 2;

    engine::Ref<engine::Node> canvas;  // parent of the miss markers
    engine::Ref<Point> pointTemplate;
    engine::Ref<MissClick> missClickTemplate;
    engine::Ref<ZoomRect> UpRect;
    engine::Ref<ZoomRect> DownRect;
    std::vector<engine::Ref<Point>> UpPoints;
    std::vector<engine::Ref<Point>> DownPoints;

    // The pictures, then the markers. Fails, leaving the board without markers, when the
    // level lacks a picture or its points file is missing, unreadable or empty: such a level
    // could never be won.
    engine::Task<engine::Status> Init(LevelData resources);
    engine::Task<engine::Status> LoadImages(LevelData resources);
    engine::Task<engine::Status> LoadPoints(LevelData resources);

    void ClearPoints();
    std::pair<Point*, Point*> CreatePointsPair(engine::Vec2 pos, engine::Vec2 scale);
    engine::Vec2 ConvertPointPos(engine::Vec2 pos) const;
    engine::Vec2 ConvertPointSize() const;
    void CreateMissClick(engine::Vec2 position);
    void SetZoomInteraction(bool isInteraction);
    int PointsCount() const { return static_cast<int>(UpPoints.size()); }

    // Hides every marker of both pictures.
    virtual void Reset();

    void OnUpPointClicked(Point& point, const engine::PointerEventData& data);
    void OnDownPointClicked(Point& point, const engine::PointerEventData& data);
    void OnRectClicked(const engine::PointerEventData& data);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void PointClicked(Point& point, const engine::PointerEventData& data, ZoomRect* rect);
    void PlacePoints();
    engine::Vec2 ViewportSize() const;

    // The markers' taps; a copy of the board listens to no markers.
    struct PointLinks {
        engine::Subscriptions items;
        PointLinks() = default;
        PointLinks(const PointLinks&) {}
        PointLinks& operator=(const PointLinks&) = delete;
    };

    std::vector<PointData> _points;
    PointLinks _pointSubscriptions;
    engine::Vec2 _placedFor;
};

// ImageContainer is the main game's board: the base board with the hint spotlight on both
// pictures and the frozen look of the markers.
class ImageContainer : public engine::ComponentBase<ImageContainer, BaseImageContainer> {
public:
    engine::Ref<HintPanel> _upHintPanel;
    engine::Ref<HintPanel> _downHintPanel;

    bool IsHintEnabled() const;
    void ZoomOut();
    void SetFreezeMode(bool state);
    void ShowHint(const Point& point);
    void DisableHint();
    // The earliest difference of the points file still hidden, or null.
    Point* GetFirstHiddenPoint() const;

    void Reset() override;

protected:
    void Awake() override;
};

}  // namespace hm
