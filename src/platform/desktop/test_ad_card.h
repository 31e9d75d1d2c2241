#pragma once

// The desktop's test ads as the player sees them, drawn on the system layer: a full-screen card
// whose ribbon says "Test ad", with the seconds left (an interstitial goes by itself; a rewarded
// one has a close button, which ends it unpaid), and a banner strip along the bottom edge.

#include "engine/scene/node.h"
#include "platform/desktop/desktop_ads.h"

namespace hm {

class DrawnTestAdCard : public ITestAdCard {
public:
    // The strip the banner takes along the bottom of the screen, in design units; a screen that
    // shows the banner keeps its pictures above it.
    static constexpr float BannerHeight = 150;

    ~DrawnTestAdCard() override;

    engine::Task<> Present(AdKind kind) override;
    void SetBannerVisible(bool visible) override;
    bool BannerVisible() const;

private:
    engine::Ref<engine::Node> _banner;
};

}  // namespace hm
