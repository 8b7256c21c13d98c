#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace pennant {

/// Addresses and ids that differ from one deployment to the next. Addresses are "scheme://host[:port]".
struct HostConfig {
    std::string serverUrl;
    std::string couponUrl;
    std::string termsUrl;
    std::string layoutSyncUrl;
    std::string appId;
    std::string gameNumber;
    std::string packageId;
    /// The 35 Play Games ids: five for each achievement tag, in tag order.
    std::vector<std::string> achievementIds;
    /// Start in the developer scenes instead of the game.
    bool developer = false;
    /// The project on the layout server, and its six developers' accounts in the order of their buttons.
    std::string layoutSyncProject;
    std::vector<std::string> layoutSyncAccounts;
};

/// Carries out HTTP exchanges off the rendering thread and keeps the finished ones until they are polled.
class HostHttp {
public:
    using Fields = std::map<std::string, std::string>;

    /// A finished exchange. One that failed below HTTP has the status `kFailed`.
    struct Exchange {
        int requestId = 0;
        int status = 0;
        std::string body;
        /// The body read as JSON by the thread that received it, where the host does so (see `readAnswer`).
        std::optional<JSONNode> json;
    };
    static constexpr int kFailed = -1;

    /// What a host's own thread makes of a finished exchange, so that the game need not read large answers on
    /// the rendering thread: the JSON of a successful body that begins like JSON, or the absent value if it is
    /// damaged; nothing for any other body.
    static std::optional<JSONNode> readAnswer(int status, std::string_view body);

    virtual ~HostHttp() = default;
    /// The handle of a new client, or 0 when there is none to be had.
    virtual int newClient(int connectTimeoutMs, int readTimeoutMs) = 0;
    /// The request's id, or nothing when the host cannot take it.
    virtual std::optional<int> get(int client, const std::string& url, const Fields& headers) = 0;
    /// Like `get`, with a form body. A secure request travels only over TLS or to this machine.
    virtual std::optional<int> post(int client, const std::string& url, const Fields& headers, const Fields& form,
                                    bool secure) = 0;
    /// Like `get`, with a body of the caller's own making.
    virtual std::optional<int> postBody(int client, const std::string& url, const Fields& headers,
                                        const std::string& body) = 0;
    /// Hands out one finished exchange of the client, if it has any.
    virtual std::optional<Exchange> poll(int client) = 0;
};

/// Values that survive a restart. A key that was never written reads as false, 0 or the empty string.
class HostSettings {
public:
    virtual ~HostSettings() = default;
    virtual bool getBool(const std::string& key) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual int getInteger(const std::string& key) = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
};

/// Facts about the device, and what it can do outside the game's window.
class HostDevice {
public:
    virtual ~HostDevice() = default;
    virtual std::string model() = 0;
    virtual std::string osVersion() = 0;
    /// A lower-case code such as "en", "ko", "ja" or "zh".
    virtual std::string language() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void vibrate() = 0;
    /// The id under which the developer scenes sign in.
    virtual std::string udid() = 0;
    /// The developer scenes' round trip through the host's side of the bridge.
    virtual void testBridge() = 0;
};

/// The publisher's services of the hosting activity. The game calls them through platform/Activity.h.
class HostActivity {
public:
    virtual ~HostActivity() = default;
    /// Asks for agreement to the terms; the host answers with `vnt::proceedGame`.
    virtual void showUserAgreement(bool flag) = 0;
    virtual void showTermsPage(const std::string& url) = 0;

    virtual void initNotices(bool flag) = 0;
    virtual void setNoticeUserId(const std::string& uid) = 0;
    /// The host reports with `vnt::talvaneClosed` that either page has closed.
    virtual void showNoticePage(bool flag) = 0;
    virtual void showEventPage(bool flag) = 0;

    virtual void registerLocalPush(int id, const std::string& title, const std::string& message, int seconds) = 0;
    virtual void unregisterLocalPush(int id) = 0;
    virtual void setPushSwitches(bool remote, bool night) = 0;
    virtual bool remotePushAgreed() = 0;
    virtual bool nightPushAgreed() = 0;

    virtual std::string deepLinkCoupon() = 0;
    virtual void resetDeepLinkCoupon() = 0;

    virtual void setAnalyticsUser(int teamId, int friendCount) = 0;
    virtual void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                            int level) = 0;
    virtual void trackTutorialComplete() = 0;

    virtual bool isOlderEditionInstalled() = 0;
    virtual void removeOlderEdition() = 0;
};

/// The publisher's account platform. A call returns `kAccepted`, or another value when no answer will come.
class HostAccounts {
public:
    /// Names a call; the host passes it to `keshResponseCallback` with the answer, from any thread.
    using Ticket = std::int32_t;
    static constexpr int kAccepted = 0;
    static constexpr int kUnreachable = -8;
    static constexpr int kNoPath = -9;

    virtual ~HostAccounts() = default;
    virtual int initialize(const std::string& appId, const std::string& gameNumber, bool flag) = 0;
    virtual int auth(Ticket ticket) = 0;
    virtual int logout(Ticket ticket) = 0;
    virtual int guestAcquireUid(Ticket ticket) = 0;
    virtual int guestBind(const std::string& guestUid, const std::string& platformUid, Ticket ticket) = 0;
    /// An empty body means none, here and in `socialRequest`.
    virtual int asyncRequest(const std::string& path, const std::string& body, Ticket ticket) = 0;
    virtual int socialRequest(const std::string& service, const std::string& path, const std::string& body,
                              Ticket ticket) = 0;
    virtual int showDialog(const std::string& name, Ticket ticket) = 0;
};

/// The Play Games achievements that mirror the game's own.
class HostPlayGames {
public:
    virtual ~HostPlayGames() = default;
    virtual void signIn() = 0;
    virtual void showAchievements() = 0;
    virtual void unlock(const std::vector<std::string>& ids) = 0;
    virtual void increment(const std::vector<std::string>& ids) = 0;
};

/// Everything the game asks of the system around it. Called on the rendering thread only.
class Host {
public:
    virtual ~Host() = default;
    virtual const HostConfig& config() = 0;
    virtual HostHttp& http() = 0;
    virtual HostSettings& settings() = 0;
    virtual HostDevice& device() = 0;
    virtual HostActivity& activity() = 0;
    virtual HostAccounts& accounts() = 0;
    virtual HostPlayGames& playGames() = 0;
};

/// The host that the game runs in; one must have been installed.
Host& host();

/// Makes `host` the game's host (null: none). It must outlive the game's singletons.
void installHost(Host* host);

}  // namespace pennant
