#include "content/download/content_loader_installer.h"

#include "content/download/content_loader_service.h"
#include "services/reachability/network_reachability_service.h"

namespace hm {

void ContentLoaderInstaller::InstallBindings(IContainer& container) {
    auto reachability = container.GetInstance<NetworkReachabilityService>();
    auto downloader =
        std::make_shared<SimpleDownloader::WebSpacesService>(_webServiceConfig, reachability);
    container.AddInstance(std::make_shared<ContentLoaderService>(downloader));
    container.AddInstance(downloader);
}

}  // namespace hm
