#pragma once

// The row of dots under a pager: PageIndicator shows the dot of the current page and hides the
// others, each PageIndicatorPoint growing from nothing or shrinking away.

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace hm {

class PageIndicatorPoint : public engine::ComponentBase<PageIndicatorPoint> {
public:
    static constexpr engine::Vec2 ShowScale{1, 1};
    static constexpr engine::Vec2 HideScale{0, 0};
    static constexpr engine::Seconds ScaleDuration{0.3};

    engine::Ref<engine::Image> _activeImage;

    void SetActive(bool active, bool animated);
};

class PageIndicator : public engine::ComponentBase<PageIndicator> {
public:
    // One a page, in page order.
    std::vector<engine::Ref<PageIndicatorPoint>> _points;

    void SetActive(int pageIndex, bool animated);
};

}  // namespace hm
