/*
 * Finds the pages once, in Awake, and from then on works by moving the content horizontally. Every
 * move goes through MoveToPage, which records the target and the new current page and raises
 * Scrolling at once; LateUpdate then closes the distance frame by frame. A page's target is read
 * from its laid-out position, so pages may differ in width.
 */
#include "ui/controls/page_horizontal_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {

void PageHorizontalScroll::Awake() {
    _scrollRectComponent = GetComponent<engine::ScrollRect>();
    _container = _scrollRectComponent ? _scrollRectComponent->Content() : nullptr;
    _items.clear();
    if (_container)
        for (const auto& page : _container->Children()) _items.emplace_back(page.get());
    _count = static_cast<int>(_items.size());
    _isMoving = false;
    if (_count == 0) {
        engine::Log::Warning("[Pager] '{}' has no pages", GetNode().Name());
        return;
    }
    int index = Clamped(StartingPage);
    SetContainerPositionX(RestingPosition(index));
    _currentPage = index;
    Scrolling.Raise({index, _count});
}

int PageHorizontalScroll::Clamped(int pageIndex) const {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp is
    // undefined with bounds in the wrong order.
    return std::clamp(pageIndex, 0, std::max(_count - 1, 0));
}

float PageHorizontalScroll::RestingPosition(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_items.size()) || !_items[pageIndex])
        return ContainerPositionX();
    // The content moves opposite to the page: a page at x 1080 is in place when the content stands
    // at -1080.
    return -_items[pageIndex]->Transform().LocalPosition().x;
}

float PageHorizontalScroll::ContainerPositionX() const {
    return _container ? _container->Transform().AnchoredPosition().x : 0;
}

void PageHorizontalScroll::SetContainerPositionX(float x) {
    if (!_container) return;
    engine::RectTransform& rect = _container->Transform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void PageHorizontalScroll::MoveToPage(int pageIndex, bool withoutAnimation) {
    if (_count == 0) return;
    int index = Clamped(pageIndex);
    _moveTo = RestingPosition(index);
    _currentPage = index;
    if (withoutAnimation) {
        // A slide still running needs no cancelling: its target is now this position, so the next
        // LateUpdate finds no distance left and ends it.
        SetContainerPositionX(_moveTo);
    } else {
        _isMoving = true;
    }
    Scrolling.Raise({index, _count});
}

int PageHorizontalScroll::GetNearestPage() const {
    if (_items.empty()) return _currentPage;
    float x = ContainerPositionX();
    int nearest = 0;
    float best = std::abs(RestingPosition(0) - x);
    for (int i = 1; i < static_cast<int>(_items.size()); ++i) {
        float distance = std::abs(RestingPosition(i) - x);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void PageHorizontalScroll::LateUpdate() {
    if (!_isMoving) return;
    // Real time, like the scroll view itself: a paused game still turns its pages.
    float frameTime = static_cast<float>(engine::Runtime::Get().GetScheduler().UnscaledDeltaTime());
    // The share of the remaining distance covered this frame: at rate 10, a 0.02 s frame covers a
    // fifth. The cap at 1 keeps a long frame from overshooting the page.
    float t = std::clamp(DecelerationRate * frameTime, 0.f, 1.f);
    float x = ContainerPositionX();
    SetContainerPositionX(x + (_moveTo - x) * t);
    if (std::abs(ContainerPositionX() - _moveTo) < kSnapDistance) {
        SetContainerPositionX(_moveTo);
        _isMoving = false;
        if (_scrollRectComponent) _scrollRectComponent->StopMovement();
    }
}

}  // namespace hm
