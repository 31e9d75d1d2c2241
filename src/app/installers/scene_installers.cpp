#include "app/installers/scene_installers.h"

#include "ads_analytics/ads/advertisement.h"
#include "foundation/util/cheat_console.h"
#include "foundation/util/logger.h"
#include "foundation/util/tasks_utils.h"

namespace hm::installers {
namespace {

// The consent sequence asks for the advertising identifier and goes on at once; the fetch runs
// on beside it, owned by the adapter, which the persisting container keeps for the whole run.
class AdvertisingIdWriter : public IAdvertisingIdentifierWriter {
public:
    explicit AdvertisingIdWriter(std::shared_ptr<UserAgentService> service)
        : _service(std::move(service)) {}

    void WriteAdvertisingIdentifier() override {
        if (_service) TasksUtils::Forget(_service->WriteAdvertisingIdentifier(), _tasks);
    }

private:
    std::shared_ptr<UserAgentService> _service;
    engine::TaskScope _tasks;
};

}  // namespace

void CheatConsoleInstaller::InstallBindings([[maybe_unused]] IContainer& container) {
#ifdef HARROWMERE_DEVELOPMENT
    Verbose::Init();
    hm::CheatConsoleInstaller([] {
        Advertisement::ShowMediationDebugger();
    }).InstallBindings(container);
#endif
}

void GDPR_Installer::InstallBindings(IContainer& container) {
    hm::GDPR_Installer installer;
    installer.nextSceneName = nextSceneName;
    installer.noInternetConnectionPopup = noInternetConnectionPopup;
    installer.welcomeScreen = welcomeScreen;
    installer.userAgentService =
        [](IContainer& from) -> std::shared_ptr<IAdvertisingIdentifierWriter> {
        return std::make_shared<AdvertisingIdWriter>(from.GetInstance<UserAgentService>());
    };
    installer.InstallBindings(container);
}

}  // namespace hm::installers
