/*
 * Stores services by their concrete type and passes start, tick and end on to them in registration
 * order. Services that also tick are kept in a second list, filled as they are added.
 */
#include "foundation/container/container.h"

#include <algorithm>

#include "foundation/lifecycle/singletons.h"

namespace hm {

std::string TypeNameOf(const std::type_info& type) {
    return detail::ShortTypeName(type);
}

void BaseContainer::AddInstance(std::shared_ptr<IContainerMember> instance) {
    if (!instance) return;
    const IContainerMember& member = *instance;
    // Taking typeid through a reference gives the object's dynamic type, not IContainerMember.
    // Find compares types exactly, so a service is found by its own class and not by a base class.
    std::type_index type = typeid(member);
    auto found = std::find_if(_instances.begin(), _instances.end(),
                              [&](const auto& entry) { return entry.first == type; });
    if (found != _instances.end())
        found->second = instance;
    else
        _instances.emplace_back(type, instance);
    if (dynamic_cast<ITickable*>(instance.get())) _tickables.push_back(instance);
}

void BaseContainer::RemoveInstance(const std::shared_ptr<IContainerMember>& instance) {
    if (!instance) return;
    const IContainerMember& member = *instance;
    std::type_index type = typeid(member);
    std::erase_if(_instances, [&](const auto& entry) { return entry.first == type; });
    auto tick = std::find(_tickables.begin(), _tickables.end(), instance);
    if (tick != _tickables.end()) _tickables.erase(tick);
}

std::shared_ptr<IContainerMember> BaseContainer::Find(std::type_index type) {
    for (const auto& [each, member] : _instances)
        if (each == type) return member;
    return nullptr;
}

void BaseContainer::Initialization() {
    // Iterates over a copy, so a member may add or remove services during its call without
    // invalidating the loop.
    auto members = _instances;
    for (auto& [type, member] : members) member->Initialization();
}

void BaseContainer::Dispose() {
    auto members = _instances;
    for (auto& [type, member] : members) member->Dispose();
}

void BaseContainer::Tick() {
    auto tickables = _tickables;
    for (auto& member : tickables) dynamic_cast<ITickable&>(*member).Tick();
}

}  // namespace hm
