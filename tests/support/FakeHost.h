#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Singleton.h"
#include "platform/Host.h"

namespace pennant {

/// A host for unit tests, installed while it lives: it records calls and answers what the test tells it to.
class FakeHost : public Host,
                 private HostHttp,
                 private HostSettings,
                 private HostDevice,
                 private HostActivity,
                 private HostAccounts,
                 private HostPlayGames {
public:
    /// A request as the game handed it over; its id is its position in `requests` plus one.
    struct Request {
        int client = 0;
        std::string method;
        std::string url;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> form;
        bool secure = false;
    };

    FakeHost() {
        for (int number = 2; number <= 36; ++number) configuration.achievementIds.push_back(fmt::format("a{}", number));
        installHost(this);
    }
    ~FakeHost() override {
        resetSingletons();
        installHost(nullptr);
    }

    /// Finishes the request with that id.
    void answer(int requestId, int status, std::string body) {
        finished_.push_back({requestId, status, std::move(body)});
    }
    void answerLast(int status, std::string body) {
        answer(static_cast<int>(requests.size()), status, std::move(body));
    }

    HostConfig configuration{.serverUrl = "https://game.test",
                             .couponUrl = "https://coupon.test",
                             .termsUrl = "https://terms.test",
                             .layoutSyncUrl = "https://layouts.test",
                             .appId = "app",
                             .gameNumber = "7",
                             .packageId = "test.pennant",
                             .achievementIds = {},
                             .developer = false};

    /// The connect and read time-outs of each client; a handle is the position plus one.
    std::vector<std::pair<int, int>> clients;
    std::vector<Request> requests;
    bool refusesRequests = false;

    std::map<std::string, bool> bools;
    std::map<std::string, int> integers;
    std::map<std::string, std::string> strings;

    std::string deviceModel = "test";
    std::string deviceLanguage = "en";
    std::string coupon;
    bool remotePush = false;
    bool nightPush = false;
    bool olderEdition = false;

    /// What every account-platform call returns, and the tickets of the calls so far.
    int accountResult = kAccepted;
    std::vector<int> tickets;

    /// Device, activity, account and Play Games calls as "name arg arg".
    std::vector<std::string> calls;

    const HostConfig& config() override { return configuration; }
    HostHttp& http() override { return *this; }
    HostSettings& settings() override { return *this; }
    HostDevice& device() override { return *this; }
    HostActivity& activity() override { return *this; }
    HostAccounts& accounts() override { return *this; }
    HostPlayGames& playGames() override { return *this; }

private:
    using Text = const std::string&;

    template <typename... Args>
    void record(std::string call, const Args&... args) {
        ((call += fmt::format(" {}", args)), ...);
        calls.push_back(std::move(call));
    }
    template <typename... Args>
    int recordAccountCall(Ticket ticket, Text name, const Args&... args) {
        record(name, args...);
        tickets.push_back(ticket);
        return accountResult;
    }
    std::optional<int> take(Request request) {
        if (refusesRequests) return std::nullopt;
        requests.push_back(std::move(request));
        return static_cast<int>(requests.size());
    }

    int newClient(int connectTimeoutMs, int readTimeoutMs) override {
        clients.emplace_back(connectTimeoutMs, readTimeoutMs);
        return static_cast<int>(clients.size());
    }
    std::optional<int> get(int client, Text url, const Fields& headers) override {
        return take({client, "GET", url, headers, {}, false});
    }
    std::optional<int> postBody(int client, Text url, const Fields& headers, Text body) override {
        return post(client, url, headers, {{"body", body}}, false);
    }
    std::optional<int> post(int client, Text url, const Fields& headers, const Fields& form, bool secure) override {
        return take({client, "POST", url, headers, form, secure});
    }
    std::optional<Exchange> poll(int client) override {
        const auto found = std::ranges::find_if(
            finished_, [&](const Exchange& exchange) { return requests.at(exchange.requestId - 1).client == client; });
        if (found == finished_.end()) return std::nullopt;
        Exchange exchange = std::move(*found);
        finished_.erase(found);
        return exchange;
    }

    bool getBool(Text key) override { return bools.contains(key) && bools[key]; }
    void setBool(Text key, bool value) override { bools[key] = value; }
    int getInteger(Text key) override { return integers.contains(key) ? integers[key] : 0; }
    void setInteger(Text key, int value) override { integers[key] = value; }
    std::string getString(Text key) override { return strings.contains(key) ? strings[key] : ""; }
    void setString(Text key, Text value) override { strings[key] = value; }

    std::string model() override { return deviceModel; }
    std::string osVersion() override { return "1.0"; }
    std::string language() override { return deviceLanguage; }
    void openUrl(Text url) override { record("openUrl", url); }
    void vibrate() override { record("vibrate"); }
    std::string udid() override { return "test-udid"; }
    void testBridge() override { record("testBridge"); }

    void showUserAgreement(bool flag) override { record("showUserAgreement", flag); }
    void showTermsPage(Text url) override { record("showTermsPage", url); }
    void initNotices(bool flag) override { record("initNotices", flag); }
    void setNoticeUserId(Text uid) override { record("setNoticeUserId", uid); }
    void showNoticePage(bool flag) override { record("showNoticePage", flag); }
    void showEventPage(bool flag) override { record("showEventPage", flag); }
    void registerLocalPush(int id, Text title, Text message, int seconds) override {
        record("registerLocalPush", id, title, message, seconds);
    }
    void unregisterLocalPush(int id) override { record("unregisterLocalPush", id); }
    void setPushSwitches(bool remote, bool night) override {
        record("setPushSwitches", remotePush = remote, nightPush = night);
    }
    bool remotePushAgreed() override { return remotePush; }
    bool nightPushAgreed() override { return nightPush; }
    std::string deepLinkCoupon() override { return coupon; }
    void resetDeepLinkCoupon() override { coupon.clear(); }
    void setAnalyticsUser(int teamId, int friendCount) override { record("setAnalyticsUser", teamId, friendCount); }
    void trackEvent(Text category, Text action, Text label, int value, int level) override {
        record("trackEvent", category, action, label, value, level);
    }
    void trackTutorialComplete() override { record("trackTutorialComplete"); }
    bool isOlderEditionInstalled() override { return olderEdition; }
    void removeOlderEdition() override { record("removeOlderEdition"); }

    int initialize(Text appId, Text gameNumber, bool flag) override {
        record("initialize", appId, gameNumber, flag);
        return accountResult;
    }
    int auth(Ticket ticket) override { return recordAccountCall(ticket, "auth"); }
    int logout(Ticket ticket) override { return recordAccountCall(ticket, "logout"); }
    int guestAcquireUid(Ticket ticket) override { return recordAccountCall(ticket, "guestAcquireUid"); }
    int guestBind(Text guestUid, Text platformUid, Ticket ticket) override {
        return recordAccountCall(ticket, "guestBind", guestUid, platformUid);
    }
    int asyncRequest(Text path, Text body, Ticket ticket) override {
        return recordAccountCall(ticket, "asyncRequest", path, body);
    }
    int socialRequest(Text service, Text path, Text body, Ticket ticket) override {
        return recordAccountCall(ticket, "socialRequest", service, path, body);
    }
    int showDialog(Text name, Ticket ticket) override { return recordAccountCall(ticket, "showDialog", name); }

    void signIn() override { record("signIn"); }
    void showAchievements() override { record("showAchievements"); }
    void unlock(const std::vector<std::string>& ids) override {
        record("unlock", fmt::format("{}", fmt::join(ids, ",")));
    }
    void increment(const std::vector<std::string>& ids) override {
        record("increment", fmt::format("{}", fmt::join(ids, ",")));
    }

    std::vector<Exchange> finished_;
};

}  // namespace pennant
