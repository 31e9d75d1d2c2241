/*
 * Gives game code one way to events, texts, dialogs, the click sound and links, through the
 * MetaServices held in the runtime's state. Texts, clicks and links use a hook when one is set and
 * a built-in path otherwise.
 */
#include "game/economy/meta_services.h"

#include "engine/assets/string_table.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/audio/sound_manager.h"

namespace hm {

namespace {
// The built-in string tables, for a game that has not set its own lookup.
struct BuiltInTexts {
    std::optional<engine::StringTables> tables;
    // Set after a failed load, so later lookups do not try the resources again.
    bool missing = false;
};
}  // namespace

MetaServices& MetaServices::Get() {
    return engine::Runtime::Get().State<MetaServices>();
}

void SendEvent(const std::string& name, const EventParameters& parameters) {
    MetaServices::Get().SendEvent(name, parameters);
}

// The hook wins; otherwise the tables are loaded on first use. With no tables the key itself comes
// back as the text.
std::string GetText(std::string_view key) {
    auto& services = MetaServices::Get();
    if (services.GetText) return services.GetText(key);
    auto& texts = engine::Runtime::Get().State<BuiltInTexts>();
    if (!texts.tables && !texts.missing) {
        if (auto resources = engine::Resources::BesideProgram()) {
            texts.tables.emplace(std::move(*resources));
        } else {
            texts.missing = true;
        }
    }
    return texts.tables ? texts.tables->Get(key) : std::string(key);
}

void ShowNoAdDialog() {
    MetaServices::Get().ShowDialog(GetText("error_NoAd"), GetText("error_AdNotAvailable"));
}

void PlayClick() {
    auto& services = MetaServices::Get();
    if (services.PlayClick) {
        services.PlayClick();
        return;
    }
    SoundManager::PlaySound(SoundStorage::Instance().ButtonClick);
}

void OpenLink(const std::string& url) {
    auto& services = MetaServices::Get();
    if (services.OpenUrl) {
        services.OpenUrl(url);
        return;
    }
    // Without a hook the host opens the link, and a failure is logged but not reported to the
    // caller.
    if (!engine::Runtime::Get().GetHost().OpenUrl(url))
        engine::Log::Warning("The page {} cannot be opened", url);
}

}  // namespace hm
