#pragma once

// Stands in for the main levels' flow until it is part of the game: when it becomes current it
// shows the placeholder screen, so a start goes all the way through "Loading" to something.

#include "foundation/flow/flow_manager.h"

namespace hm {

class TemporaryMainFlow : public PermanentFlow {
public:
    using PermanentFlow::PermanentFlow;

    engine::Task<> Start() override;
    engine::Task<> Stop() override { co_return; }
    void Dispose() override {}
    engine::Task<> Preload(ProgressReceiver /*progressTracker*/) override { co_return; }
};

void RegisterTemporaryMainFlow(FlowManager& manager);

}  // namespace hm
