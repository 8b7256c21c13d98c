#pragma once

#include <memory>
#include <optional>

#include "base/Clock.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GameOptions.h"
#include "hosts/desktop/SdlAudio.h"

namespace practice {
class Server;
}

namespace pennant {

/// The game with its desktop host and, unless the options name a server, its practice server. It has no window: the
/// program steps it, draws it and feeds it input.
class DesktopGame {
public:
    /// Where a played game and a driven one differ.
    struct Hooks {
        /// Also read by the practice server's threads.
        Clock::Source clock;
        SdlAudio::Output output = SdlAudio::Output::Device;
        std::function<void(const std::string&)> openUrl = [](const std::string&) {};
        HostJournal journal = [](const std::string&) {};
        decltype(CurlHttp::onRequest) onRequest;
        DesktopAccounts::Override accountOverride = [](const std::string&) { return JSONNode(); };
    };

    DesktopGame(GameOptions options, Hooks hooks);
    ~DesktopGame();

    void launch(PixelSize frame);
    /// Ends the game as closing the program would; the practice server goes on, and `launch` may follow.
    void shutDown();

    void step();
    /// Goes to the text field being edited, else to the host's open page, else to the game.
    void backKey();

    DesktopHost& host() { return *host_; }
    /// Null when playing against another server.
    practice::Server* practiceServer() const { return server_.get(); }
    /// Whether the scenario's player has a platform account, rather than being a guest.
    bool startsWithAccount() const;

private:
    HostConfig configuration() const;
    JSONNode account() const;
    void prepareDataFolder();

    GameOptions options_;
    Hooks hooks_;
    std::unique_ptr<practice::Server> server_;
    std::optional<SdlAudio> audio_;
    std::unique_ptr<DesktopHost> host_;
};

}  // namespace pennant
