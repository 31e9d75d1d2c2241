#pragma once

// How the first scene's container builds the publisher's analytics client: the web installer
// makes the request factory with the bearer token and the queue over it; the analytics installer
// teaches the factory to make batch requests, builds the buffer and the provider, and registers
// the provider with the container and the second hub. Run after the user-agent installer.

#include <string>

#include "ads_analytics/rest/requests.h"
#include "foundation/container/container.h"

namespace hm {

class WebInstaller {
public:
    // A setting of the game; no token lives in the code.
    std::string androidToken;
    std::string iosToken;  // not read: every system sends the first token

    const std::string& Token() const { return androidToken; }
    void InstallBindings(IContainer& container) const;
};

class AnalyticsInstaller {
public:
    Tarrowby::Settings settings;

    void InstallBindings(IContainer& container) const;
};

}  // namespace hm
