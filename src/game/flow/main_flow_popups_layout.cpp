/*
 * Builds the node trees of the exit, all-levels and welcome popups in code and connects their
 * controls to the popup components. Each builder makes a standard frame, adds the component to its
 * root, fills in the component's fields and returns the root. The components work through these
 * fields, so a control left unconnected does nothing. MainFlowPopups runs the three builders under
 * one holder and returns the results as popup sources.
 */
#include "game/flow/main_flow_popups_layout.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "game/flow/all_levels_complete_popup.h"
#include "game/flow/exit_popup.h"
#include "game/flow/welcome_popup.h"
#include "look/kit.h"

namespace hm {

using engine::Node;
using namespace look;

Node& BuildExitPopup(Node& parent) {
    // Opened first and held until the function returns, so nodes and fields are all in place when
    // the batch ends.
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    auto frame = PopupFrame(parent, "ExitPopup", {.title = "exit_title"});
    Label(frame.content, "exit_message");
    auto& popup = frame.root.AddComponent<ExitPopup>();
    popup.ButtonClose = frame.close;
    popup._yesButton = &Button(frame.buttons, "Yes", {.label = "button_quit"});
    return frame.root;
}

Node& BuildAllLevelsCompletePopup(Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    auto frame = PopupFrame(parent, "AllLevelsCompletePopup", {.title = "all_levels_title"});
    Icon(frame.content, "icon_trophy", 220);
    Label(frame.content, "all_levels_message");
    auto& popup = frame.root.AddComponent<AllLevelsCompletePopup>();
    popup.ButtonClose = frame.close;
    // The two choices stand in a column of their own within the frame's button area, the daily one
    // first.
    Node& column = Column(frame.buttons, "Choices");
    popup._dailyButton =
        &Button(column, "Daily", {.label = "button_daily", .icon = "icon_calendar"});
    popup._moreGamesButton = &Button(
        column, "MoreGames",
        {.role = ButtonRole::Secondary, .label = "button_more_games", .icon = "icon_more_games"});
    return frame.root;
}

namespace {
constexpr float kPageWidth = 780, kPageHeight = 460;
}  // namespace

Node& BuildWelcomePopup(Node& parent) {
    engine::SceneManager::BuildBatch batch(engine::Runtime::Get().Scenes());
    auto frame = PopupFrame(parent, "WelcomePopup", {.title = "welcome_popup_title"});
    auto& popup = frame.root.AddComponent<WelcomePopup>();
    popup.ButtonClose = frame.close;

    Node& view = frame.content.AddChild("Pages");
    // The view is exactly one page in size and the mask cuts off the rest, so the neighbouring
    // pages stay hidden until scrolled in.
    view.Transform().SetSize({kPageWidth, kPageHeight});
    view.AddComponent<engine::LayoutElement>().SetPreferredHeight(kPageHeight);
    view.AddComponent<engine::RectMask2D>();
    Node& content = view.AddChild("Content");
    const char* pages[] = {"welcome_page1", "welcome_page2", "welcome_page3"};
    // The strip and its pages are all centred, the middle page on the strip's middle: the pager
    // rests a page by moving the strip by minus that page's own position, which only lines up
    // when positions are measured from centres.
    content.Transform().Place({0.5f, 0.5f}, {kPageWidth * 3, kPageHeight}, {});
    engine::Text* texts[3] = {};
    for (int i = 0; i < 3; ++i) {
        Node& page = content.AddChild("Page" + std::to_string(i + 1));
        // The offsets are -780, 0 and 780, which fills the strip's width of 2340 with no gaps.
        page.Transform().Place({0.5f, 0.5f}, {kPageWidth, kPageHeight},
                               {kPageWidth * static_cast<float>(i - 1), 0});
        texts[i] = &Label(page, pages[i]);
        texts[i]->GetNode().Transform().Stretch();
    }
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    // Pages move sideways only.
    scroll.SetVertical(false);
    auto& pager = view.AddComponent<PageHorizontalScroll>();
    popup._pagesScrollView = &pager;
    // The first page's text goes into the title field; the other two have fields named by page.
    popup._textTitle = texts[0];
    popup.textPage2 = texts[1];
    popup.textPage3 = texts[2];

    Node& dots = Row(frame.content, "Dots", CurrentTheme().spacing.s);
    auto& indicator = dots.AddComponent<PageIndicator>();
    // One dot per page in the same order, because WelcomePopup passes the pager's page index
    // straight to the indicator. The active picture is a child stretched over the inactive one, so
    // showing it covers the dot and hiding it uncovers the dot again.
    for (int i = 0; i < 3; ++i) {
        ArtImage& slot = Icon(dots, "dot_inactive", 40);
        ArtImage& active = Icon(slot.GetNode(), "dot_active", 40);
        active.GetNode().Transform().Stretch();
        auto& point = slot.GetNode().AddComponent<PageIndicatorPoint>();
        point._activeImage = &active;
        indicator._points.emplace_back(&point);
    }
    popup._pageIndicator = &indicator;

    UIButton& next = Button(frame.buttons, "Continue", {.label = "button_continue"});
    popup._buttonContinue = &next;
    popup._textButtonContinue = next.GetNode().GetComponentInChildren<engine::Text>();
    return frame.root;
}

// Every call builds a new set of nodes under `originals`, which must outlive the returned list
// because the list points to them.
std::vector<ViewSource> MainFlowPopups(Node& originals) {
    return {{&BuildExitPopup(originals), {}, {}},
            {&BuildAllLevelsCompletePopup(originals), {}, {}},
            {&BuildWelcomePopup(originals), {}, {}}};
}

}  // namespace hm
