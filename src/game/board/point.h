#pragma once

#include <memory>

#include "engine/async/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/image.h"

namespace hm {

// Point is one difference marker on one picture: a ring on a square that catches taps on its
// spot. It is hidden (fully transparent, but still catching taps) until the difference is
// found, and then shown on both pictures: each marker knows its twin on the other picture.
class Point : public engine::ComponentBase<Point>, public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::Sprite> _freezeSprite;
    std::shared_ptr<engine::Sprite> _defaultSprite;

    // Raised for a tap made with one finger alone.
    engine::Event<Point&, const engine::PointerEventData&> OnMouseClicked;

    bool IsHidden() const;
    void Show();
    void Hide();
    // This marker, then its twin.
    void ShowBoth();
    void HideBoth();
    void SetFreezeMode(bool state);
    void SetLinkedPoint(Point& point) { _linkedPoint = &point; }
    Point* LinkedPoint() const { return _linkedPoint.Get(); }
    engine::Image* GetImage() const { return _image.Get(); }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<Point> _linkedPoint;
};

// The found difference's rings pop on both pictures, so the find is felt wherever the player
// was looking.
void PopFoundRings(Point& point);

// One miss marker: a cross where the player tapped beside every difference, gone after 1 s.
class MissClick : public engine::ComponentBase<MissClick> {
protected:
    void Start() override;
};

// The scene object that the win popups copy as the sketch of the finished level: the picture
// with its markers. The last one created answers Instance.
class LevelSketchMaker : public engine::ComponentBase<LevelSketchMaker> {
public:
    engine::Ref<engine::Node> levelSketch;

    static LevelSketchMaker* Instance();
    engine::Node* LevelSketch() const { return levelSketch.Get(); }

protected:
    void Awake() override;
};

}  // namespace hm
