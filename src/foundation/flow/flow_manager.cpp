/*
 * Carries out flow switches as coroutines. RunType picks the permanent path, which reuses a cached
 * flow, or the impermanent one, which builds a new flow for each run; both end in Run, which
 * retires the current flow before starting the next. StopFlow falls back to the default flow when
 * the current one is stopped.
 */
#include "foundation/flow/flow_manager.h"

#include <stdexcept>

namespace hm {

using engine::Log;
using engine::Task;

void FlowManager::Forget(Task<> task) {
    // Owned by the application, not by this manager: the loading scene drops the manager right
    // after asking every flow to complete.
    engine::Runtime::Get().Tasks().Start(std::move(task), "flow switch");
}

std::shared_ptr<PermanentFlow> FlowManager::Build(FlowBuilder<>& builder) {
    return std::dynamic_pointer_cast<PermanentFlow>(builder.Execute(*this));
}

void FlowManager::SetDefaultFlow(std::type_index type, bool permanent) {
    _defaultFlow = type;
    _defaultIsPermanent = permanent;
    auto builder = _builders.find(type);
    if (builder == _builders.end()) {
        Log::Error("No builder for default flow {}", type.name());
        return;
    }
    // Built ahead of time because RunCached only looks in the cache and never builds. The builder
    // must therefore be registered before the default is set.
    if (permanent && !_flowMap.contains(type)) _flowMap[type] = Build(*builder->second);
}

Task<> FlowManager::RunType(std::type_index type, bool permanent,
                            std::shared_ptr<FlowBuilder<>> builder) {
    // Holds the manager alive in the coroutine frame until the switch ends, even if its owner lets
    // go during a wait.
    auto self = shared_from_this();
    if (permanent)
        co_await RunPermanent(type, std::move(builder));
    else
        co_await RunImpermanent(type, std::move(builder));
}

Task<> FlowManager::RunPermanent(std::type_index type, std::shared_ptr<FlowBuilder<>> builder) {
    // A custom builder replaces a cached flow; without one, the cached flow is run again.
    if (builder) _flowMap[type] = Build(*builder);
    if (!_flowMap.contains(type)) {
        auto registered = _builders.find(type);
        if (registered == _builders.end()) {
            Log::Error("No builder for flow {}", type.name());
            co_return;
        }
        _flowMap[type] = Build(*registered->second);
    }
    co_await Run(_flowMap.at(type));
}

Task<> FlowManager::RunImpermanent(std::type_index type, std::shared_ptr<FlowBuilder<>> builder) {
    if (!builder) {
        auto registered = _builders.find(type);
        if (registered == _builders.end()) {
            Log::Error("No builder for flow {}", type.name());
            co_return;
        }
        builder = registered->second;
    }
    co_await Run(builder->Execute(*this));
}

Task<> FlowManager::Run(std::shared_ptr<BaseFlow> flow) {
    auto self = shared_from_this();
    if (_currentFlow) {
        std::shared_ptr<BaseFlow> outgoing = _currentFlow;
        if (auto permanent = std::dynamic_pointer_cast<PermanentFlow>(outgoing))
            co_await permanent->Pause();
        else
            co_await outgoing->Complete();
    }
    // Set only after the outgoing flow has finished stopping, so if that throws, the old flow
    // remains current.
    _currentFlow = flow;
    co_await flow->Run();
}

Task<> FlowManager::RunCached(std::type_index type) {
    auto cached = _flowMap.find(type);
    if (cached == _flowMap.end()) throw std::out_of_range("no flow is cached for the default");
    co_await Run(cached->second);
}

Task<> FlowManager::PreloadType(std::type_index type, ProgressReceiver progress,
                                std::shared_ptr<FlowBuilder<>> builder) {
    auto self = shared_from_this();
    if (builder) _flowMap[type] = Build(*builder);
    // Throws when no builder was passed and nothing is cached under this type.
    std::shared_ptr<PermanentFlow> flow = _flowMap.at(type);
    // Not awaited: the flow's preload goes on by itself.
    engine::Runtime::Get().Tasks().Start(flow->Preload(std::move(progress)), "flow preload");
    co_return;
}

Task<> FlowManager::StopFlow(std::shared_ptr<BaseFlow> flow) {
    auto self = shared_from_this();
    co_await flow->Complete();
    // Checked after the wait, because another switch may have changed the current flow meanwhile.
    // For a completed permanent flow, the Pause inside the following Run does nothing, as it is no
    // longer active.
    if (flow != _currentFlow || !_defaultFlow) co_return;
    if (*_defaultIsPermanent) {
        co_await RunCached(*_defaultFlow);
    } else {
        auto registered = _builders.find(*_defaultFlow);
        if (registered == _builders.end()) throw std::out_of_range("no builder for the default");
        co_await Run(registered->second->Execute(*this));
    }
}

Task<> FlowManager::StopAllFlows() {
    auto self = shared_from_this();
    // A copy, since other switches can change the map while a flow is completing.
    auto flows = _flowMap;
    for (auto& [type, flow] : flows) co_await flow->Complete();
}

}  // namespace hm
