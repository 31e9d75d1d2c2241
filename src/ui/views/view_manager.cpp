#include "ui/views/view_manager.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "foundation/lifecycle/singletons.h"

namespace hm {

using engine::Task;

void ViewManager::View::Close() {
    if (auto context = Context.lock()) context->ExecuteClose();
}

// ---- the handle's own steps ----

void ViewManager::BaseContext::Fire(Signal& source) {
    if (!source) return;
    engine::Completion<> fired = *source;
    source.reset();
    fired.TrySetResult();
}

Task<> ViewManager::BaseContext::WaitFor(Signal& source) {
    // A wait begun after the handle ended has nothing left to wait for.
    if (_disposed) co_return;
    if (!source) source.emplace();
    engine::Completion<> signal = *source;
    co_await signal;
}

Task<> ViewManager::BaseContext::Open() {
    auto self = shared_from_this();
    Fire(_openStartSource);
    View->OpenStart();
    co_await Show();
    View->OpenComplete();
    Fire(_openCompleteSource);
}

Task<> ViewManager::BaseContext::Close() {
    auto self = shared_from_this();
    Fire(_closeStartSource);
    View->CloseStart();
    co_await Hide();
    View->CloseComplete();
    Fire(_closeCompleteSource);
}

void ViewManager::BaseContext::Dispose() {
    _disposed = true;
    Fire(_openStartSource);
    Fire(_openCompleteSource);
    Fire(_closeStartSource);
    Fire(_closeCompleteSource);
}

// ---- the manager ----

void ViewManager::Manager::Init(const std::vector<View*>& views) {
    for (View* view : views)
        if (view) AddView(*view);
}

void ViewManager::Manager::AddView(View& view) {
    _views[typeid(view)] = &view;
    view.Create();
}

void ViewManager::Manager::RemoveView(const View& view) {
    auto found = _views.find(typeid(view));
    if (found == _views.end()) throw std::out_of_range("no view of that class is registered");
    if (found->second) found->second->GetNode().Destroy();
    _views.erase(found);
}

// The open and close sequences end here, while the manager and its children are whole: a show
// or hide process ending gives back what it took and tidies the layer, which it could not do once
// the children were gone and the manager half destroyed.
void ViewManager::Manager::OnDestroy() {
    Tasks().StopAll();
}

ViewManager::View* ViewManager::Manager::Find(std::type_index type) const {
    auto found = _views.find(type);
    return found == _views.end() ? nullptr : found->second.Get();
}

void ViewManager::Manager::LogNotFound(std::type_index type) const {
    engine::Log::Error("View with type {} not founded", detail::ShortTypeName(type));
}

void ViewManager::Manager::Begin(const std::shared_ptr<BaseContext>& context) {
    context->Bind();
    std::weak_ptr<BaseContext> weak = context;
    _closeRequests[context.get()] = context->CloseExecuted.Subscribe([this, weak] {
        if (auto handle = weak.lock()) Tasks().Start(Close(handle), "view close");
    });
    Tasks().Start(OpenSequence(context), "view open");
}

Task<> ViewManager::Manager::WaitFrame() {
    co_await engine::EndOfFrame();
}

Task<> ViewManager::Manager::OpenSequence(std::shared_ptr<BaseContext> context) {
    // The caller may still mark the handle as an overlay until the end of this frame.
    co_await WaitFrame();
    engine::SemaphoreLease gate = co_await ProcessingSemaphore.Acquire();
    Process show = ExecuteShowProcess(*context->View);
    if (context->IsOverlay) {
        _overlayViews.push_back(context);
        co_await context->Open();
    } else {
        if (!_singleViews.empty()) {
            std::shared_ptr<BaseContext> covered = _singleViews.front();
            co_await covered->Hide();
        }
        _singleViews.insert(_singleViews.begin(), context);
        co_await context->Open();
    }
}

void ViewManager::Manager::Remove(std::vector<std::shared_ptr<BaseContext>>& list,
                                  const std::shared_ptr<BaseContext>& context) {
    std::erase(list, context);
    _closeRequests.erase(context.get());
}

Task<> ViewManager::Manager::Close(std::shared_ptr<BaseContext> context) {
    engine::SemaphoreLease gate = co_await ProcessingSemaphore.Acquire();
    Process hide = ExecuteHideProcess(*context->View);
    if (context->IsOverlay) {
        if (std::find(_overlayViews.begin(), _overlayViews.end(), context) == _overlayViews.end())
            co_return;
        co_await context->Close();
        Remove(_overlayViews, context);
        context->Dispose();
        co_return;
    }
    auto found = std::find(_singleViews.begin(), _singleViews.end(), context);
    if (found == _singleViews.end()) co_return;
    if (found != _singleViews.begin()) {
        // A covered view leaves without its close: the shown one stays shown, and every wait
        // on the covered handle completes.
        Remove(_singleViews, context);
        context->Dispose();
        co_return;
    }
    co_await context->Close();
    Remove(_singleViews, context);
    context->Dispose();
    if (!_singleViews.empty()) {
        std::shared_ptr<BaseContext> uncovered = _singleViews.front();
        co_await uncovered->Show();
    }
}

Task<> ViewManager::Manager::CloseAllViews() {
    std::vector<Task<>> overlays;
    for (const auto& overlay : _overlayViews) overlays.push_back(Close(overlay));
    Task<> overlaysClosed = engine::WhenAll(std::move(overlays));
    if (!_singleViews.empty()) {
        std::vector<std::shared_ptr<BaseContext>> covered(_singleViews.begin() + 1,
                                                          _singleViews.end());
        _singleViews.resize(1);
        for (const auto& handle : covered) {
            _closeRequests.erase(handle.get());
            // Covered views are only taken off the stack; their waits complete.
            handle->Dispose();
            // The view leaves the shown container too.
            Process hide = ExecuteHideProcess(*handle->View);
        }
        co_await engine::WhenAll(std::move(overlaysClosed), Close(_singleViews.front()));
    } else {
        co_await std::move(overlaysClosed);
    }
}

std::shared_ptr<ViewManager::BaseContext> ViewManager::Manager::TopView() const {
    if (!_overlayViews.empty()) return _overlayViews.front();
    if (!_singleViews.empty()) return _singleViews.front();
    return nullptr;
}

std::shared_ptr<ViewManager::IContext<>> ViewManager::Manager::CloseLastView() {
    std::shared_ptr<BaseContext> top = TopView();
    if (!top) return nullptr;
    Tasks().Start(Close(top), "view close");
    return top;
}

}  // namespace hm
