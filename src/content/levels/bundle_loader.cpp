/*
 * Reads and opens bundles on worker threads and hands them back as shared, read-only pointers.
 * Both loading methods end in Open, where a null pointer stands for any failure; the reason goes
 * only to the log.
 */
#include "content/levels/bundle_loader.h"

#include "engine/async/scheduler.h"
#include "engine/io/file_system.h"
#include "engine/log/log.h"

namespace hm {
namespace {
BundlePtr Open(engine::Bytes bytes, const std::string& what) {
    auto bundle = engine::Bundle::Open(std::move(bytes));
    if (!bundle) {
        engine::Log::Warning("[Content] {} is no valid bundle: {}", what, bundle.ErrorText());
        return nullptr;
    }
    return std::make_shared<const engine::Bundle>(std::move(*bundle));
}
}  // namespace

engine::Task<BundlePtr> AsyncBundleLoader::LoadFromFile(std::filesystem::path path) {
    co_return co_await engine::RunOnWorker([path]() -> BundlePtr {
        // A missing file gives null without a warning; an unreadable or invalid one is logged.
        if (!engine::Exists(path)) return nullptr;
        auto bytes = engine::ReadFile(path);
        if (!bytes) {
            engine::Log::Warning("[Content] {}", bytes.ErrorText());
            return nullptr;
        }
        return Open(std::move(*bytes), path.filename().string());
    });
}

engine::Task<BundlePtr> AsyncBundleLoader::LoadFromMemory(engine::Bytes data) {
    co_return co_await engine::RunOnWorker(
        [data = std::move(data)]() mutable { return Open(std::move(data), "a bundle in memory"); });
}

engine::Task<engine::Result<engine::Bytes>> AsyncBundleLoader::LoadAsset(BundlePtr bundle,
                                                                         std::string name) {
    if (!bundle) co_return engine::Error{"no bundle"};
    // The lambda holds its own share of the bundle, so it stays alive during the read even if the
    // caller lets go.
    co_return co_await engine::RunOnWorker([bundle, name] { return bundle->Read(name); });
}

}  // namespace hm
