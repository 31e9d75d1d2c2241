/*
 * Opening and closing both run as tasks here. Open finds the view by class, builds a handle and
 * passes it to Begin, which binds it to the view, listens for its close request and starts the
 * open sequence. A close travels the other way: View::Close reaches the handle through a weak
 * pointer, the handle raises an event, and the manager's subscription starts Close. The gate and
 * the two handle lists are the state these sequences share, and a handle stays in its list until
 * it is closed or cleared away.
 */
#pragma once

// A view manager owns a fixed set of views (the popups) and opens and closes them one at a
// time behind its gate. Opening answers a handle for that one opening: the caller may make it an
// overlay in the same frame, wait for the moments of the view's life, and await its answer.
//
// Single views form a stack (opening one covers the one shown; closing it shows that one again);
// overlay views appear on top without covering anything. Views are created once and reused.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/semaphore.h"
#include "engine/async/task.h"
#include "engine/async/when.h"
#include "ui/views/element.h"
#include "ui/views/ui_manager.h"

namespace hm {

class ViewManager {
public:
    class BaseContext;
    class Manager;

    // DataContext converts the view's address to this type, so opening with data compiles only for
    // views that implement it with the same TData.
    template <typename TData>
    class IDataReceiver {
    public:
        virtual ~IDataReceiver() = default;
        virtual void SetData(TData data) = 0;
    };

    template <typename TResult>
    class IDataSender {
    public:
        virtual ~IDataSender() = default;
        virtual TResult Result() const = 0;
    };

    class View : public Element {
    public:
        // The handle of the current or latest opening.
        std::weak_ptr<BaseContext> Context;

        // Runs when the view is added to the manager, before it can be opened, and does not run
        // again for later openings.
        virtual void OnCreate() {}
        virtual void OnOpenStart() {}
        virtual void OnOpenComplete() {}
        // Also played when the view above this one closes. In that case neither OnOpenStart nor
        // OnOpenComplete is called, so setup that this animation relies on must not assume they
        // just ran.
        virtual engine::Task<> PlayOpenAnimation() { co_return; }
        virtual void OnCloseStart() {}
        virtual void OnCloseComplete() {}
        // Also played when another single view covers this one, again without OnCloseStart and
        // OnCloseComplete.
        virtual engine::Task<> PlayCloseAnimation() { co_return; }

        void Create() { OnCreate(); }
        void OpenStart() { OnOpenStart(); }
        void OpenComplete() { OnOpenComplete(); }
        void CloseStart() { OnCloseStart(); }
        void CloseComplete() { OnCloseComplete(); }
        engine::Task<> OpenProcess() { return PlayOpenAnimation(); }
        engine::Task<> CloseProcess() { return PlayCloseAnimation(); }
        // Asks the owning manager to close this view's current handle.
        void Close();
    };

    // Only the forms with no result and with one result are defined; naming a longer list compiles
    // only as an incomplete type.
    template <typename... TResult>
    class IContext;

    template <>
    class IContext<> {
    public:
        virtual ~IContext() = default;
        virtual engine::Task<> WaitForOpenStart() = 0;
        virtual engine::Task<> WaitForOpenComplete() = 0;
        virtual engine::Task<> WaitForCloseStart() = 0;
        virtual engine::Task<> WaitForCloseComplete() = 0;
        virtual IContext<>& AsOverlay() = 0;
    };

    // The virtual base gives a handle with a result one shared IContext<> part, although it
    // inherits it both here and through BaseContext.
    template <typename TResult>
    class IContext<TResult> : public virtual IContext<> {
    public:
        virtual engine::Task<TResult> WaitForResult() = 0;
        // The narrower return type keeps WaitForResult reachable after a chained AsOverlay().
        IContext<TResult>& AsOverlay() override = 0;
    };

