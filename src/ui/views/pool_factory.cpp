/*
 * Clones registered templates by exact class, keeping no list of free copies, so each Create makes
 * a new node under the pool's hidden root. Register must have seen a class before Create can copy
 * it; otherwise an error is logged and null returned.
 */
#include "ui/views/pool_factory.h"

#include "engine/log/log.h"
#include "foundation/lifecycle/singletons.h"
#include "ui/views/pool.h"

namespace hm {

void PoolFactory::Register(IElement& element) {
    std::type_index type = typeid(element);
    auto [at, added] = _sources.try_emplace(type, &element.Transform());
    // An existing entry blocks registration only while its node is alive; if that node is gone,
    // the new one takes its place below.
    if (!added && at->second) {
        engine::Log::Warning("[Pool] Poolable objects with type {} already registered",
                             detail::ShortTypeName(type));
        return;
    }
    at->second = &element.Transform();
}

IElement* PoolFactory::Create(std::type_index type) {
    auto stored = _sources.find(type);
    if (stored == _sources.end() || !stored->second) {
        engine::Log::Error("[Pool] Missing reference on object {}", detail::ShortTypeName(type));
        return nullptr;
    }
    engine::Node& copy = stored->second->CloneUnder(Pool::Root());
    IElement* element = ElementOf(copy);
    if (!element) {
        engine::Log::Error("[Pool] Can't create element {}", detail::ShortTypeName(type));
        copy.Destroy();
    }
    return element;
}

}  // namespace hm
