#pragma once

// The request factory and the queue of the publisher's analytics client. The queue sends one
// request at a time, first in first out; a request that is not delivered stays at the head and
// is sent again by the first tick after a 12 s pause of game time, with every later request
// waiting behind it.

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ads_analytics/rest/requests.h"
#include "engine/async/task.h"
#include "foundation/container/container.h"

namespace hm {

class RequestFactory : public IContainerMember {
public:
    using FactoryMethod = std::function<std::shared_ptr<BaseRequest>(const std::string& token)>;

    explicit RequestFactory(std::string token) : _token(std::move(token)) {}
    void Initialization() override {}
    void Dispose() override {}

    template <typename T>
    void RegistrationFactoryMethod(FactoryMethod method) {
        _factoryMethods[typeid(T)] = std::move(method);
    }
    // A new request with its parameters set, or none when no method is registered for T.
    template <typename T>
    std::shared_ptr<BaseRequest> Create(const std::vector<std::any>& parameters) {
        auto found = _factoryMethods.find(typeid(T));
        if (found == _factoryMethods.end()) return nullptr;
        std::shared_ptr<BaseRequest> request = found->second(_token);
        if (request) request->SetParams(parameters);
        return request;
    }

private:
    std::string _token;
    std::map<std::type_index, FactoryMethod> _factoryMethods;
};

class QueueProcessor : public IContainerMember, public ITickable {
public:
    static constexpr double RetryPauseSeconds = 12;

    explicit QueueProcessor(std::shared_ptr<RequestFactory> factory)
        : _factory(std::move(factory)) {}
    void Initialization() override {}
    void Dispose() override {}
    // Sends the head request unless one is in flight or pausing.
    void Tick() override;

    template <typename T>
    void Add(std::any parameters) {
        if (!_factory) return;
        if (auto request = _factory->Create<T>({std::move(parameters)}))
            _queue.push_back(std::move(request));
    }

    std::size_t Count() const { return _queue.size(); }
    bool IsIdle() const { return _lastActiveReq == nullptr; }

private:
    engine::Task<> SendHead();

    std::shared_ptr<RequestFactory> _factory;
    std::deque<std::shared_ptr<IRequest>> _queue;
    std::shared_ptr<IRequest> _lastActiveReq;
    engine::TaskScope _tasks;
};

}  // namespace hm
