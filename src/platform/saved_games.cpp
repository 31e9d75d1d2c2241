/*
 * Turns a saved-games status into the name of its enumerator for log lines.
 */
#include "platform/saved_games.h"

namespace hm {

std::string_view StatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::NotAuthorized:
            return "NotAuthorized";
        case SavedGameStatus::NetworkError:
            return "NetworkError";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::BadInput:
            return "BadInput";
    }
    // No enumerator has this name, so "Unknown" in a log means a value outside the enum.
    return "Unknown";
}

}  // namespace hm
