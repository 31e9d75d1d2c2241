// What the daily explainer looks like: a dark backdrop (invitation only), a paper panel with
// three swipeable pages and their dots, the running demonstration on the last page, and the
// buttons of both variants.

#include "daily/calendar/daily_bonus_promo_popup.h"
#include "daily/daily_kit.h"
#include "daily/data/daily_utils.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"

namespace hm::daily {
namespace {
using namespace kit;
using engine::Node;

constexpr float PageWidth = 800;
constexpr float PageHeight = 760;

// Adds one page to the strip and returns it, so that the caller can put more on it. Indices 0, 1
// and 2 stand at x = -800, 0 and 800, which fills a strip three pages wide.
Node& Page(Node& content, int index, std::string art, std::string_view key,
           float pictureSize = 320) {
    Node& page = content.AddChild("Page" + std::to_string(index));
    // Centred on the content's middle, page by page: the middle page at 0.
    page.Transform().Place({0.5f, 0.5f}, {PageWidth, PageHeight},
                           {PageWidth * static_cast<float>(index - 1), 0});
    // The picture's top edge stays at 330 whatever its size: a size of 320 is centred at 170, and
    // one of 220 at 220.
    Picture(page, "Picture", std::move(art), {pictureSize, pictureSize},
            {0, 330 - pictureSize / 2});
    // The text box reaches from -40 down to -300, inside the page's lower edge at -380, and long
    // translations wrap at 740.
    Label(page, "Text", DailyUtils::GetText(key), 46, {740, 260}, {-0, -170})
        .SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    return page;
}

}  // namespace

// Builds the node tree first and then hands its parts to the DailyBonusPromoPopup component on the
// root. That component tests these references before use, so one left unset drops its part without
// an error.
Node& BuildDailyBonusPromoPopup(Node& parent) {
    Node& popup = parent.AddChild("DailyBonusPromoPopup");
    popup.Transform().Stretch();
    Node& dark = Stretched(popup, "Backdrop");
    dark.AddComponent<FlatPanel>().SetColor(engine::Color(0, 0, 0, 0.6f));
    // The panel is 1400 high and centred, so its top edge is at 700, and the ribbon placed there
    // sits across that edge.
    Node& panel = PaperPanel(popup, "Panel", {920, 1400}, {0, 0});
    Ribbon(panel, "daily_explainer_title", 760, {0, 700});

    Node& viewport = panel.AddChild("Pages");
    viewport.Transform().Place({0.5f, 0.5f}, {PageWidth, PageHeight}, {0, 130});
    // Clear: it only catches the swipes, over the panel's own paper.
    viewport.AddComponent<FlatPanel>().SetColor(engine::Color::Clear());
    // The viewport is one page wide and the strip three, so the mask is what hides the
    // neighbouring pages.
    viewport.AddComponent<engine::RectMask2D>();
    Node& content = viewport.AddChild("Content");
    // A centred strip shows the middle page; OnOpenStart moves it to the starting page.
    content.Transform().Place({0.5f, 0.5f}, {3 * PageWidth, PageHeight});
    Page(content, 0, "icon_calendar", "daily_explainer_page_1");
    Page(content, 1, "month_6", "daily_explainer_page_2");
    // The demonstration's counter and clock sit under a smaller picture.
    Node& demo = Page(content, 2, "icon_magnifier", "daily_explainer_page_3", 220);
    auto& scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    // Pages move sideways only, so a slanted swipe cannot shift them up or down.
    scroll.SetVertical(false);
    auto& pager = viewport.AddComponent<PageHorizontalScroll>();

    auto& view = popup.AddComponent<DailyBonusPromoPopup>();
    // The counter and the clock fill y from -25 to 65, between the small picture's lower edge at
    // 110 and the text's top at -40. A picture of 320 would reach down to 10 and overlap them.
    Node& counter = Panel(demo, "Counter", colors::Gold, {240, 90}, {-150, 20});
    view.counterText = &Label(counter, "Text", "", 48, {240, 90}, {0, 0});
    Node& timer = Panel(demo, "Timer", colors::Teal, {240, 90}, {150, 20});
    view.timerText = &Label(timer, "Text", "", 48, {240, 90}, {0, 0}, colors::White);
    auto& animator = counter.AddComponent<CounterAnimator>();
    // The popup and the animator refer to each other: the popup calls AddItem on a beat, and the
    // animator calls AddFoundItem back to raise the count.
    animator.dailyBonusPromoPopup = &view;
    // The node that gets the punch is the counter panel itself, so its text swells with it.
    animator.uiParticle = &counter;
    view.counterAnimator = &animator;

    Node& dots = panel.AddChild("Dots");
    dots.Transform().Place({0.5f, 0.5f}, {240, 50}, {0, -290});
    auto& indicator = dots.AddComponent<PageIndicator>();
    // Each page has an inactive dot with an active one at the same place, at x = -80, 0 and 80.
    // The points must be added in page order, because the popup passes the page index straight to
    // the indicator.
    for (int i = 0; i < 3; ++i) {
        Picture(dots, "Inactive" + std::to_string(i), "dot_inactive", {40, 40},
                {-80.f + 80.f * i, 0});
        Node& dot = dots.AddChild("Dot" + std::to_string(i));
        dot.Transform().Place({0.5f, 0.5f}, {40, 40}, {-80.f + 80.f * i, 0});
        auto& point = dot.AddComponent<PageIndicatorPoint>();
        auto& image = dot.AddComponent<Art>();
        image.SetArt("dot_active");
        image.SetRaycastTarget(false);
        point._activeImage = &image;
        indicator._points.emplace_back(&point);
    }

    view.blackBlocker = &dark;
    view._pagesScrollView = &pager;
    view._pageIndicator = &indicator;
    view.nextButton = &Button(panel, "Next", DailyUtils::GetText("daily_explainer_next"),
                              colors::Teal, {560, 130}, {0, -400}, colors::White);
    // Shares its height on the panel with the two buttons below, so OnDataSetted shows either this
    // one or that pair.
    view.gotItButton = &Button(panel, "GotIt", DailyUtils::GetText("daily_explainer_got_it"),
                               colors::Coral, {560, 150}, {0, -560}, colors::Ink);
    // The pair spans -410 to -10 and 10 to 410, which leaves a gap of 20 and stays inside the
    // panel's half width of 460.
    view.tryItButton = &Button(panel, "TryIt", DailyUtils::GetText("daily_explainer_try_it"),
                               colors::Coral, {400, 150}, {-210, -560}, colors::Ink);
    view.tryAnotherTimeButton =
        &Button(panel, "TryAnotherTime", DailyUtils::GetText("daily_explainer_try_later"),
                colors::Teal, {400, 150}, {210, -560}, colors::White);
    return popup;
}

}  // namespace hm::daily
