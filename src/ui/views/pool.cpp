/*
 * Stocks, hands out and takes back UI elements, keyed by their exact runtime class. PrePool must
 * run first: it records the template node for each class and fills the free lists. Take pops a
 * free element or clones the template, Hand moves it under the caller's parent, and Give returns
 * it beneath the inactive root. The templates, free lists, root and settings instance share one
 * state object held by the runtime.
 */
#include "ui/views/pool.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/settings_assets.h"
#include "foundation/lifecycle/singletons.h"

namespace hm {

using engine::Log;

Pool::Shared& Pool::State() {
    return engine::Runtime::Get().State<Shared>();
}

Pool& Pool::Instance() {
    Shared& state = State();
    if (!state.instance) {
        state.instance = SettingsAssets::Load<Pool>("UI/Pool");
        if (!state.instance) {
            // The fallback pool has an empty element list, so PrePool then records no template and
            // a later Create logs an error and returns null.
            state.instance = std::make_shared<Pool>();
            Log::Error("Created new Pool");
        }
    }
    return *state.instance;
}

engine::Node& Pool::Root() {
    Shared& state = State();
    if (!state.root) {
        engine::SceneManager& scenes = engine::Runtime::Get().Scenes();
        engine::Node& root = scenes.PersistentScene().CreateRoot("Pool");
        // The root is inactive, so whatever is parked beneath it stays hidden.
        root.SetActive(false);
        state.root = &root;
    }
    return *state.root;
}

void Pool::PrePool() {
    Shared& state = State();
    for (const Poolable& entry : Elements()) {
        if (!entry.Element) continue;
        IElement* templateElement = ElementOf(*entry.Element);
        if (!templateElement) continue;
        // The key is the class of the object itself, not of the pointer. A template is therefore
        // found only under its own class, not under a base of it.
        std::type_index key = typeid(*templateElement);
        // Must be stored before the loop below, because Create looks the template up by this key.
        // If two entries share a class, the later one replaces the template and restarts the list.
        state.StoredObjects[key] = entry.Element;
        state.Objects[key].clear();
        for (int i = 0; i < entry.PrePoolCount; ++i) {
            IElement* copy = Create(key);
            if (!copy) break;
            copy->Transform().SetParent(Root());
            copy->RectTransform().SetLocalPosition({0, 0});
            state.Objects[key].push_back({&copy->Transform(), copy});
        }
    }
}

IElement* Pool::Create(std::type_index type) {
    Shared& state = State();
    auto stored = state.StoredObjects.find(type);
    if (stored == state.StoredObjects.end() || !stored->second) {
        Log::Error("[Pool] Missing reference on object {}", detail::ShortTypeName(type));
        return nullptr;
    }
    engine::Node& copy = stored->second->CloneUnder(Root());
    IElement* element = ElementOf(copy);
    if (!element) {
        Log::Error("[Pool] Can't create element {}", detail::ShortTypeName(type));
        copy.Destroy();
    }
    return element;
}

void Pool::LogNotAssociated(std::type_index type, const engine::Node& object) {
    Log::Error("[Pool] Script {} not associated on object {}", detail::ShortTypeName(type),
               object.Name());
}

IElement* Pool::Take(std::type_index type) {
    Shared& state = State();
    auto stack = state.Objects.find(type);
    if (stack != state.Objects.end()) {
        while (!stack->second.empty()) {
            // The newest free element goes out first. It is popped before its node is checked, so
            // a dead entry leaves the list and the search continues with the next one.
            Shared::Free free = stack->second.back();
            stack->second.pop_back();
            // An element destroyed while pooled is forgotten.
            if (free.node) return free.element;
        }
    }
    return Create(type);
}

void Pool::Hand(IElement& element, engine::Node& parent) {
    // The parent is set before OnReceive, so a receiver such as Blocker can size itself against
    // its new surroundings.
    element.Transform().SetParent(parent);
    if (auto* receiver = dynamic_cast<IReceiveble*>(&element)) receiver->OnReceive();
}

void Pool::Give(IElement* element) {
    if (!element) {
        Log::Warning("[Pool] Try to release empty object. Abort");
        return;
    }
    // Uses the runtime class, so an element released through a base pointer still returns to the
    // list it was taken from.
    std::type_index key = typeid(*element);
    if (auto* releasable = dynamic_cast<IReleasable*>(element)) releasable->OnRelease();
    element->Transform().SetParent(Root());
    element->RectTransform().SetLocalPosition({0, 0});
    State().Objects[key].push_back({&element->Transform(), element});
}

}  // namespace hm
