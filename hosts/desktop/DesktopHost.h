#pragma once

#include <filesystem>

#include "hosts/desktop/CurlHttp.h"
#include "hosts/desktop/DesktopAccounts.h"
#include "hosts/desktop/DesktopActivity.h"
#include "hosts/desktop/SettingsFile.h"

namespace pennant {

/// The host of one launch on a Linux desktop.
class DesktopHost : public Host, private HostDevice {
public:
    /// In the data folder: the game's settings, and what the stand-ins for a phone's services remember.
    static constexpr const char* kSettingsFile = "settings.json";
    static constexpr const char* kDeviceFile = "device.json";

    struct Setup {
        HostConfig config;
        std::filesystem::path dataFolder;
        /// "EN", "KO", "JA" or "TW"; empty for the system's language.
        std::string language;
        std::string coupon;
        JSONNode account;
        std::function<void(const std::string&)> openUrl;
        HostJournal journal;
        DesktopAccounts::Override accountOverride;
    };

    explicit DesktopHost(Setup setup);

    const HostConfig& config() override { return setup_.config; }
    CurlHttp& http() override { return http_; }
    SettingsFile& settings() override { return settings_; }
    HostDevice& device() override { return *this; }
    DesktopActivity& activity() override { return activity_; }
    DesktopAccounts& accounts() override { return accounts_; }
    HostPlayGames& playGames() override { return activity_; }
    SettingsFile& deviceState() { return deviceState_; }

private:
    std::string model() override;
    std::string osVersion() override;
    std::string language() override;
    void openUrl(const std::string& url) override;
    void vibrate() override { setup_.journal("vibrate"); }
    std::string udid() override { return "desktop"; }
    void testBridge() override { setup_.journal("bridge test"); }

    Setup setup_;
    CurlHttp http_;
    SettingsFile settings_;
    SettingsFile deviceState_;
    DesktopActivity activity_;
    DesktopAccounts accounts_;
};

}  // namespace pennant
