// A development program that shows the kit in a real window, one page at a time: a sample popup
// over a screen, every button role with the labels and badges, the loading overlay, and the
// system's dialog and review prompt as the desktop draws them.

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "look/gallery/gallery_window.h"
#include "look/kit.h"
#include "look/popup_layer.h"
#include "look/strings.h"
#include "ui/native/native_ui_manager.h"

namespace {

using namespace hm;
using namespace hm::look;
using engine::Node;

// A screen of the game behind the popup: a header with the counters and a play button.
void BuildScreen(Node& root) {
    // The callback fills the header of the sample screen. The spacer between the badge and the
    // icon buttons keeps the two groups apart.
    gallery::BuildSampleScreen(root, [](Node& header) {
        Badge(header, "Coins", "icon_coin", "1 250");
        Spacer(header);
        IconButton(header, "Shop", "icon_shop");
        IconButton(header, "Settings", "icon_settings");
    });
}

void SamplePopup(Node& root) {
    BuildScreen(root);
    Node& dim = Backdrop(root, Surface::Teal);
    // The backdrop's own colour is replaced by a dark teal at 40% opacity, so the screen built
    // just before stays visible behind the popup. This relies on Backdrop putting an Image on the
    // node it returns.
    dim.GetComponent<engine::Image>()->SetColor(CurrentTheme().palette.tealDark.WithAlpha(0.4f));
    auto frame = PopupFrame(root, "Pause", {.title = "pause_title"});
    Label(frame.content, "gallery_heading", TextStyle::Heading);
    Label(frame.content, "gallery_body");
    Node& counters = Row(frame.content, "Counters");
    Badge(counters, "Hints", "icon_hint", "3");
    Badge(counters, "Freezes", "icon_freeze", "2");
    // The reward button goes into the frame's content, under the counters, while Home and Continue
    // go into its separate button area.
    Button(frame.content, "MoreTime",
           {.role = ButtonRole::Reward, .label = "button_more_time", .icon = "icon_video_ad"});
    Button(frame.buttons, "Home", {.role = ButtonRole::Secondary, .label = "button_home"});
    // No role is given, so this shows the default one.
    Button(frame.buttons, "Continue", {.label = "button_continue"});
}

void Buttons(Node& root) {
    Backdrop(root, Surface::Paper);
    Node& column = Column(SafeArea(root), "Column", 32);
    // Column must put a vertical layout group on the node it returns, since the pointer is used
    // unchecked.
    auto* group = column.GetComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({64, 64, 64, 64});
    Label(column, "pause_title", TextStyle::Title);
    Label(column, "gallery_heading", TextStyle::Heading);
    Label(column, "gallery_body", TextStyle::Body);
    Label(column, "gallery_caption", TextStyle::Caption);
    // Value is given the very text to show, where Label is given the name of a string.
    Value(column, "Number", "02:45", TextStyle::Number);
    Button(column, "Main", {.label = "button_continue", .icon = "icon_play"});
    Button(column, "Secondary",
           {.role = ButtonRole::Secondary, .label = "button_home", .icon = "icon_home"});
    Button(column, "Reward",
           {.role = ButtonRole::Reward, .label = "button_more_time", .icon = "icon_video_ad"});
    Button(column, "Disabled",
           {.role = ButtonRole::Disabled, .label = "button_unavailable", .icon = "icon_lock"});
    Node& icons = Row(column, "Icons");
    // Each name serves twice, as the node's name and as the icon to draw.
    for (auto icon : {"icon_pause", "icon_hint", "icon_freeze", "icon_close", "icon_restart"})
        IconButton(icons, icon, icon);
    Node& badges = Row(column, "Badges");
    Badge(badges, "Coins", "icon_coin", "1 250");
    Badge(badges, "Stars", "icon_star", "12");
}

void Loading(Node& root) {
    BuildScreen(root);
    Node& overlay = BuildLoadingScreen(root);
    // Nothing on this page fades the overlay in, so it is set to full opacity directly.
    overlay.GetComponent<engine::CanvasGroup>()->SetAlpha(1);
}

}  // namespace

int main(int argc, char** argv) {
    gallery::GalleryWindow window(argc, argv,
                                  {.program = "harrowmere-gallery",
                                   .description = "The look of Harrowmere, page by page.",
                                   .title = "Harrowmere gallery",
                                   .pages = "popup, buttons, loading, dialog or review",
                                   .page = "popup"});
    // A value here means the program ends before running, with that value as its exit code. It is
    // checked before the runtime is asked for.
    if (window.Exit()) return *window.Exit();
    engine::Runtime& runtime = window.Runtime();
    std::string page = window.Page();

    // The page name is captured by copy, so the scene builder holds its own string. The name
    // registered here must match the one loaded below.
    runtime.Scenes().Register("Gallery", [page](engine::Scene& scene) {
        engine::SceneManager::BuildBatch batch(scene.Manager());
        Node& root = CanvasRoot(scene, "Canvas");
        if (page == "buttons") {
            Buttons(root);
        } else if (page == "loading") {
            Loading(root);
        } else if (page == "dialog" || page == "review") {
            // These two pages need only the screen; what they demonstrate is raised further down,
            // once the scene has been requested.
            BuildScreen(root);
        } else {
            // Reached by any name not tested above, the default "popup" among them.
            SamplePopup(root);
        }
    });
    (void)runtime.Scenes().LoadScene("Gallery");
    // Declared in main's own scope, so it outlives the call to Run and owns the review task while
    // the loop turns.
    engine::TaskScope tasks;
    if (page == "dialog") {
        NativeUIManager::ShowDialog(Strings::Get("error_NoAd"),
                                    Strings::Get("error_AdNotAvailable"));
    } else if (page == "review") {
        // ShowRate yields a task, unlike ShowDialog, so it needs the scope to start it and hold
        // it.
        tasks.Start(NativeUIManager::ShowRate());
    }
    return runtime.Run();
}
