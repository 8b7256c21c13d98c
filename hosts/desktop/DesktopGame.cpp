/*
 * Prepares the data folder, the audio and, when no server is named, a practice server, then
 * starts, steps and stops the game on them. The constructor sets up what lasts; launch() builds
 * the host from it and hands over to AppDelegate, and step() advances the game by one frame.
 * shutDown() takes the host down again but leaves the server and the audio object in place. step()
 * relies on the host, so it may run only between launch() and shutDown().
 */
#include "hosts/desktop/DesktopGame.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/AppDelegate.h"
#include "base/Files.h"
#include "base/Text.h"
#include "hosts/desktop/HostPages.h"
#include "platform/HostConfigJson.h"
#include "practice/Server.h"
#include "stage/Director.h"
#include "stage/TextInput.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstAchievement = 2;
constexpr int kLastAchievement = 36;

fs::path programFolder() {
    // The link names the running program, so the folder does not depend on the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// Each scenario and each server gets a folder of its own, as their clubs have nothing to do with one another.
fs::path defaultDataFolder(const GameOptions& options) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An unset or empty XDG_DATA_HOME falls back to .local/share in the home folder, or in the
    // working directory when HOME is unset.
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    // A slash would make nested folders, so "host/eu" becomes "host_eu".
    return base / "pennant" / replaceAll(options.server.empty() ? options.scenario : options.server, "/", "_");
}

}  // namespace

// The order matters: the practice server keeps its state below dataDir, and prepareDataFolder()
// asks that server for the first settings.
DesktopGame::DesktopGame(GameOptions options, Hooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {
    options_.dataDir = fs::absolute(options_.dataDir.empty() ? defaultDataFolder(options_) : options_.dataDir);
    if (options_.server.empty()) {
        server_ =
            std::make_unique<practice::Server>(practice::Server::Options{.scenario = options_.scenario,
                                                                         .stateDir = options_.dataDir / "practice",
                                                                         .storageDir = programFolder() / "storage",
                                                                         .now = hooks_.clock.now});
    }
    prepareDataFolder();
    audio_.emplace(hooks_.output);
}

DesktopGame::~DesktopGame() {
    shutDown();
}

void DesktopGame::prepareDataFolder() {
    fs::create_directories(options_.dataDir / "files");
    SettingsFile settings(options_.dataDir / DesktopHost::kSettingsFile);
    // Only an empty settings file is filled, so later starts keep what has been changed since.
    if (settings.isEmpty() && server_) {
        settings.setAll(server_->deviceSettings());
        SettingsFile(options_.dataDir / DesktopHost::kDeviceFile)
            .setBool(DesktopAccounts::kRegistered, startsWithAccount());
    }
    // Only a first launch asks the device for its language.
    if (!options_.language.empty() && !settings.getString("curr_lang").empty()) {
        // This comes after the seeding, so the option wins over a seeded language.
        settings.setString("curr_lang", options_.language);
    }
}

HostConfig DesktopGame::configuration() const {
    std::string url = server_ ? server_->url() : options_.server;
    while (url.ends_with('/')) url.pop_back();
    JSONNode achievements = JSONNode::array();
    // Both ends count: 2 to 36 gives 35 ids.
    for (int number = kFirstAchievement; number <= kLastAchievement; ++number) {
        achievements.push(fmt::format("achievement-{}", number));
    }
    JSONNode layoutSyncAccounts = JSONNode::array();
    for (const char* account : {"tavu", "bebo", "neem", "yuxa", "wesk", "jutt"}) layoutSyncAccounts.push(account);
    JSONNode config = JSONNode::object({{"serverUrl", url},
                                        {"couponUrl", url},
                                        {"termsUrl", url},
                                        {"layoutSyncUrl", url},
                                        {"layoutSyncProject", "pennant"},
                                        {"layoutSyncAccounts", layoutSyncAccounts},
                                        {"appId", "pennant"},
                                        {"gameNumber", "1"},
                                        {"packageId", "com.pennant.game"},
                                        {"achievementIds", achievements},
                                        {"developer", options_.developer}});
    // Merged last, so that the file's values replace the defaults above. The file may be absent,
    // but one that does not parse ends the launch with an exception.
    const fs::path file = options_.dataDir / "config.json";
    if (const std::optional<std::string> text = readFile(file)) {
        const std::optional<JSONNode> overrides = JSONNode::parse(*text);
        if (!overrides) throw std::runtime_error(file.string() + " is not JSON");
        config.merge(*overrides);
    }
    return hostConfigFrom(config);
}

JSONNode DesktopGame::account() const {
    // The server's account is read only once startsWithAccount() has found it; otherwise, as with
    // a remote server, the fixed one is used.
    const practice::Account account =
        startsWithAccount() ? *server_->account()
                            : practice::Account{"desktop-account", "manager", "manager@pennant.example", "US"};
    return JSONNode::object(
        {{"uid", account.uid}, {"id", account.id}, {"email", account.email}, {"country", account.country}});
}

bool DesktopGame::startsWithAccount() const {
    return server_ && server_->account();
}

void DesktopGame::launch(PixelSize frame) {
    // The coupon is taken out of the options, so a second launch() starts without it.
    host_ = std::make_unique<DesktopHost>(DesktopHost::Setup{configuration(), options_.dataDir, options_.language,
                                                             std::exchange(options_.coupon, {}), account(),
                                                             hooks_.openUrl, hooks_.journal, hooks_.accountOverride});
    host_->http().onRequest = hooks_.onRequest;
    installHost(host_.get());
    AppDelegate::launch({.frameSize = {static_cast<float>(frame.width), static_cast<float>(frame.height)},
                         .packageFolder = programFolder() / "package",
                         .writableFolder = options_.dataDir / "files",
                         .clock = hooks_.clock,
                         .audio = &*audio_});
}

void DesktopGame::shutDown() {
    // Without a host there is nothing to stop, so the destructor may follow an earlier shutDown().
    if (!host_) return;
    // The scene leaves the stage while every service that it knows is still there.
    director().quit();
    director().step(0);
    resetSingletons();
    audio_->stopMusic();
    audio_->stopAllEffects();
    // The host is uninstalled before it is destroyed, so that the installed pointer does not
    // dangle.
    installHost(nullptr);
    host_.reset();
}

void DesktopGame::step() {
    // While the game is paused, due notifications stay in their map; they show at the first step
    // after the pause.
    if (!director().isPaused()) host_->activity().showDueNotifications();
    director().step(AppDelegate::kFrameSeconds);
}

void DesktopGame::backKey() {
    // One press does one thing: it ends the text being edited, else closes the last of the open
    // pages, else goes to the game.
    if (TextInput::GetInstance()->isEditing()) {
        TextInput::GetInstance()->finish();
    } else if (const auto pages = HostPages::openPages(); !pages.empty()) {
        pages.back()->close(false);
    } else {
        director().input().backKey();
    }
}

}  // namespace pennant
