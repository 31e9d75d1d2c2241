#pragma once

// One buffered event as the publisher's endpoint receives it: its name, its parameters typed
// the endpoint's way, and the device's local date and time when it was buffered.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics_services.h"

namespace hm {

class AnalyticParameterDTO {
public:
    AnalyticParameterDTO(std::string name, std::string value)
        : _paramName(std::move(name)), _stringValue(std::move(value)) {}
    AnalyticParameterDTO(std::string name, std::int32_t value)
        : _paramName(std::move(name)), _intValue(value) {}
    AnalyticParameterDTO(std::string name, float value)
        : _paramName(std::move(name)), _floatValue(value) {}

    // Texts, 32-bit integers and single-precision reals keep their type; a null is the text
    // "null"; anything else travels as its text form.
    static AnalyticParameterDTO From(const std::string& name, const EventValue& value);

    const std::string& ParamName() const { return _paramName; }
    std::optional<std::int32_t> IntValue() const { return _intValue; }
    const std::optional<std::string>& StringValue() const { return _stringValue; }
    std::optional<float> FloatValue() const { return _floatValue; }

private:
    std::string _paramName;
    std::optional<std::int32_t> _intValue;
    std::optional<std::string> _stringValue;
    std::optional<float> _floatValue;
};

// A local date and time with the offset from UTC that it was taken at.
struct LocalDateTime {
    std::chrono::system_clock::time_point local;
    std::chrono::minutes utcOffset{0};

    // "yyyy-MM-ddTHH:mm:sszzz", e.g. 2024-05-01T13:45:10+03:00.
    std::string ToText() const;
};

// The one form an event's date takes in a batch, written and read back exactly: to the second,
// with the offset from UTC as signed hours and minutes.
struct EventDataTimeConverter {
    static std::string Write(const LocalDateTime& value) { return value.ToText(); }
    // None for a text that is not exactly of that form.
    static std::optional<LocalDateTime> Read(std::string_view text);
};

class AnalyticEventDTO {
public:
    AnalyticEventDTO(std::string eventName, std::vector<AnalyticParameterDTO> parameters,
                     LocalDateTime dateTime)
        : _eventName(std::move(eventName)),
          _parameters(std::move(parameters)),
          _dateTime(dateTime) {}

    const std::string& EventName() const { return _eventName; }
    const std::vector<AnalyticParameterDTO>& Parameters() const { return _parameters; }
    const LocalDateTime& DateTime() const { return _dateTime; }

private:
    std::string _eventName;
    std::vector<AnalyticParameterDTO> _parameters;
    LocalDateTime _dateTime;
};

}  // namespace hm
