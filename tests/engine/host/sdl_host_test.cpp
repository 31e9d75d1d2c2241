/*
 * Checks the SDL host's two text helpers, for addresses and window sizes, and then SdlHost::Create
 * itself. Create runs once without a display, where it must fail with a one-line error, and once
 * on SDL's dummy drivers, where the window, clock and event queue can be queried with no screen.
 * The display variables belong to the whole process, so they are cleared for one test and put back
 * at its end.
 */
#include "engine/host/sdl/sdl_host.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SdlHostTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A scheme matches in either case but needs something after it, and a space or control
    // character refuses the whole address, even at its end.
    for (auto [url, openable] : std::initializer_list<Case>{
             {"https://example.org/terms/", true},
             {"HTTP://127.0.0.1:8080/privacy", true},
             {"mailto:help@example.org?subject=Hi%20there&body=Level%203", true},
             {"https://", false},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"/usr/bin/xterm", false},
             {"--help", false},
             {"https://example.org/ --help", false},
             {"https://example.org/\n", false},
             {"mailto:a@b.c\x7f", false},
             {"", false},
         })
        EXPECT_EQ(IsOpenableUrl(url), openable) << url;
}

TEST(SdlHostTest, WindowSizesAreReadAsWidthByHeight) {
    ASSERT_TRUE(ParseWindowSize("540x960"));
    EXPECT_EQ(ParseWindowSize("540x960")->width, 540);
    EXPECT_EQ(ParseWindowSize("540x960")->height, 960);
    // A side of one digit or of six is refused, and so is trailing text: "540x960x2" does not pass
    // as 540 by 960.
    for (const char* text : {"", "540", "540x", "x960", "5x960", "540x960x2", "540X960",
                             "123456x960", " 540x960", "-540x960"})
        EXPECT_FALSE(ParseWindowSize(text)) << text;
}

// Restores an environment variable when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : _name(name) {
        // Copied before unsetenv, which may invalidate the pointer getenv returned.
        if (const char* value = std::getenv(name)) _value = value;
        ::unsetenv(name);
    }
    ~SavedVariable() {
        if (_value) ::setenv(_name, _value->c_str(), 1);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* _name;
    std::optional<std::string> _value;
};

TEST(SdlHostTest, WithoutADisplayCreateSaysSoInOneLine) {
    SavedVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    auto host = SdlHost::Create({});
    ASSERT_FALSE(host);
    EXPECT_NE(host.ErrorText().find("no display"), std::string::npos) << host.ErrorText();
    EXPECT_EQ(host.ErrorText().find('\n'), std::string::npos);

    auto unknown = SdlHost::Create({.videoDriver = "no-such-driver"});
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.ErrorText().find('\n'), std::string::npos);
}

// SDL's dummy video driver keeps a window in memory, which is enough for the host's own steps.
TEST(SdlHostTest, TheWindowIsLaidOutInItsOutputPixels) {
    auto host = SdlHost::Create(
        {.size = WindowSize{270, 480}, .videoDriver = "dummy", .audioDriver = "dummy"});
    ASSERT_TRUE(host) << host.ErrorText();
    ScreenInfo screen = (*host)->Screen();
    EXPECT_EQ(screen.width, 270);
    EXPECT_EQ(screen.height, 480);
    EXPECT_EQ(screen.safeArea, (Rect{0, 0, 270, 480}));
    EXPECT_GT(screen.dpi, 0);
    EXPECT_EQ((*host)->GetRenderer().OutputSize(), (Vec2{270, 480}));

    std::vector<InputEvent> events;
    (*host)->PollEvents(events);
    for (const InputEvent& event : events) EXPECT_FALSE(std::holds_alternative<QuitEvent>(event));
    auto before = (*host)->Now();
    EXPECT_GE((*host)->Now(), before);
    // Local time runs at most 14 hours ahead of UTC, which is 840 minutes.
    EXPECT_LE(std::abs((*host)->UtcOffset().count()), 14 * 60);
    EXPECT_NE((*host)->RandomSeed(), (*host)->RandomSeed());
}

}  // namespace
}  // namespace engine
