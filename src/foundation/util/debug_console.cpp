/*
 * Runs typed text lines against a registry of named switches, numbers and actions, in development
 * builds only. StdinConsole's thread collects whole lines from standard input and posts each to
 * the scheduler, where Execute runs it and the answer is logged. The registry has no lock, so the
 * reader thread must not touch it directly.
 */
#include "foundation/util/debug_console.h"

#ifdef HARROWMERE_DEVELOPMENT

#include <charconv>

#include <poll.h>
#include <unistd.h>

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"

namespace hm {
namespace {

// Text of nothing but blanks gives an empty string; the early return keeps npos out of the
// arithmetic below.
std::string Trim(std::string text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

DebugConsole::State& DebugConsole::Get() {
    return engine::Runtime::Get().State<State>();
}

// Setting the same value again raises nothing. The value is stored before the event, so a follower
// that calls Value() sees the new one.
void DebugConsole::BoolVar::SetValue(bool value) {
    if (_value == value) return;
    _value = value;
    Changed.Raise(value);
}

DebugConsole::BoolVar& DebugConsole::Bool(const std::string& name, bool initial) {
    auto& slot = Get().bools[name];
    if (!slot) {
        slot = std::make_unique<BoolVar>();
        // Written directly, so the initial value raises no Changed event.
        slot->_value = initial;
    }
    return *slot;
}

// try_emplace leaves an existing number alone, so initial counts only the first time. The
// reference stays valid as others are added, and the holder sees what the console sets.
int& DebugConsole::Int(const std::string& name, int initial) {
    auto [entry, added] = Get().ints.try_emplace(name, initial);
    return entry->second;
}

// Unlike Bool and Int, a second registration replaces the first.
void DebugConsole::Action(const std::string& name, std::function<void()> action) {
    Get().actions[name] = std::move(action);
}

std::string DebugConsole::Execute(const std::string& line) {
    State& state = Get();
    std::string text = Trim(line);
    if (text == "list") {
        std::string listed;
        for (const auto& [name, value] : state.bools)
            listed += fmt::format("{} = {}\n", name, value->Value() ? 1 : 0);
        for (const auto& [name, value] : state.ints)
            listed += fmt::format("{} = {}\n", name, value);
        for (const auto& [name, action] : state.actions) listed += name + "\n";
        return listed;
    }
    // The last '=' splits the line, so "a=b=3" sets the variable "a=b" to 3.
    auto equals = text.rfind('=');
    if (equals == std::string::npos) {
        auto action = state.actions.find(text);
        if (action == state.actions.end()) return "no such action: " + text;
        // A copy: the action may register others.
        std::function<void()> run = action->second;
        run();
        return "ran " + text;
    }
    std::string name = Trim(text.substr(0, equals));
    std::string value = Trim(text.substr(equals + 1));
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number: "12x" stops early, and an empty or overflowing value sets
    // the error.
    if (error != std::errc() || end != value.data() + value.size()) {
        return "not a number: " + value;
    }
    // Switches are looked up first, so a name registered as both reaches the switch. Any number
    // but 0 turns it on.
    if (auto found = state.bools.find(name); found != state.bools.end()) {
        found->second->SetValue(number != 0);
        return fmt::format("{} = {}", name, number != 0 ? 1 : 0);
    }
    if (auto found = state.ints.find(name); found != state.ints.end()) {
        found->second = number;
        return fmt::format("{} = {}", name, number);
    }
    return "no such variable: " + name;
}

StdinConsole::StdinConsole() {
    engine::Scheduler* scheduler = &engine::Runtime::Get().GetScheduler();
    _reader = std::thread([this, scheduler] {
        std::string pending;
        while (!_stop) {
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
            // The 100 ms limit brings the loop back to test _stop even when nobody types; a bare
            // read would block until input came.
            if (poll(&input, 1, 100) <= 0) continue;
            char buffer[256];
            ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
            if (count <= 0) return;  // no input at all, or it ended
            pending.append(buffer, static_cast<std::size_t>(count));
            for (auto end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                // The task owns a copy of the line and does not use this, so it does not depend on
                // the StdinConsole still existing.
                scheduler->Post([line] { engine::Log::Info("{}", DebugConsole::Execute(line)); });
            }
        }
    });
}

StdinConsole::~StdinConsole() {
    // The flag must be set before join, which then waits for the thread to notice it, normally
    // within one poll interval.
    _stop = true;
    _reader.join();
}

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT
