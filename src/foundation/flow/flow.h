#pragma once

// Flows are the long-lived game modes (the main levels, the daily challenge). A flow is started
// each time it becomes current and stopped when another takes over; a permanent flow is built
// once and kept, so it comes back as the same object.

#include <functional>
#include <memory>

#include "engine/async/task.h"

namespace hm {

class FlowManager;

using ProgressReceiver = std::function<void(float)>;

class BaseFlow : public std::enable_shared_from_this<BaseFlow> {
public:
    explicit BaseFlow(FlowManager& manager) : Manager(&manager) {}
    virtual ~BaseFlow() = default;

    virtual engine::Task<> Run();
    virtual engine::Task<> Complete();
    virtual engine::Task<> Start() = 0;
    virtual engine::Task<> Stop() = 0;
    virtual void Dispose() = 0;
    // The receiver may be empty.
    virtual engine::Task<> Preload(ProgressReceiver progressTracker) = 0;

    FlowManager* Manager;
};

class PermanentFlow : public BaseFlow {
public:
    using BaseFlow::BaseFlow;

    engine::Task<> Run() override;
    engine::Task<> Complete() override;
    engine::Task<> Pause();
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

template <typename TFlow = void>
class FlowBuilder;

// Builds a new flow for a manager.
template <>
class FlowBuilder<void> {
public:
    virtual ~FlowBuilder() = default;
    virtual std::shared_ptr<BaseFlow> Execute(FlowManager& manager) = 0;
};

template <typename TFlow>
class FlowBuilder : public FlowBuilder<void> {
public:
    std::shared_ptr<BaseFlow> Execute(FlowManager& manager) override { return Build(manager); }
    virtual std::shared_ptr<TFlow> Build(FlowManager& manager) = 0;
};

}  // namespace hm
