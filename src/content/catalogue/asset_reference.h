#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hm::AssetManagement {

// A reference to one asset of the catalogue by its key, as screens and settings keep them.
struct AssetReference {
    std::string AssetGuid;

    const std::string& RuntimeKey() const { return AssetGuid; }
    bool operator<(const AssetReference& other) const { return AssetGuid < other.AssetGuid; }
    bool operator==(const AssetReference& other) const = default;
};

// A reference to a label: every asset that carries it.
struct AssetLabelReference {
    std::string labelString;
};

// What a view is opened with, for views whose content depends on it.
class IRuntimeDataProvider {
public:
    virtual ~IRuntimeDataProvider() = default;
};

class IRuntimeContentAssetKeysProvider {
public:
    virtual ~IRuntimeContentAssetKeysProvider() = default;
    virtual std::vector<std::string> AssetKeys() const = 0;
};

// Views say what they need loaded through one or both of these.
class IContentOwner {
public:
    virtual ~IContentOwner() = default;
};

class IStaticContentDependenciesOwner : public virtual IContentOwner {
public:
    virtual std::vector<AssetReference> StaticContentReferences() const = 0;
};

class IRuntimeContentDependenciesOwner : public virtual IContentOwner {
public:
    virtual std::shared_ptr<IRuntimeContentAssetKeysProvider> GetProvider(
        const IRuntimeDataProvider* viewParam) const = 0;
};

}  // namespace hm::AssetManagement
