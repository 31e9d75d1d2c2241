/*
 * The public templates reduce a flow class to its type index and a compile-time flag telling
 * whether it derives from PermanentFlow, then pass both to untyped private coroutines. Run,
 * Preload and Stop return before their work is done, because Forget hands the coroutine to the
 * application's tasks. Builders have to be registered before a flow is run without a custom one.
 */
#pragma once

// FlowManager knows how to build each flow, keeps the permanent ones, and switches between them
// with exactly one current flow: the outgoing flow is paused (or completed) before the incoming
// one starts. Switches are fire-and-forget; their failures are logged, never handed back.

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/flow/flow.h"

namespace hm {

class FlowManager : public std::enable_shared_from_this<FlowManager> {
public:
    // The only way to make a manager, because its coroutines call shared_from_this, which needs an
    // owning shared_ptr.
    static std::shared_ptr<FlowManager> Create() {
        return std::shared_ptr<FlowManager>(new FlowManager());
    }

    template <typename TFlow>
    void RegisterBuilder(std::shared_ptr<FlowBuilder<TFlow>> builder) {
        // Replaces an earlier builder for the same flow class; a flow already cached stays as it
        // is.
        _builders[typeid(TFlow)] = std::move(builder);
    }

    // Only warns. Call it before RegisterBuilder, or it will find the builder just added.
    template <typename TFlow>
    void CheckDuplicateBuilders() const {
        if (_builders.contains(typeid(TFlow)))
            engine::Log::Warning(
                "Flow builder for type {} already registered. Old builder will be overwritten",
                typeid(TFlow).name());
    }

    template <typename TFlow>
    void SetDefaultFlow() {
        SetDefaultFlow(typeid(TFlow), std::is_base_of_v<PermanentFlow, TFlow>);
    }

    // Switches to the flow, building it when needed.
    template <typename TFlow>
    void Run(std::shared_ptr<FlowBuilder<TFlow>> customBuilder = nullptr) {
        Forget(RunType(typeid(TFlow), std::is_base_of_v<PermanentFlow, TFlow>,
                       std::move(customBuilder)));
    }

    template <typename TFlow>
    void Preload(ProgressReceiver progressTracker,
                 std::shared_ptr<FlowBuilder<TFlow>> builder = nullptr) {
        Forget(PreloadType(typeid(TFlow), std::move(progressTracker), std::move(builder)));
    }

    void Stop(std::shared_ptr<BaseFlow> flow) { Forget(StopFlow(std::move(flow))); }
    void StopAll() { Forget(StopAllFlows()); }

    // The switch itself, awaitable.
    engine::Task<> Run(std::shared_ptr<BaseFlow> flow);

    // Null until the first switch sets it.
    std::shared_ptr<BaseFlow> CurrentFlow() const { return _currentFlow; }
    // Never builds: null when no flow of this exact type has been cached. Flows that are not
    // permanent are never kept here.
    template <typename TFlow>
    std::shared_ptr<TFlow> Cached() const {
        auto found = _flowMap.find(typeid(TFlow));
        return found == _flowMap.end() ? nullptr : std::dynamic_pointer_cast<TFlow>(found->second);
    }

private:
    FlowManager() = default;

    void SetDefaultFlow(std::type_index type, bool permanent);
    engine::Task<> RunType(std::type_index type, bool permanent,
                           std::shared_ptr<FlowBuilder<>> builder);
    engine::Task<> RunPermanent(std::type_index type, std::shared_ptr<FlowBuilder<>> builder);
    engine::Task<> RunImpermanent(std::type_index type, std::shared_ptr<FlowBuilder<>> builder);
    engine::Task<> RunCached(std::type_index type);
    engine::Task<> PreloadType(std::type_index type, ProgressReceiver progress,
                               std::shared_ptr<FlowBuilder<>> builder);
    engine::Task<> StopFlow(std::shared_ptr<BaseFlow> flow);
    engine::Task<> StopAllFlows();
    std::shared_ptr<PermanentFlow> Build(FlowBuilder<>& builder);
    void Forget(engine::Task<> task);

    std::map<std::type_index, std::shared_ptr<FlowBuilder<>>> _builders;
    // Permanent flows by type, filled on first run, by a preload with a builder, or by
    // SetDefaultFlow.
    std::map<std::type_index, std::shared_ptr<PermanentFlow>> _flowMap;
    std::shared_ptr<BaseFlow> _currentFlow;
    std::optional<std::type_index> _defaultFlow;
    // Set together with the default type, so it holds a value whenever that does.
    std::optional<bool> _defaultIsPermanent;
};

}  // namespace hm
