#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/io/record_fields.h"
#include "foundation/util/priority_queue.h"

namespace hm {

// The values a spot is raised with: position 0 says who raised it, the rest are the event's.
using SpotParameters = std::vector<std::any>;
// Listeners are compared by identity, so one is removed with the handle it was added with.
using SpotAction = std::shared_ptr<const std::function<void(const SpotParameters&)>>;
using SpotCatchAll = std::shared_ptr<const std::function<void(const std::string&)>>;

inline SpotAction MakeSpotAction(std::function<void(const SpotParameters&)> action) {
    return std::make_shared<const std::function<void(const SpotParameters&)>>(std::move(action));
}
inline SpotCatchAll MakeSpotCatchAll(std::function<void(const std::string&)> action) {
    return std::make_shared<const std::function<void(const std::string&)>>(std::move(action));
}

// A publish and subscribe bus keyed by dotted spot names ("SimpleDownloader.Error"). Listeners
// of a spot run by their position in a max-priority queue, so the highest priority first;
// catch-all listeners hear the name of every spot raised. Listeners run on the raising thread;
// the bus is the running application's and takes no lock.
class SpotService {
public:
    static void AddListener(const std::string& spotType, SpotAction action, float priority);
    // True when the spot was never listened to; otherwise whether the action was found.
    static bool RemoveListener(const std::string& spotType, const SpotAction& action);
    static void AddListener(SpotCatchAll action, float priority);
    static bool RemoveListener(const SpotCatchAll& action);

    static void Invoke(const std::string& spotType, const SpotParameters& parameters);
};

struct SpotNames {
    struct Application {
        static constexpr std::string_view ApplicationFocusChanged =
            "Application.ApplicationFocusChanged";
    };
    struct Auth {
        static constexpr std::string_view UserId = "Auth.UserId";
        static constexpr std::string_view AliasId = "Auth.Alias";
    };
    struct Profile {
        static constexpr std::string_view Name = "Profile";
        static constexpr std::string_view Sync = "Profile.Sync";
        static constexpr std::string_view Reset = "Profile.Reset";
    };
    struct SimpleDownloader {
        static constexpr std::string_view EndTimeOut = "SimpleDownloader.EndTimeOut";
        static constexpr std::string_view CancelToken = "SimpleDownloader.CancelToken";
        static constexpr std::string_view Error = "SimpleDownloader.Error";
        static constexpr std::string_view Cancel = "SimpleDownloader.Cancel";
        static constexpr std::string_view CancelTokenInProgress =
            "SimpleDownloader.CancelInProgress";
    };
};

// Reading the values of a raised spot back.
struct SpotParams {
    static bool IsNotEmpty(const SpotParameters* parameters) {
        return parameters && parameters->size() > 1;
    }
    // Element 0 as text: a text as it is, a type by its name; "unknown" when missing.
    static std::string GetInvokePlaceName(const SpotParameters* parameters);

    // T's default when the index lies outside; an element of another type is logged and also
    // answers the default.
    template <typename T>
    static T GetParameterByIndex(const SpotParameters* parameters, std::size_t index) {
        if (!parameters || index >= parameters->size()) return T{};
        const std::any& element = (*parameters)[index];
        if (!element.has_value()) return T{};
        if (const T* value = std::any_cast<T>(&element)) return *value;
        LogWrongType(typeid(T), element.type(), index);
        return T{};
    }

private:
    static void LogWrongType(const std::type_info& wanted, const std::type_info& found,
                             std::size_t index);
};

struct SpotExtensionMethods {
    // Raises prefix + "." + field name with [placeInvoke, value] for each field of the record,
    // in declaration order.
    template <engine::Record T>
    static void InvokeUpdateAllProperties(const T& record, const std::string& prefix,
                                          std::any placeInvoke) {
        std::apply(
            [&](const auto&... field) {
                (SpotService::Invoke(prefix + "." + std::string(field.name),
                                     SpotParameters{placeInvoke, record.*field.member}),
                 ...);
            },
            T::Fields);
    }
};

}  // namespace hm
