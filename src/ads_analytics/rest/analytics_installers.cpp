#include "ads_analytics/rest/analytics_installers.h"

#include "ads_analytics/analytics/analytics_core.h"
#include "ads_analytics/rest/buffer.h"
#include "ads_analytics/rest/queue_processor.h"
#include "ads_analytics/rest/user_agent_service.h"
#include "engine/log/log.h"
#include "engine/net/http_url.h"

namespace hm {

void WebInstaller::InstallBindings(IContainer& container) const {
    auto factory = std::make_shared<RequestFactory>(Token());
    auto processor = std::make_shared<QueueProcessor>(factory);
    container.AddInstance(factory);
    container.AddInstance(processor);
}

void AnalyticsInstaller::InstallBindings(IContainer& container) const {
    auto processor = container.GetInstance<QueueProcessor>();
    auto factory = container.GetInstance<RequestFactory>();
    auto userAgent = container.GetInstance<UserAgentService>();

    // The token travels with every batch: an address that would carry it in the clear to
    // another machine is refused by the HTTP client, and said so here at once.
    // No address at all is the setting for sending nothing, not a fault.
    if (!settings.DestinationPath().empty()) {
        auto address = engine::HttpUrl::Parse(settings.DestinationPath());
        if (!address)
            engine::Log::Error("[Analytics] the analytics address is refused: {}",
                               address.ErrorText());
    }

    if (factory) {
        factory->RegistrationFactoryMethod<AnalyticRequest>(
            [userAgent, settings = settings](const std::string& token) {
                return std::make_shared<AnalyticRequest>(userAgent, token, settings);
            });
    }
    auto buffer = std::make_shared<Buffer>(processor);
    auto provider = std::make_shared<TarrowbyProvider>(buffer);
    container.AddInstance(provider);
    AnalyticsCore::Analytics::RegisterProvider(provider);
}

}  // namespace hm
