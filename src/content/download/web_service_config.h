#pragma once

#include <string>

#include "engine/io/record_fields.h"

namespace hm {

// Where the container's content loader fetches from and how hard it tries: a deployment
// setting of its installer.
struct WebServiceConfig {
    // The publisher's HTTPS endpoint followed by the application's path; object keys are joined
    // below it.
    std::string HostEndpoint;
    // The error code of a general error, kept with the settings as they are stored.
    int TaskCancellationHash = -2146233088;
    int RetryCount = 3;

    static constexpr auto Fields = engine::Fields(
        engine::Field("HostEndpoint", &WebServiceConfig::HostEndpoint),
        engine::Field("TaskCancellationHash", &WebServiceConfig::TaskCancellationHash),
        engine::Field("RetryCount", &WebServiceConfig::RetryCount));
};

}  // namespace hm
