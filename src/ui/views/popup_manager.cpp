/*
 * Builds the popups, moves them between the hidden pool and the visible container, and decides
 * which one receives taps. Awake finds the dimming blocker, creates both containers and starts
 * CreatePopups, which clones the layouts and registers the manager with UIManager. Showing and
 * hiding each return a process handle whose release runs the closing steps, such as giving the
 * tap-catching Blocker back to the element pool. Child order in the container decides which popup
 * is on top, and GiveTapsToTheTop brings taps and dimming in line with it after each move.
 */
#include "ui/views/popup_manager.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace hm {

using namespace std::chrono_literals;
using engine::Task;

namespace {
// Holds a handle rather than owning the manager, so Instance can answer null when there is none.
struct Service {
    engine::Ref<PopupManager> instance;
};

// Runs an action when the last holder lets go: the end of a show or hide process.
ViewManager::Manager::Process Finally(std::function<void()> action) {
    // The action runs in the destructor, so it happens once, when the last shared pointer to the
    // guard goes, whether the work ended normally or was abandoned.
    struct Guard {
        std::function<void()> action;
        ~Guard() {
            if (action) action();
        }
    };
    // Made in place: a temporary Guard copied into the pointer would run the action at once.
    auto guard = std::make_shared<Guard>();
    guard->action = std::move(action);
    return guard;
}
}  // namespace

// ---- ViewSource ----

engine::Node* ViewSource::GetView() const {
    engine::Vec2 screen = engine::Runtime::Get().Scenes().ScreenSize();
    // Width over height: 1080 by 1920 gives 0.5625 and picks the tall layout, while 1536 by 2048
    // gives 0.75 and picks the wide one. A zero height counts as 0, hence tall. An unset choice
    // falls back to the default, which may itself be null.
    float aspect = screen.y > 0 ? screen.x / screen.y : 0;
    engine::Node* chosen = aspect > 0.6f ? _wide.Get() : _tall.Get();
    return chosen ? chosen : _default.Get();
}

// ---- PopupBlocker ----

void PopupBlocker::Awake() {
    if (auto* source = dynamic_cast<IClickSource*>(_button.Get()))
        Listen(source->ClickEvent().Subscribe([this] { _click.Raise(); }));
    // Starts fully transparent, so the first FadeIn has something to fade from.
    if (_image) _image->SetAlpha(0);
}

void PopupBlocker::FadeIn() {
    if (!_image) return;
    // Both were switched off at the end of an earlier FadeOut and must be on again before the
    // dimming can show and catch taps.
    _image->SetEnabled(true);
    if (_button) _button->SetEnabled(true);
    // Stops a fade-out still in progress, whose completion step would otherwise disable the image
    // and button under a newly opened popup.
    _tweener.Kill();
    _tweener = engine::Tweens::Fade(*_image, DimAlpha, 0.5s);
}

void PopupBlocker::FadeOut() {
    if (!_image) return;
    _tweener.Kill();
    // The callback captures handles instead of this, so it can check that each component still
    // exists when the fade ends.
    engine::Ref<engine::Graphic> image = _image;
    engine::Ref<engine::Component> button = _button;
    _tweener = engine::Tweens::Fade(*_image, 0, 0.5s).OnComplete([image, button] {
        // Faded out, the background must not catch taps.
        if (image) image->SetEnabled(false);
        if (button) button->SetEnabled(false);
    });
}

// ---- Blocker ----

void Blocker::OnReceive() {
    // Pool::Hand has already set the new parent, so this covers the area of whoever took the
    // blocker.
    GetNode().Transform().Stretch();
}

void AdsBlocker::SetText(const std::string& text) {
    (void)text;  // the label component is set by the layout; this blocker is not used
}

// ---- PopupManager ----

PopupManager* PopupManager::Instance() {
    auto* service = engine::Runtime::Get().FindState<Service>();
    return service ? service->instance.Get() : nullptr;
}

