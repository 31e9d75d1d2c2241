#pragma once

#include <string>
#include <utility>

#include "content/catalogue/asset_management_center.h"

namespace hm::AssetManagement {

// A reference to a catalogue template that carries a component of type TComponent; loads and
// copies answer that component.
template <typename TComponent>
class ComponentReference : public AssetReference {
public:
    explicit ComponentReference(std::string assetId) : AssetReference{std::move(assetId)} {}

    engine::Task<TComponent*> InstantiateAsync(engine::Node* parent = nullptr) const {
        return AssetManagementCenter::CreateAssetAsync<TComponent>(AssetReference(*this), parent);
    }
    // The loaded template's own component, not a copy's.
    engine::Task<const TComponent*> LoadAssetAsync() const {
        AssetReference reference = *this;
        co_await AssetManagementCenter::LoadAssetAsync(reference);
        const engine::Node* prototype = AssetManagementCenter::LoadedTemplate(
            ResourceLocationManager::GetResourceLocation(reference));
        co_return prototype ? prototype->GetComponent<TComponent>() : nullptr;
    }

    static bool ValidateAsset(const engine::Node* obj) {
        return obj && obj->GetComponent<TComponent>() != nullptr;
    }
    static bool ValidateAsset(const std::string& /*path*/) { return false; }

    // Releases a copy that an instantiation of this reference answered.
    void ReleaseInstance(TComponent* copy) const {
        if (copy)
            AssetManagementCenter::UnloadAsset(&copy->GetNode(), AssetReference(*this), false);
    }
};

}  // namespace hm::AssetManagement
