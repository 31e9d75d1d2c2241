#include "content/catalogue/catalogue_system.h"

#include <set>

#include "content/download/content_names.h"
#include "content/download/web_spaces_service.h"
#include "engine/assets/bundle.h"
#include "engine/async/completion.h"
#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/io/record.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/lifecycle/templates.h"

namespace hm {

using platform::Location;
using platform::ResourceLocation;

struct CatalogueSystem::State {
    std::filesystem::path folder;
    CatalogueFile catalogue;
    std::map<std::string, CatalogueBundle> bundles;
    std::vector<Location> locations;
    WebSpacesService web;
    // The hidden holder of loaded templates; copies are made from its children.
    engine::Ref<engine::Node> holder;
    // The latest valid template load of each primary key, which copies are made from.
    std::map<std::string, std::weak_ptr<platform::IAssetHandle>> templates;
    // Template loads made for copies asked for before any load.
    std::vector<std::shared_ptr<platform::IAssetHandle>> ownLoads;
    std::vector<engine::Ref<engine::Node>> instances;
    engine::TaskScope tasks;
};

namespace {

class AssetHandle : public platform::IAssetHandle {
public:
    bool IsValid() const override { return _valid; }
    bool IsDone() const override { return _done.IsDone(); }
    engine::Task<engine::Status> Wait() override {
        engine::Completion<engine::Status> done = _done;
        co_return co_await done;
    }
    const engine::Node* Template() const override { return _template.Get(); }
    const engine::Bytes* Data() const override { return _data ? &*_data : nullptr; }
    void Release() override {
        _valid = false;
        if (engine::Node* prototype = _template.Get()) prototype->Destroy();
        _template = nullptr;
        _data.reset();
    }

    void Finish(engine::Status status) { _done.TrySetResult(std::move(status)); }

    bool _valid = true;
    engine::Completion<engine::Status> _done;
    engine::Ref<engine::Node> _template;
    std::optional<engine::Bytes> _data;
};

class DownloadHandle : public platform::IDownloadHandle {
public:
    bool IsDone() const override { return _done; }
    float PercentComplete() const override { return _percent; }
    engine::Status Outcome() const override { return _outcome; }

