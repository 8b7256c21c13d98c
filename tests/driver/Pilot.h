#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ContentFault.h"
#include "hosts/desktop/DesktopGame.h"
#include "tests/driver/Sight.h"

namespace pennant {
class Renderer;
class Window;
}  // namespace pennant

namespace pennant::driver {

/// A line of a script that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the whole game by touches and keys, on a virtual clock and without a display.
class Pilot {
public:
    /// A request of the game; `fields` holds its query and its form.
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> fields;
    };

    /// Launches the game, in a temporary data folder unless the options name one.
    explicit Pilot(GameOptions options);
    ~Pilot();

    /// One frame, then as much real time as its requests need. Fails on a content fault.
    void frame();
    void wait(double seconds);
    /// Runs frames until no request is open, no scene waits and nothing blocks touches.
    void settle();
    /// Runs frames until `condition` holds, for a few virtual seconds at most; false if it never does.
    bool waitUntil(const std::function<bool()>& condition);
    /// Lets entrance animations finish, for a second at most.
    void waitForStillness();

    void tap(Vec2 point);
    /// Waits until the target can be tapped (see `Sight::aimAt`), and returns where.
    Vec2 aim(const std::string& target, int index = 0);
    /// Aims at the target and taps it. Returns where.
    Vec2 tap(const std::string& target, int index = 0);
    /// Moves a finger from one point to the other; a held finger rests first, as one that picks up a card.
    void drag(Vec2 from, Vec2 to, bool holdFirst = false);
    void type(const std::string& text);
    void restart();
    bool hasQuit() const;

    /// The renderer of an unseen window, opened on first use.
    Renderer& renderer();
    void saveShot(const std::filesystem::path& file);
    /// The screens, popups, layouts and requests so far.
    JSONNode visited() const;

    DesktopGame& game() { return *game_; }
    /// Where the game keeps its settings, downloads and the practice world.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    /// What the game has sent, and what it has asked of the host, oldest first.
    std::vector<Request> requests;
    std::vector<std::string> hostJournal;
    /// Answers that the account stand-in gives in place of its own, once each, by call.
    std::map<std::string, std::deque<JSONNode>> accountAnswers;
    /// The script has replaced, patched or mangled answers.
    bool serverMisbehaves = false;
    bool toleratesMissingAssets = false;
    /// Content faults are then only counted.
    bool keepsGoing = false;
    int faultCount = 0;
    /// Runs the game's part of each frame, when someone wants to time it.
    std::function<void(const std::function<void()>& step)> aroundFrame;
    std::function<void()> onSettled;
    /// Told of each request as the game hands it over.
    std::function<void()> onRequest;

private:
    struct TemporaryFolder {
        ~TemporaryFolder();
        std::filesystem::path path;
    };

    DesktopGame::Hooks hooks();
    void launch();
    void noteRequest(const std::string& method, const std::string& url, const HostHttp::Fields& form);
    void failOnContentFaults();

    ContentFaultRecorder faults_;
    TemporaryFolder temporaryFolder_;
    PixelSize size_;
    std::filesystem::path dataFolder_;
    std::atomic<std::int64_t> frames_ = 0;
    std::int64_t startMs_;
    std::int64_t lastRequestFrame_ = 0;
    std::set<std::string> screens_;
    std::set<std::string> popups_;
    std::set<std::string> layouts_;
    std::set<std::string> routes_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DesktopGame> game_;
};

}  // namespace pennant::driver
