/*
 * Wraps the catalogue's create and unload calls for one template and remembers the copy it made.
 * Which constructor was used decides whether the key or the reference names the template, and
 * creating and unloading must both go by the same one.
 */
#pragma once

#include <string>
#include <utility>

#include "content/catalogue/asset_management_center.h"
#include "engine/async/cancellation.h"

namespace hm::AssetManagement {

// Makes one copy of a catalogue template by key or by reference, and releases it again.
template <typename T>
class AssetCreator {
public:
    explicit AssetCreator(std::string assetKey) : AssetKey(std::move(assetKey)) {}
    explicit AssetCreator(AssetReference reference) : Reference(std::move(reference)) {}

    T* CreateAsset(engine::Node& parent) {
        // An empty key means that the reference is used, so AssetKey must not change between
        // creating and unloading.
        Asset = AssetKey.empty() ? AssetManagementCenter::CreateAsset<T>(Reference, parent)
                                 : AssetManagementCenter::CreateAsset<T>(AssetKey, parent);
        return Asset;
    }

    void UnloadAsset(bool unloadHandle) {
        Cancellation.Cancel();
        engine::Node* node = NodeOf(Asset);
        if (AssetKey.empty()) {
            AssetManagementCenter::UnloadAsset(node, Reference, unloadHandle);
        } else {
            AssetManagementCenter::UnloadAsset(node, AssetKey, unloadHandle);
        }
        // Forgotten after the release, so a second call passes null instead of a released node.
        Asset = nullptr;
    }

    std::string AssetKey;
    AssetReference Reference;
    T* Asset = nullptr;
    engine::CancellationSource Cancellation;

private:
    static engine::Node* NodeOf(T* asset) {
        if (!asset) return nullptr;
        // For T = Node the asset is the node itself; any other T is taken as a component and
        // answers the node it sits on.
        if constexpr (std::is_same_v<T, engine::Node>) {
            return asset;
        } else {
            return &asset->GetNode();
        }
    }
};

}  // namespace hm::AssetManagement