    bool _done = false;
    float _percent = 0;
    engine::Status _outcome = engine::Success();
};

class Locator : public platform::IResourceLocator {
public:
    explicit Locator(std::vector<Location> locations) : _locations(std::move(locations)) {}
    std::vector<Location> Locate(const std::string& key) const override {
        std::vector<Location> found;
        for (const Location& location : _locations)
            if (location->PrimaryKey == key) found.push_back(location);
        return found;
    }
    std::vector<Location> LocationsOfLabel(const std::string& label) const override {
        std::vector<Location> found;
        for (const Location& location : _locations)
            for (const std::string& own : location->Labels)
                if (own == label) {
                    found.push_back(location);
                    break;
                }
        return found;
    }

private:
    std::vector<Location> _locations;
};

// Every name of the catalogue is checked before it becomes a path or an address; a catalogue
// with one bad name is refused whole.
engine::Status Check(const CatalogueFile& file) {
    if (!IsSafeFileName(file.name)) return engine::Error{"bad catalogue name " + file.name};
    for (const CatalogueBundle& bundle : file.bundles) {
        if (!IsSafeFileName(bundle.name) || !IsSafeObjectKey(bundle.key) || bundle.size < 0) {
            return engine::Error{"bad bundle " + bundle.name};
        }
    }
    for (const CatalogueEntry& entry : file.entries) {
        if (entry.key.empty() || entry.id.empty()) return engine::Error{"an entry without a key"};
        if (entry.type != "data" && entry.type != "template") {
            return engine::Error{"entry " + entry.key + " of unknown type " + entry.type};
        }
        bool known = false;
        for (const CatalogueBundle& bundle : file.bundles) known |= bundle.name == entry.bundle;
        if (!known && !(entry.type == "template" && entry.bundle.empty())) {
            return engine::Error{"entry " + entry.key + " names no known bundle"};
        }
    }
    return engine::Success();
}

engine::Result<CatalogueFile> Parse(engine::ByteView bytes) {
    auto file = engine::FromJson<CatalogueFile>(engine::AsText(bytes));
    if (!file) return engine::Error{file.ErrorText()};
    if (auto checked = Check(*file); !checked) return engine::Error{checked.ErrorText()};
    return std::move(*file);
}

engine::Task<engine::Result<engine::Bytes>> Fetch(std::shared_ptr<CatalogueSystem::State> state,
                                                  std::string key) {
    LoadedBytes loaded = co_await state->web.DownloadBytes(key);
    if (loaded.result != LoadResult::Success) {
        co_return engine::Error{fmt::format("{}: {}", key, LoadResultName(loaded.result))};
    }
    co_return std::move(*loaded.bytes);
}

void Adopt(CatalogueSystem::State& state, CatalogueFile file) {
    state.bundles.clear();
    for (const CatalogueBundle& bundle : file.bundles) state.bundles[bundle.name] = bundle;
    state.locations.clear();
    for (const CatalogueEntry& entry : file.entries) {
        state.locations.push_back(std::make_shared<const ResourceLocation>(
            ResourceLocation{.PrimaryKey = entry.key,
                             .InternalId = entry.id,
                             .Type = entry.type == "template" ? ResourceLocation::Kind::Template
                                                              : ResourceLocation::Kind::Data,
                             .Bundle = entry.bundle,
                             .Labels = entry.labels}));
    }
    state.catalogue = std::move(file);
}

std::filesystem::path PathOf(const CatalogueSystem::State& state, const std::string& bundle) {
    return state.folder / "Bundles" / (bundle + ".zip");
}

// The bundle's file, fetched when missing.
engine::Task<engine::Status> EnsureBundle(std::shared_ptr<CatalogueSystem::State> state,
                                          std::string name,
                                          std::function<void(float)> progress = {}) {
    auto found = state->bundles.find(name);
    if (found == state->bundles.end()) co_return engine::Error{"no bundle " + name};
    std::filesystem::path path = PathOf(*state, name);
    if (engine::Exists(path)) co_return engine::Success();
    LoadResult result = co_await state->web.TransferBundle(found->second.key, path, progress);
    if (result != LoadResult::Success) {
        co_return engine::Error{fmt::format("bundle {}: {}", name, LoadResultName(result))};
    }
    co_return engine::Success();
}

engine::Task<> RunLoad(std::shared_ptr<CatalogueSystem::State> state, Location location,
                       std::shared_ptr<AssetHandle> handle) {
    engine::Status status = engine::Success();
    std::optional<engine::Bundle> bundle;
    if (!location->Bundle.empty()) {
        status = co_await EnsureBundle(state, location->Bundle);
        if (status) {
            auto bytes = co_await engine::RunOnWorker(
                [path = PathOf(*state, location->Bundle)] { return engine::ReadFile(path); });
            auto opened = bytes ? engine::Bundle::Open(std::move(*bytes))
                                : engine::Result<engine::Bundle>(engine::Error{bytes.ErrorText()});
            if (opened) {
                bundle.emplace(std::move(*opened));
            } else {
                // A damaged file is fetched again next time.
                std::error_code ignored;
                std::filesystem::remove(PathOf(*state, location->Bundle), ignored);
                status = engine::Error{opened.ErrorText()};
            }
        }
    }
    if (status && handle->IsValid()) {
        if (location->Type == ResourceLocation::Kind::Data) {
            auto bytes = bundle->Read(location->InternalId);
            if (bytes) {
                handle->_data = std::move(*bytes);
            } else {
                status = engine::Error{bytes.ErrorText()};
            }
        } else if (!state->holder) {
            status = engine::Error{"no holder for templates"};
        } else if (engine::Node* prototype =
                       Templates::Create(location->InternalId, *state->holder)) {
            handle->_template = prototype;
        } else {
            status = engine::Error{"no template " + location->InternalId};
        }
    }
    if (!status)
        engine::Log::Warning("[Catalogue] {}: {}", location->ToString(), status.ErrorText());
    handle->Finish(std::move(status));
}

}  // namespace

CatalogueSystem::CatalogueSystem(std::filesystem::path dataFolder)
    : _state(std::make_shared<State>()) {
    _state->folder = dataFolder / "Catalogue";
}

CatalogueSystem::~CatalogueSystem() {
    _state->tasks.StopAll();
    if (engine::Node* holder = _state->holder.Get()) holder->Destroy();
}

std::filesystem::path CatalogueSystem::BundlePath(const std::string& bundle) const {
    return PathOf(*_state, bundle);
}

engine::Task<engine::Result<std::shared_ptr<platform::IResourceLocator>>>
CatalogueSystem::Initialize() {
    std::shared_ptr<State> state = _state;
    if (!state->holder) {
        auto& scenes = engine::Runtime::Get().Scenes();
        engine::Node& holder = scenes.PersistentScene().CreateRoot("Catalogue templates");
        holder.SetActive(false);
        state->holder = &holder;
    }
    std::filesystem::path local = state->folder / "catalog.json";
    std::error_code error;
    std::filesystem::create_directories(state->folder / "Bundles", error);
    if (error) co_return engine::Error{"catalogue folder: " + error.message()};
    std::optional<engine::Bytes> bytes;
    if (engine::Exists(local)) {
        auto read = co_await engine::RunOnWorker([local] { return engine::ReadFile(local); });
        if (read) bytes = std::move(*read);
    }
    if (!bytes) {
        auto fetched = co_await Fetch(state, CatalogueKey);
        if (!fetched) co_return engine::Error{fetched.ErrorText()};
        bytes = std::move(*fetched);
        if (Parse(*bytes)) {
            auto written = co_await engine::RunOnWorker(
                [local, copy = *bytes] { return engine::WriteFileAtomically(local, copy); });
            if (!written) engine::Log::Warning("[Catalogue] {}", written.ErrorText());
        }
    }
    auto file = Parse(*bytes);
    if (!file) co_return engine::Error{"catalogue: " + file.ErrorText()};
    Adopt(*state, std::move(*file));
    co_return std::shared_ptr<platform::IResourceLocator>(
        std::make_shared<Locator>(state->locations));
}

engine::Task<std::vector<std::string>> CatalogueSystem::CheckForCatalogUpdates() {
    std::shared_ptr<State> state = _state;
    auto fetched = co_await Fetch(state, CatalogueKey);
    if (!fetched) co_return std::vector<std::string>{};
    auto file = Parse(*fetched);
    if (!file || file->version == state->catalogue.version) co_return std::vector<std::string>{};
    co_return std::vector<std::string>{file->name};
}

engine::Task<engine::Status> CatalogueSystem::UpdateCatalogs(std::vector<std::string> names) {
    std::shared_ptr<State> state = _state;
    if (names.empty()) co_return engine::Success();
    auto fetched = co_await Fetch(state, CatalogueKey);
    if (!fetched) co_return engine::Error{fetched.ErrorText()};
    auto file = Parse(*fetched);
    if (!file) co_return engine::Error{file.ErrorText()};
    auto written = co_await engine::RunOnWorker(
        [local = state->folder / "catalog.json", bytes = std::move(*fetched)] {
            return engine::WriteFileAtomically(local, bytes);
        });
    if (!written) co_return engine::Error{written.ErrorText()};
    Adopt(*state, std::move(*file));
    co_return engine::Success();
}

std::shared_ptr<platform::IAssetHandle> CatalogueSystem::LoadAsset(Location location) {
    auto handle = std::make_shared<AssetHandle>();
    if (location->Type == ResourceLocation::Kind::Template) {
        _state->templates[location->PrimaryKey] = handle;
    }
    _state->tasks.Start(RunLoad(_state, std::move(location), handle));
    return handle;
}

engine::Node* CatalogueSystem::InstantiateNow(const Location& location, engine::Node& parent) {
    auto found = _state->templates.find(location->PrimaryKey);
    if (found == _state->templates.end()) return nullptr;
    auto handle = found->second.lock();
    if (!handle || !handle->IsValid() || !handle->IsDone() || !handle->Template()) return nullptr;
    engine::Node& copy = handle->Template()->CloneUnder(parent);
    _state->instances.emplace_back(&copy);
    return &copy;
}

engine::Task<engine::Node*> CatalogueSystem::Instantiate(Location location, engine::Node* parent) {
    std::shared_ptr<State> state = _state;
    engine::Ref<engine::Node> into = parent;
    if (!parent) {
        engine::Scene* scene = engine::Runtime::Get().Scenes().ActiveScene();
        if (scene) into = &scene->Root();
    }
    auto found = state->templates.find(location->PrimaryKey);
    std::shared_ptr<platform::IAssetHandle> handle =
        found == state->templates.end() ? nullptr : found->second.lock();
    if (!handle || !handle->IsValid()) {
        handle = LoadAsset(location);
        state->ownLoads.push_back(handle);
    }
    engine::Status status = co_await handle->Wait();
    if (!status || !into) co_return nullptr;
    co_return InstantiateNow(location, *into);
}

bool CatalogueSystem::ReleaseInstance(engine::Node* instance) {
    auto& instances = _state->instances;
    std::erase_if(instances, [](const engine::Ref<engine::Node>& ref) { return !ref; });
    auto found = std::find(instances.begin(), instances.end(), instance);
    if (!instance || found == instances.end()) return false;
    instances.erase(found);
    instance->Destroy();
    return true;
}

engine::Task<std::int64_t> CatalogueSystem::GetDownloadSize(std::vector<Location> locations) {
    std::set<std::string> missing;
    for (const Location& location : locations) {
        if (location->Bundle.empty() || !_state->bundles.contains(location->Bundle)) continue;
        if (!engine::Exists(PathOf(*_state, location->Bundle))) missing.insert(location->Bundle);
    }
    std::int64_t size = 0;
    for (const std::string& bundle : missing) size += _state->bundles[bundle].size;
    co_return size;
}

namespace {

engine::Task<> RunDownload(std::shared_ptr<CatalogueSystem::State> state,
                           std::vector<std::string> bundles,
                           std::shared_ptr<DownloadHandle> handle) {
    std::int64_t total = 0, done = 0;
    for (const std::string& name : bundles)
        total += std::max<std::int64_t>(1, state->bundles[name].size);
    for (const std::string& name : bundles) {
        std::int64_t size = std::max<std::int64_t>(1, state->bundles[name].size);
        engine::Status status = co_await EnsureBundle(state, name, [&, size](float part) {
            handle->_percent = static_cast<float>(done + static_cast<std::int64_t>(part * size)) /
                               static_cast<float>(total);
        });
        if (!status) {
            handle->_outcome = status;
            break;
        }
        done += size;
        handle->_percent = static_cast<float>(done) / static_cast<float>(total);
    }
    handle->_done = true;
}

}  // namespace

std::shared_ptr<platform::IDownloadHandle> CatalogueSystem::DownloadDependencies(
    std::vector<Location> locations) {
    auto handle = std::make_shared<DownloadHandle>();
    std::vector<std::string> bundles;
    for (const Location& location : locations) {
        const std::string& name = location->Bundle;
        if (name.empty() || !_state->bundles.contains(name)) continue;
        if (std::find(bundles.begin(), bundles.end(), name) != bundles.end()) continue;
        if (!engine::Exists(PathOf(*_state, name))) bundles.push_back(name);
    }
    _state->tasks.Start(RunDownload(_state, std::move(bundles), handle));
    return handle;
}

}  // namespace hm
