#pragma once

// Result<T> carries either a value or the reason there is none. Engine calls that can fail on
// outside input (files, pictures, archives, markup) answer one instead of throwing.

#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
    std::string message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Error error) : _state(std::move(error)) {}

    bool Ok() const { return _state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(_state); }
    const T& Value() const& { return std::get<0>(_state); }
    T&& Value() && { return std::get<0>(std::move(_state)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    const std::string& ErrorText() const { return std::get<1>(_state).message; }

private:
    std::variant<T, Error> _state;
};

// For operations that have nothing to answer but success.
struct Done {};
using Status = Result<Done>;
inline Status Success() {
    return Done{};
}

}  // namespace engine