void PopupManager::Awake() {
    engine::Runtime::Get().State<Service>().instance = this;
    _canvas = GetComponent<engine::Canvas>();
    GetNode().Visit([this](engine::Node& node) {
        // Keeps the first blocker met in the visit and ignores later ones.
        if (_blocker) return;
        for (const auto& component : node.Components())
            if (auto* blocker = dynamic_cast<IViewBlocker*>(component.get())) {
                _blocker = blocker;
                _blockerComponent = component.get();
                return;
            }
    });
    if (_blocker) Listen(_blocker->Click().Subscribe([] { CloseLast(); }));

    engine::Node& views = GetNode().AddChild("Views");
    views.Transform().Stretch();
    _placeholder = &views;
    engine::Node& pool = GetNode().AddChild("Pool");
    pool.SetActive(false);
    _pool = &pool;
    // The manager node outlives scene changes, and with it the popups kept in its two containers.
    engine::Runtime::Get().Scenes().DontDestroyOnLoad(GetNode());
    Tasks().Start(CreatePopups(), "popup service start");
}

Task<> PopupManager::CreatePopups() {
    co_await WaitFrame();
    std::vector<ViewManager::View*> created;
    for (const ViewSource& source : _popups) {
        engine::Node* layout = source.GetView();
        // A source without a usable layout is skipped, as is a layout without a Popup component
        // below; the rest are still created.
        if (!layout) continue;
        engine::Node& copy = layout->CloneUnder(GetNode());
        auto* popup = copy.GetComponent<Popup<>>();
        if (!popup) {
            copy.Destroy();
            continue;
        }
        // Activated while still under the manager's own node. Once moved into the inactive pool it
        // stays hidden, although its own flag is on, so showing it later only takes a change of
        // parent.
        copy.SetActive(true);
        copy.Transform().SetLocalPosition({0, 0});
        copy.Transform().SetLocalScale({1, 1});
        copy.SetParent(*_pool);
        created.push_back(popup);
    }
    // The views are set up before registration, so UIManager does not reach this manager through
    // its list until they exist.
    Init(created);
    UIManager::RegisterViewManager(*this);
}

void PopupManager::OnSceneSwitched(engine::Camera*) {
    // The popup layer draws in screen space over every scene; no camera to follow.
}

namespace {
constexpr std::string_view kCoverName = "Covered";
}  // namespace

void PopupManager::SetCovered(engine::Node& popup, bool covered) {
    engine::Node* cover = nullptr;
    for (const auto& child : popup.Children())
        if (child->Name() == kCoverName) cover = child.get();
    if (!covered) {
        // The cover is switched off rather than destroyed, so the next covering reuses it.
        if (cover) cover->SetActive(false);
        return;
    }
    if (!cover) {
        cover = &popup.AddChild(std::string(kCoverName));
        cover->Transform().Stretch();
        auto& image = cover->AddComponent<engine::Image>();
        // The cover is purely visual: it must not catch taps, which are meant to pass through to
        // the dimmed background.
        image.SetRaycastTarget(false);
        auto* dim = dynamic_cast<PopupBlocker*>(_blocker);
        // Takes the tint of the background's image so both dims match; with another kind of
        // blocker, or no image, a default colour is used.
        engine::Color color = dim && dim->_image ? dim->_image->GetColor() : engine::Color{};
        image.SetColor(color.WithAlpha(PopupBlocker::DimAlpha));
    }
    // Over everything the popup holds, whatever it added since.
    cover->SetAsLastSibling();
    cover->SetActive(true);
}

void PopupManager::GiveTapsToTheTop() {
    if (!_placeholder) return;
    const auto& shown = _placeholder->Children();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        engine::Node& popup = *shown[i];
        // The last child is the top popup. With three shown, indexes 0 and 1 are covered and index
        // 2 is not.
        SetCovered(popup, i + 1 != shown.size());
        auto* group = popup.GetComponent<engine::CanvasGroup>();
        auto taken = std::ranges::find_if(_tapsTaken, [&](const engine::Ref<engine::Node>& node) {
            return node.Get() == &popup;
        });
        if (i + 1 == shown.size()) {
            // Given back only where this layer took them: a popup's own setting stays.
            if (taken != _tapsTaken.end()) {
                if (group) group->SetBlocksRaycasts(true);
                _tapsTaken.erase(taken);
            }
            continue;
        }
        // Already recorded as taken, so there is nothing to change and no second entry is added.
        if (taken != _tapsTaken.end()) continue;
        if (!group) group = &popup.AddComponent<engine::CanvasGroup>();
        // A popup that had switched off its own taps is not recorded, so reaching the top later
        // does not switch them on against its wish.
        if (!group->BlocksRaycasts()) continue;
        // A tap on a covered popup goes on to the dim behind them all: it closes the top one.
        group->SetBlocksRaycasts(false);
        _tapsTaken.emplace_back(&popup);
    }
    // A popup back in the pool has its taps again for its next opening.
    std::erase_if(_tapsTaken, [&](const engine::Ref<engine::Node>& node) {
        if (!node) return true;
        if (node->Parent() == _placeholder.Get()) return false;
        if (auto* group = node->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
        return true;
    });
}