    // The handle of one opening.
    class BaseContext : public std::enable_shared_from_this<BaseContext>,
                        public virtual IContext<> {
    public:
        explicit BaseContext(View& view) : View(&view) {}
        ~BaseContext() override = default;

        engine::Event<> CloseExecuted;
        // Read after the frame wait to choose the list, and again in Close to find the handle.
        // Changing it in between makes Close search the wrong list and return without closing.
        bool IsOverlay = false;
        ViewManager::View* View;

        void ExecuteClose() { CloseExecuted.Raise(); }
        // The pointer is weak, so a reused view does not keep old handles alive. A newer opening
        // of the same view overwrites it, and View::Close then addresses the newer handle.
        void Bind() { View->Context = weak_from_this(); }

        virtual engine::Task<> Open();
        virtual engine::Task<> Show() { return View->OpenProcess(); }
        virtual engine::Task<> Hide() { return View->CloseProcess(); }
        virtual engine::Task<> Close();
        // Sets the flag before firing the four signals, so a wait begun from then on returns at
        // once instead of creating a signal that nothing would fire.
        virtual void Dispose();
        bool IsDisposed() const { return _disposed; }

        // The signal is created by the first wait and does not record a moment that has passed: a
        // wait for the open start begun after the opening rests until Dispose.
        engine::Task<> WaitForOpenStart() override { return WaitFor(_openStartSource); }
        engine::Task<> WaitForOpenComplete() override { return WaitFor(_openCompleteSource); }
        engine::Task<> WaitForCloseStart() override { return WaitFor(_closeStartSource); }
        engine::Task<> WaitForCloseComplete() override { return WaitFor(_closeCompleteSource); }
        IContext<>& AsOverlay() override {
            IsOverlay = true;
            return *this;
        }

    protected:
        using Signal = std::optional<engine::Completion<>>;
        engine::Task<> WaitFor(Signal& source);
        // Empties the slot before completing the copy, so a resumed waiter that waits again gets a
        // new signal.
        static void Fire(Signal& source);

        Signal _openStartSource, _openCompleteSource, _closeStartSource, _closeCompleteSource;
        bool _disposed = false;
    };

    template <typename TView>
    class Context : public BaseContext {
    public:
        explicit Context(TView& view) : BaseContext(view) {}
    };

    template <typename TView, typename TData>
    class DataContext : public Context<TView> {
    public:
        DataContext(TView& view, TData data)
            : Context<TView>(view), _data(std::move(data)), _dataReceiver(&view) {}
        // The data arrives when the sequence reaches this handle, behind the gate and after any
        // covered view has hidden, not at the OpenView call. It is set before the base step so
        // that OnOpenStart can already use it.
        engine::Task<> Open() override {
            _dataReceiver->SetData(_data);
            co_await BaseContext::Open();
        }

    private:
        TData _data;
        IDataReceiver<TData>* _dataReceiver;
    };

    // Adds the answer to a handle kind: read from the view after its close.
    template <typename TBase, typename TResult>
    class WithResult : public TBase, public IContext<TResult> {
    public:
        template <typename TView, typename... Data>
        explicit WithResult(TView& view, Data&&... data)
            : TBase(view, std::forward<Data>(data)...), _resultSender(&view) {}

        // The answer is read after the close animation and OnCloseComplete, so the view must still
        // hold it then. Manager::Close calls Dispose afterwards, when the result is already set.
        engine::Task<> Close() override {
            co_await BaseContext::Close();
            Source().TrySetResult(_resultSender->Result());
        }
        // TResult must be default constructible. With bool, for example, a covered view that is
        // cleared away answers false.
        void Dispose() override {
            BaseContext::Dispose();
            // A handle that ends without a close (covered, or cleared away) answers the default.
            Source().TrySetResult(TResult{});
        }
        // Unlike the signals, the result stays stored, so a wait begun after the close still gets
        // it. This coroutine does not hold the handle itself; the caller keeps it until the answer
        // arrives.
        engine::Task<TResult> WaitForResult() override { co_return co_await Source(); }
        IContext<TResult>& AsOverlay() override {
            this->IsOverlay = true;
            return *this;
        }

    private:
        engine::Completion<TResult>& Source() {
            if (!_resultSource) _resultSource.emplace();
            return *_resultSource;
        }
        IDataSender<TResult>* _resultSender;
        std::optional<engine::Completion<TResult>> _resultSource;
    };

    template <typename TView, typename TResult>
    using ContextWithResult = WithResult<Context<TView>, TResult>;
    template <typename TView, typename TData, typename TResult>
    using DataContextWithResult = WithResult<DataContext<TView, TData>, TResult>;

    // The manager: a scene component owning the views.
    class Manager : public engine::Component, public IViewManager {
    public:
        // Releases what a show or hide process took when it is dropped.
        using Process = std::shared_ptr<void>;

