#pragma once

#include <memory>

#include "hosts/jni/JavaClass.h"
#include "platform/Host.h"

namespace pennant {

/// The host of an Android app: every service is a static method of the activity, the utility class or the account
/// platform's bridge class.
class JniHost : public Host {
public:
    static constexpr const char* kActivityClass = "com/pennant/host/GameActivity";
    /// What the bridge class is given as "callback" and hands back with each answer; its "user data" is the ticket.
    static constexpr jint kAnswerCallback = 1;

    explicit JniHost(JNIEnv* env);
    ~JniHost() override;

    void setConfig(HostConfig config) { config_ = std::move(config); }
    /// Until this has run, the account platform refuses every call.
    void registerAccountBridge(JNIEnv* env);

    const HostConfig& config() override { return config_; }
    HostHttp& http() override { return *http_; }
    HostSettings& settings() override { return *settings_; }
    HostDevice& device() override { return *device_; }
    HostActivity& activity() override { return *activity_; }
    HostAccounts& accounts() override { return *accounts_; }
    HostPlayGames& playGames() override { return *playGames_; }

private:
    HostConfig config_;
    JavaClass activityClass_;
    JavaClass utilityClass_;
    JavaClass bridgeClass_;
    std::unique_ptr<HostHttp> http_;
    std::unique_ptr<HostSettings> settings_;
    std::unique_ptr<HostDevice> device_;
    std::unique_ptr<HostActivity> activity_;
    std::unique_ptr<HostAccounts> accounts_;
    std::unique_ptr<HostPlayGames> playGames_;
};

}  // namespace pennant
