#pragma once

// PageHorizontalScroll turns a horizontal scroll view into a pager: every child of the content
// is one page, and a move eases the content over to the page's resting position, slowing as it
// nears, then snaps and stops the view's own inertia. Page numbers out of range are clamped,
// never refused. It sits on the node of the scroll view, whose content must hold a page.

#include <vector>

#include "engine/ui/controls/scroll_rect.h"

namespace hm {

struct PageScrollingEventArgs {
    int Index = 0;
    int PageCount = 0;
    bool operator==(const PageScrollingEventArgs&) const = default;
};

class PageHorizontalScroll : public engine::ComponentBase<PageHorizontalScroll> {
public:
    // Within this many content units of its target the content snaps and stops.
    static constexpr float kSnapDistance = 10;

    // Raised at every page move, at once, before the content arrives.
    engine::Event<PageScrollingEventArgs> Scrolling;
    int StartingPage = 0;
    float DecelerationRate = 10;

    int CurrentPage() const { return _currentPage; }
    int Count() const { return _count; }
    bool IsMoving() const { return _isMoving; }

    // The content's horizontal anchored position.
    float ContainerPositionX() const;
    void SetContainerPositionX(float x);

    void MoveToPage(int pageIndex, bool withoutAnimation);
    void MoveToRight() { MoveToPage(_currentPage + 1, false); }
    void MoveToLeft() { MoveToPage(_currentPage - 1, false); }
    // The page whose resting position is nearest to where the content is; the lower on a tie.
    int GetNearestPage() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int Clamped(int pageIndex) const;
    float RestingPosition(int pageIndex) const;

    engine::Ref<engine::ScrollRect> _scrollRectComponent;
    engine::Ref<engine::Node> _container;
    std::vector<engine::Ref<engine::Node>> _items;
    bool _isMoving = false;
    float _moveTo = 0;
    int _currentPage = 0;
    int _count = 0;
};

}  // namespace hm
