/*
 * Turns each reported event into one line of JSON and keeps the newest lines in a file. The
 * reporting methods build the parameters, Line wraps them with the service and event names, and
 * Append queues the result and starts a writing job if none runs. Write then rewrites the whole
 * file from the queue. The lock in Shared guards the queue and counters between the reporting
 * threads and the job.
 */
#include "platform/desktop/desktop_analytics.h"

#include <condition_variable>

#include <nlohmann/json.hpp>

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"

namespace hm {

using Json = nlohmann::ordered_json;

// Shared with the writing job, which may outlive the service.
struct DesktopAnalytics::Shared {
    std::filesystem::path file;
    std::size_t capBytes;
    std::mutex lock;
    std::condition_variable written;
    std::deque<std::string> lines;
    std::size_t bytes = 0;
    // Running counts of lines queued and lines covered by a write; saved below appended means the
    // file is behind.
    std::uint64_t appended = 0, saved = 0;
    bool writing = false;
    bool failing = false;

    void Write() {
        std::unique_lock guard(lock);
        while (saved < appended) {
            std::uint64_t upTo = appended;
            std::string text;
            for (const auto& line : lines) text += line + "\n";
            // The disk is written without the lock, so Append need not wait for it. If upTo is 3
            // and a fourth line arrives meanwhile, saved becomes 3, still below 4, and the loop
            // writes again.
            guard.unlock();
            auto status = engine::WriteFileAtomically(file, text);
            guard.lock();
            // The file is rewritten for every event: on a full or read-only disk a warning each
            // time would bury the log, so a spell of failures is told once, and its end.
            if (!status && !failing) {
                engine::Log::Warning("[Analytics] {}", status.ErrorText());
            } else if (status && failing) {
                engine::Log::Info("[Analytics] The events file is written again");
            }
            failing = !status;
            // Moves on even after a failure, or the loop would spin on a full disk. The lines stay
            // queued, so the next event's write tries them again.
            saved = upTo;
        }
        writing = false;
        written.notify_all();
    }
};

namespace {

Json ValueJson(const EventValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

std::string Line(const char* service, const std::string& name, Json params) {
    Json line;
    line["service"] = service;
    line["event"] = name;
    line["params"] = std::move(params);
    // Indent -1 keeps the event on one line, and line breaks within text are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, std::size_t capBytes)
    : _shared(std::make_shared<Shared>()) {
    _shared->file = std::move(file);
    _shared->capBytes = capBytes;
}

DesktopAnalytics::~DesktopAnalytics() {
    Flush();
}

void DesktopAnalytics::Append(std::string line) {
    std::shared_ptr<Shared> shared = _shared;
    bool start = false;
    {
        std::lock_guard guard(shared->lock);
        shared->bytes += line.size() + 1;
        shared->lines.push_back(std::move(line));
        // The oldest lines go first, but the newest stays even if it alone exceeds the cap. With a
        // cap of 100, lines of 40 and 50 bytes plus a new one of 30 make 120; dropping the 40
        // leaves 80.
        while (shared->bytes > shared->capBytes && shared->lines.size() > 1) {
            shared->bytes -= shared->lines.front().size() + 1;
            shared->lines.pop_front();
        }
        ++shared->appended;
        start = !shared->writing;
        if (start) shared->writing = true;
    }
    if (!start) return;
    // Runs after the lock is released, because Write takes the same non-recursive mutex and may
    // run right here.
    if (engine::Scheduler* scheduler = engine::Scheduler::Current())
        scheduler->RunOnWorkerThread([shared] { shared->Write(); });
    else
        shared->Write();
}

void DesktopAnalytics::Flush() {
    std::unique_lock guard(_shared->lock);
    // Append sets writing under this lock, so a line queued before Flush is covered by the wait,
    // though its write may have failed.
    _shared->written.wait(guard, [&] { return !_shared->writing; });
}

void DesktopAnalytics::ReportEvent(const std::string& name, const EventParams* params) {
    Json object = Json::object();
    // Null parameters still give an empty object. A repeated key keeps its first position and
    // takes the last value.
    if (params)
        for (const auto& [key, value] : *params) object[key] = ValueJson(value);
    Append(Line("product_metrics", name, std::move(object)));
}

void DesktopAnalytics::LogEvent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& params) {
    Json object = Json::object();
    for (const auto& [key, value] : params) object[key] = value;
    Append(Line("attribution", name, std::move(object)));
}

void DesktopAnalytics::LogAdRevenue(const AdRevenueReport& report) {
    Json object = Json::object();
    object["network"] = report.monetizationNetwork;
    object["revenue"] = report.revenue;
    object["currency"] = report.currency;
    // Added last, so a parameter named like one of the fields above replaces its value.
    for (const auto& [key, value] : report.parameters) object[key] = value;
    Append(Line("attribution", "ad_revenue", std::move(object)));
}

engine::Task<bool> DesktopAnalytics::CheckAndFixDependencies() {
    co_return true;
}

engine::Task<std::string> DesktopAnalytics::InstanceId() {
    co_return "desktop";
}

void DesktopAnalytics::LogEvent(const std::string& name) {
    Append(Line("platform_analytics", name, Json::object()));
}

void DesktopAnalytics::LogEvent(const std::string& name,
                                const std::vector<PlatformParameter>& params) {
    Json object = Json::object();
    for (const auto& parameter : params)
        object[parameter.name] = std::visit([](const auto& v) { return Json(v); }, parameter.value);
    Append(Line("platform_analytics", name, std::move(object)));
}

void DesktopAnalytics::Initialize(std::function<void()> done) {
    // Runs done before returning, so the caller must be ready for it by then.
    if (done) done();
}

void DesktopAnalytics::LogPurchase(double value, const std::string& currency,
                                   const std::vector<std::pair<std::string, EventValue>>& params) {
    Json object = Json::object();
    object["value"] = value;
    object["currency"] = currency;
    for (const auto& [key, each] : params) object[key] = ValueJson(each);
    Append(Line("social", "purchase", std::move(object)));
}

}  // namespace hm
