#pragma once

// An advertising-id client whose answers the test chooses; the callback form answers from a
// thread of its own, as systems do.

#include <atomic>
#include <string>
#include <thread>

#include "platform/advertising_id.h"

namespace hm::testing {

class FakeAdvertisingId : public IAdvertisingIdClient {
public:
    ~FakeAdvertisingId() override {
        if (_answerer.joinable()) _answerer.join();
    }
    engine::Result<AdvertisingIdInfo> GetAdvertisingIdInfo() override {
        ++requests;
        if (!error.empty()) return engine::Error{error};
        return AdvertisingIdInfo{id, limitTracking};
    }
    void RequestAdvertisingIdentifier(
        std::function<void(std::string, bool, std::string)> done) override {
        ++requests;
        if (silent) return;
        if (_answerer.joinable()) _answerer.join();
        _answerer = std::thread([done, id = id, error = error] { done(id, true, error); });
    }

    std::string id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    std::string error;
    bool limitTracking = true;
    bool silent = false;  // never calls back
    std::atomic<int> requests = 0;

private:
    std::thread _answerer;
};

}  // namespace hm::testing
