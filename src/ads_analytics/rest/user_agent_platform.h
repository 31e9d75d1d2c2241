#pragma once

// What differs between systems in how the game describes the device to the publisher's
// analytics endpoint: one agent per kind of system behind IUserAgentPlatform. The advertising
// identifier is kept in the preference store under "aid"; a fetch that obtains none leaves the
// stored one as it was.

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/io/preferences.h"
#include "platform/advertising_id.h"
#include "platform/app_platform.h"

namespace hm {

struct IDFA {
    static constexpr const char* AidKey = "aid";
};

class IUserAgentPlatform {
public:
    virtual ~IUserAgentPlatform() = default;
    virtual std::string IDFA() const = 0;
    virtual std::string IDFV() const = 0;
    virtual bool IsAdvertisingTrackingEnabled() const = 0;
    virtual std::string DeviceType() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string VersionOS() const = 0;
    // Fetches the advertising identifier and stores it. Never fails: a client that fails is
    // logged and changes nothing.
    virtual engine::Task<> WriteAdvertisingIdentifier() = 0;
};

class AndroidUserAgent : public IUserAgentPlatform {
public:
    AndroidUserAgent(AppFacts facts, std::shared_ptr<engine::Preferences> preferences,
                     IAdvertisingIdClient* client);

    std::string IDFA() const override;
    std::string IDFV() const override { return _facts.deviceId; }
    bool IsAdvertisingTrackingEnabled() const override { return _limitTracking; }
    std::string DeviceType() const override { return _deviceType; }
    std::string DeviceModel() const override { return _facts.deviceModel; }
    std::string VersionOS() const override { return _versionOS; }
    engine::Task<> WriteAdvertisingIdentifier() override;

    static bool IsTablet(int screenWidth, int screenHeight, float dpi);
    // "Android OS 13 / API-33" gives "Android 13"; a text of one or two words stays whole.
    static std::string ShortenOperatingSystem(const std::string& text);

private:
    AppFacts _facts;
    std::shared_ptr<engine::Preferences> _preferences;
    IAdvertisingIdClient* _client;
    bool _limitTracking = false;
    std::string _advertisingID;
    std::string _deviceType;
    std::string _versionOS;
};

// The agent of the second phone system; the neutral agent below answers like it.
class iOSUserAgent : public IUserAgentPlatform {
public:
    static constexpr const char* NoIdentifier = "00000000-0000-0000-0000-000000000000";

    iOSUserAgent(AppFacts facts, std::shared_ptr<engine::Preferences> preferences,
                 IAdvertisingIdClient* client)
        : _facts(std::move(facts)), _preferences(std::move(preferences)), _client(client) {}

    std::string IDFA() const override;
    std::string IDFV() const override { return "F325G3GB-12FC-352F-C6C3-DZ52F0F690D8"; }
    bool IsAdvertisingTrackingEnabled() const override { return false; }
    std::string DeviceType() const override;
    std::string DeviceModel() const override { return _facts.deviceModel; }
    std::string VersionOS() const override { return _facts.operatingSystem; }
    engine::Task<> WriteAdvertisingIdentifier() override;

private:
    AppFacts _facts;
    std::shared_ptr<engine::Preferences> _preferences;
    IAdvertisingIdClient* _client;
};

class DummyUserAgent : public IUserAgentPlatform {
public:
    DummyUserAgent(std::shared_ptr<engine::Preferences> preferences, IAdvertisingIdClient* client)
        : _preferences(std::move(preferences)), _client(client) {}

    std::string IDFA() const override { return "6f1c2a0e-3b4d-4e5f-8a9b-0c1d2e3f4a5b"; }
    std::string IDFV() const override { return "a7b8c9d0-e1f2-4a3b-9c4d-5e6f7a8b9c0d"; }
    bool IsAdvertisingTrackingEnabled() const override { return false; }
    std::string DeviceType() const override { return "iPhone"; }
    std::string DeviceModel() const override { return "iPhone10,3"; }
    std::string VersionOS() const override { return "iOS 16.0"; }
    engine::Task<> WriteAdvertisingIdentifier() override;

private:
    std::shared_ptr<engine::Preferences> _preferences;
    IAdvertisingIdClient* _client;
};

// The engine-style request that calls back later: stores a non-empty identifier that came
// without an error. Gives up after a few seconds of game time so that no caller waits forever.
engine::Task<> RequestAndStoreAdvertisingId(IAdvertisingIdClient* client,
                                            std::shared_ptr<engine::Preferences> preferences);

}  // namespace hm
