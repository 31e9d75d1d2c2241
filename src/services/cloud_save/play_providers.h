#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "platform/saved_games.h"

namespace hm {

// Signs the player in to the platform's game services.
class IPlayProvider {
public:
    virtual ~IPlayProvider() = default;
    virtual bool IsLogged() const = 0;
    virtual void Init() = 0;
    virtual engine::Task<bool> Login() = 0;
};

// Keeps the player's progress as one saved game of the signed-in player.
class IGameSave {
public:
    virtual ~IGameSave() = default;
    virtual void Init(std::string name) = 0;
    virtual engine::Task<bool> InitialLoadSavings() = 0;
    virtual engine::Task<bool> LoadSavings() = 0;
    virtual engine::Task<bool> FetchSavings() = 0;
    virtual engine::Task<bool> Save() = 0;
};

// The login provider over the platform's game services; `services` may be null where the
// platform has none, and then no login succeeds.
class NativePlayProvider : public IPlayProvider {
public:
    explicit NativePlayProvider(std::shared_ptr<IGameServices> services)
        : _services(std::move(services)) {}

    bool IsLogged() const override { return _isLogged; }
    void Init() override;
    engine::Task<bool> Login() override;

private:
    std::shared_ptr<IGameServices> _services;
    bool _isLogged = false;
};

// Do-nothing providers: everything succeeds and nothing leaves the device. Nothing in the game
// makes them; they stand in where a build has no game services at all.
class DummyPlayProvider : public IPlayProvider {
public:
    bool IsLogged() const override { return _isLogged; }
    void Init() override;
    engine::Task<bool> Login() override;

private:
    bool _isLogged = false;
};

class DummyPlaySaveProvider : public IGameSave {
public:
    void Init(std::string /*name*/) override {}
    engine::Task<bool> InitialLoadSavings() override;
    engine::Task<bool> LoadSavings() override;
    engine::Task<bool> FetchSavings() override;
    engine::Task<bool> Save() override;
};

}  // namespace hm
