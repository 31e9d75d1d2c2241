#pragma once

// The first scene's service container: installers construct services, taking earlier ones from
// the container, and register them; the host starts them all on its first frame, ticks those
// that tick every frame, and ends them all when it goes. Only installers use the container;
// the rest of the game reaches application-wide services through static facades.

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/log/log.h"

namespace hm {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialization() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class IContainerMember : public IInitializable, public IDisposable {};

std::string TypeNameOf(const std::type_info& type);

class IContainer : public IInitializable, public IDisposable, public ITickable {
public:
    template <typename T>
    std::shared_ptr<T> GetInstance() {
        auto found = Find(typeid(T));
        if (!found) {
            engine::Log::Error(
                "Can't find instance of type= {}. Check all installers and their order",
                TypeNameOf(typeid(T)));
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(found);
    }
    virtual void AddInstance(std::shared_ptr<IContainerMember> instance) = 0;
    virtual void RemoveInstance(const std::shared_ptr<IContainerMember>& instance) = 0;

protected:
    virtual std::shared_ptr<IContainerMember> Find(std::type_index type) = 0;
};

class BaseContainer : public IContainer {
public:
    void AddInstance(std::shared_ptr<IContainerMember> instance) override;
    void RemoveInstance(const std::shared_ptr<IContainerMember>& instance) override;
    void Initialization() override;
    void Dispose() override;
    void Tick() override;

protected:
    std::shared_ptr<IContainerMember> Find(std::type_index type) override;

private:
    // In registration order; a later member of the same type takes the earlier one's place.
    std::vector<std::pair<std::type_index, std::shared_ptr<IContainerMember>>> _instances;
    std::vector<std::shared_ptr<IContainerMember>> _tickables;
};

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(IContainer& container) = 0;
};

enum class InstallerState { NotInitialized = 0, Initialized = 1 };

}  // namespace hm
