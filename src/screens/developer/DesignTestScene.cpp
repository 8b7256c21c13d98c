/*
 * Lets a developer choose whose layouts to fetch, runs a LayoutSync for that account and shows its
 * progress. A developer's button syncs the account at the same place in the configured list and
 * opens that developer's test scene on completion. The game button signs the device in first, then
 * syncs the shared account with no scene to open.
 */
#include "screens/developer/DesignTestScene.h"

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "base/Text.h"
#include "platform/Host.h"
#include "platform/QorUserDefault.h"
#include "screens/developer/LayoutBrowser.h"
#include "screens/developer/LayoutSync.h"
#include "screens/developer/TestScenes.h"

namespace pennant {

namespace {

constexpr const char* kSharedAccount = "DEV";
constexpr const char* kDeviceIdKey = "udid";
constexpr Size kFullBar{500, 25};

// Gives the table below a plain function pointer for each scene type, so that no test scene is
// built before its sync has completed.
template <class T>
void open() {
    make<T>()->show();
}

struct Developer {
    const char* button;
    void (*openScene)();
};

/// In the order of the configured accounts.
constexpr Developer kDevelopers[] = {
    {"cbTavu", open<TestButton>},    {"cbBebo", open<TestSceneBebo>}, {"cbNeem", open<TestSceneNeem>},
    {"cbYuxa", open<TestSceneYuxa>}, {"cbMiro", open<TestSceneMiro>}, {"cbJutt", open<TestSceneJutt>},
};

// Developers beyond the end of the configured list share one account: with two accounts
// configured, index 1 gets its own and index 2 gets "DEV".
std::string accountOf(std::size_t developer) {
    const std::vector<std::string>& accounts = host().config().layoutSyncAccounts;
    return developer < accounts.size() ? accounts[developer] : kSharedAccount;
}

}  // namespace

void DesignTestScene::declareBindings(Bindings& bind) {
    bind.member("m_downloadCntLabel", count_);
    bind.member("m_downloadClippingNode", bar_);
    bind.member("m_failureLabel", failure_);
    bind.button("onClickedGameBtn", &DesignTestScene::onClickedGameBtn);
    for (std::size_t i = 0; i < std::size(kDevelopers); ++i) {
        bind.button(kDevelopers[i].button, [this, i] { synchronise(accountOf(i), {this, kDevelopers[i].openScene}); });
    }
}

void DesignTestScene::loadLayout() {
    loadRoot("packaging/ccbi/test/DesignTestScene.ccbi");
    showProgress(0, 0);
}

void DesignTestScene::onClickedGameBtn() {
    std::string deviceId = QorUserDefault::getStringForKey(kDeviceIdKey);
    // The id is stored at first use, so later sign-ins send the same one without asking the device
    // again.
    if (deviceId.empty()) {
        deviceId = host().device().udid();
        QorUserDefault::setStringForKey(kDeviceIdKey, deviceId);
    }
    GameApi::authenticate(deviceId, "", {this, &DesignTestScene::processAuth, &DesignTestScene::processError});
}

void DesignTestScene::processAuth(const JSONNode& answer) {
    ApiServer::getInstance()->memberToken = answer["memberToken"].asText();
    synchronise(kSharedAccount);
}

bool DesignTestScene::processError(const std::string& code) {
    // A device without a team can still sync, so this code is handled here like a successful
    // sign-in. Any other code is left to the caller.
    if (code != "NOT_CREATE_TEAM") return false;
    synchronise(kSharedAccount);
    return true;
}

void DesignTestScene::synchronise(const std::string& account, Callback<> onComplete) {
    // The exchange sets the flag and returns its old value, so a second click, or a sign-in
    // answered after a developer's button was pressed, starts nothing.
    if (std::exchange(chosen_, true)) return;
    auto* sync = make<LayoutSync>();
    sync->onProgress = {this, &DesignTestScene::showProgress};
    sync->onFileFailed = {this, [this](const std::string& path) { failure_.setText("Not downloaded: " + path); }};
    sync->onComplete = std::move(onComplete);
    sync->start(account);
}

void DesignTestScene::showProgress(int done, int total) {
    // The guard avoids a division by zero, since loadLayout and an empty comparison both report 0
    // of 0. The percentage is cut to a whole number: 3 of 7 gives 42, and a bar 210 wide out of
    // 500.
    const int percent = total > 0 ? done * 100 / total : 0;
    count_.setText(fillText("( %d / %d)", done, total));
    bar_.setSize({kFullBar.width * static_cast<float>(percent) / 100, kFullBar.height});
}

}  // namespace pennant
