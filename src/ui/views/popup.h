#pragma once

// The four bases of every game popup. A popup opens by scaling up from nothing and closes by
// scaling down (0.3 s, with a small overshoot), unless it replaces those animations; its
// optional close button calls BackPressed, which closes it. Popups that answer reset their
// Result to the type's default each time they open, so an unanswered popup answers the default.

#include "engine/tween/tweens.h"
#include "ui/views/view_manager.h"

namespace hm {

// Said by anything on the popup layer that the back key must leave alone while it is shown
// (the loading overlay, a chest being opened, a quest tutorial).
class IBackKeyBlocker {
public:
    virtual ~IBackKeyBlocker() = default;
    virtual bool BlocksBackKey() const = 0;
};

// The close button a popup may have: anything that raises Click.
class IClickSource {
public:
    virtual ~IClickSource() = default;
    virtual engine::Event<>& ClickEvent() = 0;
};

template <typename... TData>
class Popup;

template <>
class Popup<> : public ViewManager::View {
public:
    // Optional; set by the popup's layout.
    engine::Ref<engine::Component> ButtonClose;

    virtual void BackPressed() { Close(); }

    engine::Task<> PlayOpenAnimation() override;
    engine::Task<> PlayCloseAnimation() override;

protected:
    void Awake() override;
};

template <typename TData>
class Popup<TData> : public Popup<>, public ViewManager::IDataReceiver<TData> {
public:
    void SetData(TData data) override { OnDataSetted(std::move(data)); }

protected:
    virtual void OnDataSetted(TData data) = 0;
};

template <typename... T>
class PopupWithResult;

// The answer part both result bases share, over the popup base they extend.
template <typename TBase, typename TResult>
class Answering : public TBase, public ViewManager::IDataSender<TResult> {
public:
    TResult Result() const override { return _result; }
    void SetResult(TResult result) { _result = std::move(result); }
    void OnOpenStart() override { _result = TResult{}; }

protected:
    TResult _result{};
};

template <typename TResult>
class PopupWithResult<TResult> : public Answering<Popup<>, TResult> {};

template <typename TData, typename TResult>
class PopupWithResult<TData, TResult> : public Answering<Popup<TData>, TResult> {};

}  // namespace hm
