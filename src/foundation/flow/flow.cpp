#include "foundation/flow/flow.h"

namespace hm {

engine::Task<> BaseFlow::Run() {
    co_await Start();
}

engine::Task<> BaseFlow::Complete() {
    auto self = shared_from_this();
    co_await Stop();
    Dispose();
}

engine::Task<> PermanentFlow::Run() {
    _isActive = true;
    co_await Start();
}

engine::Task<> PermanentFlow::Pause() {
    auto self = shared_from_this();
    // A flow that is not active is stopped already; stopping a completed flow again would
    // tear down what its Dispose released.
    if (!_isActive) co_return;
    co_await Stop();
    _isActive = false;
}

engine::Task<> PermanentFlow::Complete() {
    auto self = shared_from_this();
    // A paused flow was stopped already.
    if (_isActive) {
        co_await Stop();
        _isActive = false;
    }
    Dispose();
}

}  // namespace hm