        // One permit, held through the animations. An animation that awaits the close of its own
        // view would block, because that close needs the same permit.
        engine::AsyncSemaphore ProcessingSemaphore{1};

        void Init(const std::vector<View*>& views);
        // Keyed by the object's exact class: a second view of the same class replaces the first,
        // and a lookup by a base class does not find it.
        void AddView(View& view);
        void RemoveView(const View& view);

        // Answers null, after logging, when TView is not registered, so chaining AsOverlay()
        // directly needs a registered view.
        template <typename TView>
        std::shared_ptr<IContext<>> OpenView() {
            return Open<TView>([](TView& view) { return std::make_shared<Context<TView>>(view); });
        }
        template <typename TView, typename TData>
        std::shared_ptr<IContext<>> OpenView(TData data) {
            // Capturing by reference works because Open runs the factory before it returns.
            return Open<TView>([&](TView& view) {
                return std::make_shared<DataContext<TView, TData>>(view, std::move(data));
            });
        }
        template <typename TView, typename TResult>
        std::shared_ptr<IContext<TResult>> OpenViewWithResult() {
            // BaseContext and IContext<TResult> are sibling bases of the handle, hence the dynamic
            // cast; a null from Open stays null.
            return std::dynamic_pointer_cast<IContext<TResult>>(Open<TView>([](TView& view) {
                return std::make_shared<ContextWithResult<TView, TResult>>(view);
            }));
        }
        template <typename TView, typename TData, typename TResult>
        std::shared_ptr<IContext<TResult>> OpenViewWithResult(TData data) {
            return std::dynamic_pointer_cast<IContext<TResult>>(Open<TView>([&](TView& view) {
                return std::make_shared<DataContextWithResult<TView, TData, TResult>>(
                    view, std::move(data));
            }));
        }

        template <typename TView, typename Factory>
        std::shared_ptr<BaseContext> Open(Factory contextFunc) {
            View* view = Find(typeid(TView));
            if (!view) {
                LogNotFound(typeid(TView));
                return nullptr;
            }
            // The cast holds because the map key is the exact class of the stored view.
            std::shared_ptr<BaseContext> context = contextFunc(static_cast<TView&>(*view));
            Begin(context);
            return context;
        }

        engine::Task<> Close(std::shared_ptr<BaseContext> context);
        // Covered handles are dropped first so that closing the top one uncovers nothing. With C
        // over B over A, B and A end without a close, and C alone plays its close.
        engine::Task<> CloseAllViews();
        std::shared_ptr<IContext<>> CloseLastView();
        std::shared_ptr<BaseContext> TopView() const;
        std::shared_ptr<IContext<>> TopContext() const { return TopView(); }
        // True while no open or close sequence holds the gate.
        bool IsIdle() const { return ProcessingSemaphore.CurrentCount() > 0; }

        engine::Task<> Reset() override { return CloseAllViews(); }

    protected:
        void OnDestroy() override;
        // The returned object is held until the open or close sequence ends, early returns
        // included, so its release must undo whatever was taken here.
        virtual Process ExecuteShowProcess(View& view) = 0;
        virtual Process ExecuteHideProcess(View& view) = 0;
        engine::Task<> WaitFrame();

        const std::vector<std::shared_ptr<BaseContext>>& SingleViews() const {
            return _singleViews;
        }
        const std::vector<std::shared_ptr<BaseContext>>& OverlayViews() const {
            return _overlayViews;
        }

    private:
        View* Find(std::type_index type) const;
        void LogNotFound(std::type_index type) const;
        void Begin(const std::shared_ptr<BaseContext>& context);
        engine::Task<> OpenSequence(std::shared_ptr<BaseContext> context);
        void Remove(std::vector<std::shared_ptr<BaseContext>>& list,
                    const std::shared_ptr<BaseContext>& context);

        std::map<std::type_index, engine::Ref<View>> _views;
        std::vector<std::shared_ptr<BaseContext>> _singleViews;   // newest first
        std::vector<std::shared_ptr<BaseContext>> _overlayViews;  // in opening order
        // Keyed by address, so an entry is erased when its handle leaves the lists. The
        // subscriptions capture a weak pointer, since a strong one would let a handle keep itself
        // alive through its own event.
        std::map<BaseContext*, engine::Subscription> _closeRequests;
    };
};

}  // namespace hm
