/*
 * Gathers events and hands them on as one batch when the buffer is full or focus is lost.
 */
#include "ads_analytics/rest/buffer.h"

#include "engine/runtime/runtime.h"

namespace hm {

AnalyticEventDTO Buffer::CreateAEvent(const std::string& eventName, const EventParams& parameters) {
    std::vector<AnalyticParameterDTO> list;
    list.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        list.push_back(AnalyticParameterDTO::From(name, value));
    engine::Runtime& runtime = engine::Runtime::Get();
    // The time is taken when the event is buffered, so a batch that is sent late or again keeps
    // the original times.
    LocalDateTime now{runtime.LocalNow(), runtime.GetHost().UtcOffset()};
    return AnalyticEventDTO(eventName, std::move(list), now);
}

void Buffer::AddToBuffer(const std::string& eventName, const EventParams& parameters) {
    _packageOfEvents.push_back(CreateAEvent(eventName, parameters));
    CheckForSending();
}

void Buffer::CheckForSending() {
    // Runs after the append, so the 20th event travels in the batch it completes.
    if (_packageOfEvents.size() >= Capacity) ImmediateSending();
}

void Buffer::ImmediateSending() {
    if (_packageOfEvents.empty()) return;
    // The batch takes the vector's storage with it, hence the clear and the new reserve before
    // further events arrive.
    std::vector<AnalyticEventDTO> batch = std::move(_packageOfEvents);
    _packageOfEvents.clear();
    _packageOfEvents.reserve(Capacity);
    // Without a queue the batch is dropped here, and the buffer is empty all the same.
    if (!_queueProcessor) return;
    _queueProcessor->Add<AnalyticRequest>(std::move(batch));
    _queueProcessor->Tick();
}

void TarrowbyProvider::SendTutorialStep(int step) {
    _buffer->AddToBuffer("tutorial", EventParams{{"step", step}});
}

void TarrowbyProvider::Initialization() {
    _focus = engine::Runtime::Get().FocusChanged.Subscribe(
        [this](bool focus) { OnApplicationFocusChanged(focus); });
}

void TarrowbyProvider::OnApplicationFocusChanged(bool focus) {
    // Regaining focus sends nothing; an empty buffer makes the flush do nothing.
    if (!focus) _buffer->ImmediateSending();
}

}  // namespace hm
