// The welcome's links: "terms" and "privacy" open their pages in the browser; any other link
// opens nothing.

#include "services/consent/welcome_screen.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "look/kit.h"
#include "platform/url_opener.h"
#include "services/consent/consent_windows_layout.h"
#include "support/engine/test_app.h"

namespace hm {
namespace {

// Reports success without starting a browser and keeps the addresses in the order they were asked
// for.
class RecordingOpener : public platform::IUrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(WelcomeScreenTest, OnlyTheTermsAndPrivacyLinksOpenTheirPages) {
    engine::TestApp app;
    engine::TweenSystem::Install(app.App());
    auto opener = std::make_shared<RecordingOpener>();
    platform::UrlOpener::Set(opener);
    engine::Scene& scene = app.App().Scenes().PersistentScene();
    WelcomeScreen* welcome = nullptr;
    {
        // The batch ends with this block, after the screen is built and both addresses are set.
        // The pointer is declared outside because the cases below still use it.
        engine::SceneManager::BuildBatch batch(scene.Manager());
        welcome = &BuildWelcomeScreen(look::CanvasRoot(scene, "Consent"));
        welcome->termsUrl = "https://example.org/terms/";
        welcome->privacyUrl = "https://example.org/privacy/";
    }
    ASSERT_NE(welcome->hyperlinkClicker.Get(), nullptr) << "the text's links are caught";

    struct Case {
        std::string link;
        std::vector<std::string> opened;
    };
    // "networks" and the empty link expect an empty list, so opening some default page for an
    // unmatched link would fail here.
    for (const Case& each : std::vector<Case>{{"terms", {"https://example.org/terms/"}},
                                              {"privacy", {"https://example.org/privacy/"}},
                                              {"networks", {}},
                                              {"", {}}}) {
        SCOPED_TRACE(each.link);
        // The opener is shared by the cases. Without clearing, "networks" would still see the two
        // pages opened before it.
        opener->opened.clear();
        // Calls the handler directly, so no text has to be laid out or tapped.
        welcome->HyperlinkClicker_OnHyperlinkClick(each.link);
        EXPECT_EQ(opener->opened, each.opened);
    }
}

}  // namespace
}  // namespace hm
