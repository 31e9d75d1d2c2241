#pragma once

// BackgroundSafeArea stretches a top or bottom background to meet a panel that was fitted to
// the safe area, so no gap shows between the screen's edge and the panel.

#include "engine/ui/layout_group.h"

namespace hm {

class BackgroundSafeArea : public engine::ComponentBase<BackgroundSafeArea> {
public:
    enum class BGType { Top = 0, Bottom = 1 };

    BGType _bGType = BGType::Top;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayout;

    void OnRefresh(engine::RectTransform& panel, float offset);

protected:
    void OnEnable() override { _rect = &Transform(); }

private:
    engine::RectTransform* _rect = nullptr;
};

}  // namespace hm
