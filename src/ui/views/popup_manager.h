#pragma once

// PopupManager is the game's popup service, one object for the whole run. It makes one
// instance of every popup class when it starts and reuses it for every opening. Shown popups
// sit in its "Views" container over a dimmed background; idle ones wait in a hidden "Pool"
// container. The rest of the game reaches it through its static operations.

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/views/element.h"
#include "ui/views/pool.h"
#include "ui/views/popup.h"
#include "ui/views/view_manager.h"

namespace hm {

// One popup class's layouts: the default, and optional ones for tall and wide screens.
struct ViewSource {
    engine::Ref<engine::Node> _default;
    engine::Ref<engine::Node> _tall;
    engine::Ref<engine::Node> _wide;

    engine::Node* GetView() const;
};

class IViewBlocker {
public:
    virtual ~IViewBlocker() = default;
    virtual engine::Event<>& Click() = 0;
    virtual engine::Node& Transform() = 0;
    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;
};

// The dimmed background behind shown popups; a tap on it closes the top popup.
class PopupBlocker : public engine::ComponentBase<PopupBlocker>, public IViewBlocker {
public:
    // How far the background is dimmed; a popup covered by another is dimmed as much again.
    static constexpr float DimAlpha = 0.4f;

    engine::Ref<engine::Component> _button;  // an IClickSource covering the background
    engine::Ref<engine::Graphic> _image;     // the dimming image

    engine::Event<>& Click() override { return _click; }
    engine::Node& Transform() override { return GetNode(); }
    void FadeIn() override;
    void FadeOut() override;
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

protected:
    void Awake() override;

private:
    engine::Event<> _click;
    engine::Tween _tweener;
};

// Catches every tap while a popup animates.
class Blocker : public engine::ComponentBase<Blocker, Element>, public IReceiveble {
public:
    void OnReceive() override;
};

class AdsBlocker : public engine::ComponentBase<AdsBlocker, Blocker> {
public:
    engine::Ref<engine::Component> _text;  // a label; the game does not use this blocker
    void SetText(const std::string& text);
};

class PopupManager : public engine::ComponentBase<PopupManager, ViewManager::Manager> {
public:
    PopupManager() = default;
    PopupManager(const PopupManager&) = delete;

    std::vector<ViewSource> _popups;

    template <typename TView>
    static std::shared_ptr<ViewManager::IContext<>> Open() {
        PopupManager* instance = Instance();
        return instance ? instance->OpenView<TView>() : nullptr;
    }
    template <typename TView, typename TData>
    static std::shared_ptr<ViewManager::IContext<>> Open(TData data) {
        PopupManager* instance = Instance();
        return instance ? instance->OpenView<TView, TData>(std::move(data)) : nullptr;
    }
    template <typename TView, typename TResult>
    static std::shared_ptr<ViewManager::IContext<TResult>> OpenWithResult() {
        PopupManager* instance = Instance();
        return instance ? instance->OpenViewWithResult<TView, TResult>() : nullptr;
    }
    template <typename TView, typename TData, typename TResult>
    static std::shared_ptr<ViewManager::IContext<TResult>> OpenWithResult(TData data) {
        PopupManager* instance = Instance();
        return instance ? instance->OpenViewWithResult<TView, TData, TResult>(std::move(data))
                        : nullptr;
    }

    static engine::Task<> CloseAll();
    static std::shared_ptr<ViewManager::IContext<>> CloseLast();
    static std::shared_ptr<ViewManager::IContext<>> TopPopup();
    // True while no popup is opening or closing.
    static bool IsProcessing();
    static engine::Node* Transform();
    static PopupManager* Instance();
    static void RegisterPopup(Popup<>& popup);
    static void UnregisterPopup(Popup<>& popup);
    static void SetChild(engine::Node& child);

    // Whether anything shown on the popup layer asks the back key to do nothing.
    static bool BackKeyBlocked();

    void OnSceneSwitched(engine::Camera* sceneCamera) override;

protected:
    void Awake() override;
    Process ExecuteShowProcess(ViewManager::View& view) override;
    Process ExecuteHideProcess(ViewManager::View& view) override;

private:
    engine::Task<> CreatePopups();
    // Only the popup drawn last takes taps: one under it may have no hiding animation and stay
    // on the screen, and its buttons must not act behind the popup above. Such a popup is
    // dimmed too, so that it does not look as if it did.
    void GiveTapsToTheTop();
    void SetCovered(engine::Node& popup, bool covered);

    engine::Ref<engine::Node> _pool;
    engine::Ref<engine::Node> _placeholder;
    engine::Ref<engine::Canvas> _canvas;
    IViewBlocker* _blocker = nullptr;
    engine::Ref<engine::Component> _blockerComponent;
    // The covered popups whose taps this layer took away.
    std::vector<engine::Ref<engine::Node>> _tapsTaken;
};

}  // namespace hm
