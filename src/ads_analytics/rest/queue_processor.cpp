/*
 * Sends the head of the queue in a task of its own. _lastActiveReq marks the queue as busy from
 * before the first wait until the end of the retry pause, so ticks in between start nothing.
 */
#include "ads_analytics/rest/queue_processor.h"

#include "engine/async/scheduler.h"

namespace hm {

void QueueProcessor::Tick() {
    if (_lastActiveReq || _queue.empty()) return;
    _tasks.Start(SendHead(), "analytics request");
}

engine::Task<> QueueProcessor::SendHead() {
    _lastActiveReq = _queue.front();
    co_await _lastActiveReq->Send();
    if (_lastActiveReq->IsComplete()) {
        // Only a delivered request leaves the queue; a failed one keeps its place at the head.
        if (!_queue.empty() && _queue.front() == _lastActiveReq) _queue.pop_front();
        _lastActiveReq = nullptr;
        co_return;
    }
    co_await engine::Delay(engine::Seconds(RetryPauseSeconds));
    _lastActiveReq = nullptr;
}

}  // namespace hm
