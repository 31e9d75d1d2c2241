/*
 * Builds the JSON text of an event batch and sends it over HTTP with the bearer token and the
 * device's headers. Send makes the text from the batch that SetParams stored, and SendPost returns
 * either the server's answer or, on failure, the very text it was given. Send compares the two to
 * set _isComplete, which the queue reads to remove the request or try it again.
 */
#include "ads_analytics/rest/requests.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/net/http_fetch.h"
#include "platform/platform_services.h"

namespace hm {
namespace {

using Json = nlohmann::ordered_json;

std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' '; });
    return text;
}

// A single-precision value written as its shortest decimal, not as the double it widens to.
double AsWritten(float value) {
    // For 0.1f the shortest text is "0.1", which reads back as the double 0.1; a plain widening
    // would put 0.10000000149011612 into the JSON.
    return std::stod(fmt::format("{}", value));
}

Json ParameterJson(const AnalyticParameterDTO& parameter) {
    Json json;
    json["param_key"] = parameter.ParamName();
    // A parameter holds one value, so one of these three keys is written and the other two are
    // absent, not null.
    if (parameter.IntValue()) json["param_int_value"] = *parameter.IntValue();
    if (parameter.StringValue()) json["param_string_value"] = *parameter.StringValue();
    if (parameter.FloatValue()) json["param_float_value"] = AsWritten(*parameter.FloatValue());
    return json;
}

Json EventJson(const AnalyticEventDTO& event) {
    Json params = Json::array();
    for (const auto& parameter : event.Parameters()) params.push_back(ParameterJson(parameter));
    Json json;
    json["event_key"] = event.EventName();
    json["params"] = std::move(params);
    json["event_date"] = EventDataTimeConverter::Write(event.DateTime());
    return json;
}

}  // namespace

std::string Tarrowby::MethodName(MethodType method) {
    switch (method) {
        case MethodType::GET:
            return "GET";
        case MethodType::HEAD:
            return "HEAD";
        case MethodType::POST:
            return "POST";
        case MethodType::PUT:
            return "PUT";
        case MethodType::DELETE:
            return "DELETE";
        case MethodType::TRACE:
            return "TRACE";
        case MethodType::OPTIONS:
            return "OPTIONS";
    }
    // Reached only by a value outside the enumeration.
    return "POST";
}

std::string Tarrowby::Settings::DestinationFor(const std::string& analyticsUrl) {
    std::size_t scheme = analyticsUrl.find("://");
    std::size_t path = analyticsUrl.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) return analyticsUrl + EndpointPath;
    if (analyticsUrl.compare(path, std::string::npos, "/") == 0)
        return analyticsUrl.substr(0, path) + EndpointPath;
    return analyticsUrl;
}

std::string AnalyticRequest::QueryDTO::ToJson() const {
    Json events = Json::array();
    for (const auto& event : _events) events.push_back(EventJson(event));
    Json json;
    json["events"] = std::move(events);
    // Without the user-agent service the batch still goes out, just without the device and
    // identity keys.
    if (_userAgentService) {
        json["idfa"] = _userAgentService->IDFA();
        json["idfv"] = _userAgentService->IDFV();
        json["firebase_id"] = _userAgentService->PlatformAnalyticsID();
        json["appsflyer_id"] = _userAgentService->AttributionID();
        json["device_language"] = _userAgentService->DeviceLanguage();
        json["device_region"] = _userAgentService->DeviceRegion();
        // The key is left out, not written as false, when the sandbox is off.
        if (_userAgentService->Sandbox()) json["sandbox"] = true;
    }
    // Texts from outside (level names, server answers) may not be UTF-8: replace, never throw.
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

void AnalyticRequest::SetParams(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return;
    // The pointer form of any_cast answers null on another type instead of throwing. The match is
    // exact: the first element must hold the very vector type that the buffer puts in.
    const auto* events = std::any_cast<std::vector<AnalyticEventDTO>>(&parameters.front());
    if (!events) {
        engine::Log::Error("[Analytics] a request was given no batch of events");
        return;
    }
    // Copies the events, so the request does not depend on the caller's parameters afterwards.
    _data.emplace(_userAgentService, *events);
}

engine::Task<> AnalyticRequest::Send() {
    // Built anew at each attempt, so a retry carries the same events but the identifiers the
    // user-agent service gives at that moment.
    std::string body = _data ? _data->ToJson() : std::string();
    std::string answer = co_await SendPost(body);
    // An answer equal to the body stands for failure. An empty answer to a batch counts as
    // delivered, since the JSON of a batch is never empty.
    _isComplete = answer != body;
}

std::string BaseRequest::ToString() const {
    std::string text = WithoutBlanks(DestinationPath());
    // Outside the sandbox the text is the address alone. Even in the sandbox the Authorization
    // header, which carries the token, is not listed.
    if (_userAgentService && _userAgentService->Sandbox()) {
        text += "\n[Header] Method: " + Tarrowby::MethodName(Method());
        text += "\n[Header] User-Agent: " + _userAgentService->CollectHeader();
        text += "\n[Header] Accept: " + Accept();
        text += "\n[Header] Accept-Language: " + _userAgentService->AcceptLanguage();
        text += "\ndata-raw: " + (_raw.empty() ? std::string("<is not set>") : _raw);
    }
    return text;
}

engine::Task<std::string> BaseRequest::SendPost(std::string data) {
    _raw = data;
    // Failure is the starting assumption: only a successful response replaces this value, so every
    // other path that returns gives the input back.
    std::string answer = data;
    std::string transferError;
    try {
        _uri = WithoutBlanks(DestinationPath());
        Tarrowby::MethodType method = Method();
        // The exception is caught below, so another method counts as a failed send and does not
        // escape to the queue.
        if (method != Tarrowby::MethodType::POST && method != Tarrowby::MethodType::GET)
            throw std::invalid_argument("the method " + Tarrowby::MethodName(method) +
                                        " is not spoken here");
        engine::HttpRequest request{
            .method = method == Tarrowby::MethodType::GET ? engine::HttpMethod::Get
                                                          : engine::HttpMethod::Post,
            .url = _uri,
            .headers = {{"User-Agent", _userAgentService ? _userAgentService->CollectHeader() : ""},
                        {"Accept-Language",
                         _userAgentService ? _userAgentService->AcceptLanguage() : ""},
                        {"Accept", Accept()},
                        {"Authorization", "Bearer " + _token},
                        {"Content-Type", "application/json"}},
            .body = _raw,
            .totalTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(Timeout),
            .caFile = platform::Current().settings.caFile,
        };
        engine::HttpResponse response = co_await engine::Fetch(std::move(request));
        if (response.Succeeded()) {
            answer = std::string(response.BodyText());
        } else {
            // A response that came back with a bad status reads like "HTTP 503"; when the transfer
            // itself failed, the failure's name and its text are used.
            transferError = response.failure == engine::HttpFailure::None
                                ? fmt::format("HTTP {}", response.status)
                                : fmt::format("{} {}", engine::FailureName(response.failure),
                                              response.errorText);
            engine::Log::Error("Request post GetType is error: {}", transferError);
        }
    } catch (const engine::Canceled&) {
        // Cancellation has to leave the coroutine; swallowed here, it would look like a failed
        // send and lead to a retry.
        throw;
    } catch (const std::exception& failure) {
        engine::Log::Error("Request post (AnalyticRequest) is error: {}", transferError);
        engine::Log::Error("{}", failure.what());
    }
    co_return answer;
}

}  // namespace hm
