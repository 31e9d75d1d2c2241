#pragma once

// Development builds only: the release build has no console at all.
#ifdef HARROWMERE_DEVELOPMENT

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/event.h"

namespace hm {

// A plain text console of named switches, numbers and actions for development builds. A line
// "NAME = VALUE" sets a variable, a line "NAME" runs an action, "list" lists everything. Its
// state belongs to the running application. Main thread.
class DebugConsole {
public:
    // A named boolean that others follow; the console sets it.
    class BoolVar {
    public:
        bool Value() const { return _value; }
        void SetValue(bool value);
        engine::Event<bool> Changed;

    private:
        friend class DebugConsole;
        bool _value = false;
    };

    // Registers a variable once; a second registration answers the first.
    static BoolVar& Bool(const std::string& name, bool initial = false);
    static int& Int(const std::string& name, int initial = 0);
    static void Action(const std::string& name, std::function<void()> action);

    // Runs one console line; answers what it did, for the one who typed it.
    static std::string Execute(const std::string& line);

private:
    struct State {
        std::map<std::string, std::unique_ptr<BoolVar>> bools;
        std::map<std::string, int> ints;
        std::map<std::string, std::function<void()>> actions;
    };
    static State& Get();
};

// Feeds lines typed on the program's standard input to the console, on the main thread.
class StdinConsole {
public:
    StdinConsole();
    ~StdinConsole();
    StdinConsole(const StdinConsole&) = delete;
    StdinConsole& operator=(const StdinConsole&) = delete;

private:
    std::atomic<bool> _stop{false};
    std::thread _reader;
};

}  // namespace hm

#endif  // HARROWMERE_DEVELOPMENT