ViewManager::Manager::Process PopupManager::ExecuteShowProcess(ViewManager::View& view) {
    // Must be checked before the popup is moved in: zero children means this is the first one, and
    // a second popup finds the background already dimmed.
    if (_blocker && _placeholder->ChildCount() == 0) _blocker->FadeIn();
    // Held by handle: the process may end as the layer goes, its blocker gone with it.
    engine::Ref<Blocker> blocker = Pool::Get<Blocker>(GetNode());
    engine::Node& node = view.GetNode();
    node.SetParent(*_placeholder);
    node.Transform().Stretch();
    // The default close animation leaves the popup at scale zero, and the same instance is reused,
    // so full size is restored here.
    node.Transform().SetLocalScale({1, 1});
    node.Transform().SetLocalPosition({0, 0});
    GiveTapsToTheTop();
    return Finally([blocker] {
        if (blocker) Pool::Release(blocker.Get());
    });
}

ViewManager::Manager::Process PopupManager::ExecuteHideProcess(ViewManager::View& view) {
    engine::Ref<Blocker> blocker = Pool::Get<Blocker>(GetNode());
    // Handles rather than references, because the view, the pool or this manager may be gone by
    // the time the process ends.
    engine::Ref<engine::Node> node(&view.GetNode());
    engine::Ref<engine::Node> pool = _pool;
    engine::Ref<PopupManager> self(this);
    auto process = Finally([blocker, node, pool, self] {
        if (blocker) Pool::Release(blocker.Get());
        // The move comes before GiveTapsToTheTop, which then sees the popup outside the container,
        // gives back its taps and uncovers the next one.
        if (node && pool) node->SetParent(*pool);
        if (!self) return;
        if (node) self->SetCovered(*node, false);
        self->GiveTapsToTheTop();
    });
    // The closing popup is still in the container here, so a count of one means it is the last.
    // With two shown the count is 2 and the background stays dimmed for the other.
    if (_blocker && _placeholder->ChildCount() == 1) _blocker->FadeOut();
    return process;
}

Task<> PopupManager::CloseAll() {
    if (PopupManager* instance = Instance()) co_await instance->CloseAllViews();
}

std::shared_ptr<ViewManager::IContext<>> PopupManager::CloseLast() {
    PopupManager* instance = Instance();
    return instance ? instance->CloseLastView() : nullptr;
}

std::shared_ptr<ViewManager::IContext<>> PopupManager::TopPopup() {
    PopupManager* instance = Instance();
    return instance ? instance->TopContext() : nullptr;
}

bool PopupManager::IsProcessing() {
    PopupManager* instance = Instance();
    // Without a manager nothing can be animating, so the answer is the same as when idle.
    return !instance || instance->IsIdle();
}

engine::Node* PopupManager::Transform() {
    PopupManager* instance = Instance();
    return instance ? &instance->GetNode() : nullptr;
}

void PopupManager::RegisterPopup(Popup<>& popup) {
    PopupManager* instance = Instance();
    if (!instance) return;
    // Parked in the hidden pool first, so a popup registered from outside does not show until it
    // is opened.
    popup.GetNode().SetParent(*instance->_pool);
    instance->AddView(popup);
}

void PopupManager::UnregisterPopup(Popup<>& popup) {
    if (PopupManager* instance = Instance()) instance->RemoveView(popup);
}

void PopupManager::SetChild(engine::Node& child) {
    if (PopupManager* instance = Instance()) child.SetParent(instance->GetNode(), 0);
}

bool PopupManager::BackKeyBlocked() {
    engine::Node* layer = Transform();
    if (!layer) return false;
    bool blocked = false;
    layer->Visit(
        [&](engine::Node& node) {
            for (const auto& component : node.Components())
                if (auto* blocker = dynamic_cast<IBackKeyBlocker*>(component.get()))
                    blocked =
                        blocked || (component->IsActiveAndEnabled() && blocker->BlocksBackKey());
        },
        false);
    return blocked;
}

}  // namespace hm
