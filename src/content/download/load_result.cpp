/*
 * Gives each LoadResult the fixed English name that log lines such as level_failed print.
 */
#include "content/download/load_result.h"

namespace hm {

std::string_view LoadResultName(LoadResult result) {
    switch (result) {
        case LoadResult::Canceled:
            return "Canceled";
        case LoadResult::Success:
            return "Success";
        case LoadResult::ConnectionLost:
            return "ConnectionLost";
        case LoadResult::ServerUnavailable:
            return "ServerUnavailable";
        case LoadResult::ContentIssue:
            return "ContentIssue";
        case LoadResult::NoFreeSpace:
            return "NoFreeSpace";
    }
    // A number outside the enum, such as 9 cast to the type, ends here.
    return "Unknown";
}

}  // namespace hm
