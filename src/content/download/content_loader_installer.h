#pragma once

#include <utility>

#include "content/download/web_service_config.h"
#include "foundation/container/container.h"

namespace hm {

// Registers the container's content loader over a downloader of its own, and that downloader,
// in this order. Takes the reachability service from the container, so it comes after the
// reachability installer.
class ContentLoaderInstaller : public IInstaller {
public:
    explicit ContentLoaderInstaller(WebServiceConfig webServiceConfig)
        : _webServiceConfig(std::move(webServiceConfig)) {}

    void InstallBindings(IContainer& container) override;

private:
    WebServiceConfig _webServiceConfig;
};

}  // namespace hm
