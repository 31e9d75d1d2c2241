#pragma once

// The requests that the publisher's analytics client sends. A request is sent, and counts as
// delivered only when the server answered with success and with something other than the body
// it was sent; otherwise it is sent again later.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/rest/analytic_event.h"
#include "ads_analytics/rest/user_agent_service.h"
#include "engine/async/task.h"

namespace hm {

namespace Tarrowby {

enum class MethodType { GET = 0, HEAD = 1, POST = 2, PUT = 3, DELETE = 4, TRACE = 5, OPTIONS = 6 };
std::string MethodName(MethodType method);

// Where and how batches are sent. The address is a setting of the game.
struct Settings {
    static constexpr const char* EndpointPath = "/sdk/product-events";
    // The endpoint on the host of `analyticsUrl` when that address names no path of its own,
    // else the address as it stands.
    static std::string DestinationFor(const std::string& analyticsUrl);

    std::string destinationPath;
    std::string accept = "application/json";
    MethodType method = MethodType::POST;

    const std::string& DestinationPath() const { return destinationPath; }
    const std::string& Accept() const { return accept; }
    MethodType Method() const { return method; }
};

}  // namespace Tarrowby

class IRequest {
public:
    virtual ~IRequest() = default;
    virtual bool IsComplete() const = 0;
    virtual engine::Task<> Send() = 0;
};

class BaseRequest : public IRequest {
public:
    // A transfer that takes longer is abandoned and counts as not delivered.
    static constexpr std::chrono::seconds Timeout{30};

    BaseRequest(std::string token, std::shared_ptr<UserAgentService> userAgentService)
        : _token(std::move(token)), _userAgentService(std::move(userAgentService)) {}

    // The destination, and in development builds the headers (never the token) and the body.
    std::string ToString() const;
    bool IsComplete() const override { return _isComplete; }
    virtual void SetParams(const std::vector<std::any>& parameters) = 0;
    virtual Tarrowby::MethodType Method() const = 0;
    virtual std::string Accept() const = 0;
    virtual std::string DestinationPath() const = 0;

    const std::string& Raw() const { return _raw; }

protected:
    // Answers the server's body, or `data` itself when the send failed.
    engine::Task<std::string> SendPost(std::string data);

    std::string _token;
    std::shared_ptr<UserAgentService> _userAgentService;
    std::string _uri;
    std::string _raw;
    bool _isComplete = false;
};

class AnalyticRequest : public BaseRequest {
public:
    // The body: a batch of events with the device's identifiers of the moment it is written.
    class QueryDTO {
    public:
        QueryDTO(std::shared_ptr<UserAgentService> userAgentService,
                 std::vector<AnalyticEventDTO> events)
            : _userAgentService(std::move(userAgentService)), _events(std::move(events)) {}
        const std::vector<AnalyticEventDTO>& Events() const { return _events; }
        // Indented JSON, members in the endpoint's order.
        std::string ToJson() const;

    private:
        std::shared_ptr<UserAgentService> _userAgentService;
        std::vector<AnalyticEventDTO> _events;
    };

    AnalyticRequest(std::shared_ptr<UserAgentService> userAgentService, std::string token,
                    Tarrowby::Settings settings)
        : BaseRequest(std::move(token), std::move(userAgentService)),
          _settings(std::move(settings)) {}

    engine::Task<> Send() override;
    // The first element is the batch: a std::vector<AnalyticEventDTO>.
    void SetParams(const std::vector<std::any>& parameters) override;
    Tarrowby::MethodType Method() const override { return _settings.Method(); }
    std::string Accept() const override { return _settings.Accept(); }
    std::string DestinationPath() const override { return _settings.DestinationPath(); }

    const std::optional<QueryDTO>& Data() const { return _data; }

private:
    Tarrowby::Settings _settings;
    std::optional<QueryDTO> _data;
};

}  // namespace hm
