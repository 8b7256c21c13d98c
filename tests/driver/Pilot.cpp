/*
 * Drives the desktop game frame by frame and keeps a record of what it did. Time for the game is a
 * count of frames, so waits are measured in game seconds, however long they take. Each step goes
 * through frame(), which first lets network exchanges finish, then steps the game, notes screens
 * and popups, and raises content faults. The waits call it until their condition holds, and
 * gestures call it between touches. Requests, host calls and account answers pass through the
 * hooks handed to the game, which point back to this Pilot.
 */
#include "tests/driver/Pilot.h"

#include <fmt/format.h>
#include <httplib.h>

#include <cmath>
#include <cstdlib>

#include "app/AppDelegate.h"
#include "base/Files.h"
#include "base/Text.h"
#include "hosts/common/SystemClock.h"
#include "hosts/desktop/Window.h"
#include "practice/Server.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "stage/Renderer.h"
#include "stage/TextInput.h"
#include "widget/ResourceController.h"

namespace pennant::driver {
namespace {

// Also converts seconds to frames in the waits below, so they agree with the game's clock.
constexpr int kFramesPerSecond = AppDelegate::kFramesPerSecond;
/// Noon on 15 June 2026, UTC.
constexpr std::int64_t kVirtualStartMs = 1'781'524'800'000;
/// Enough for an answer to be handed out and for a next-frame timer of its handler to fire.
constexpr int kQuietFrames = 4;
constexpr int kSettleSeconds = 120;
constexpr int kPatienceSeconds = 10;
constexpr int kDragFrames = 12;
/// Long enough for a hold to pick a card up.
constexpr double kHoldSeconds = 0.3;
// The number of backspaces that empty a field before typing; a longer text would keep its
// beginning.
constexpr int kLongestText = 256;
constexpr int kFinger = 0;

/// Whether a photo that has come is still being decoded, which the screen shows in the first frame after.
bool decodesPhotos() {
    const ResourceController* photos = ResourceController::existing();
    // Without a controller nothing can be decoding.
    return photos && photos->isDecoding();
}

std::filesystem::path makeTemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "pennant-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(name.data())) throw Failure("cannot make a temporary folder");
    return name;
}

}  // namespace

Pilot::Pilot(GameOptions options)
    : size_(options.size), startMs_(options.server.empty() ? kVirtualStartMs : systemClock().now()) {
    // The folder is noted in temporaryFolder_, whose destructor deletes it; a folder given by the
    // caller is not noted there and stays.
    if (options.dataDir.empty()) options.dataDir = temporaryFolder_.path = makeTemporaryFolder();
    if (options.language.empty()) options.language = "EN";
    // Has to be copied before the options are moved into the game.
    dataFolder_ = options.dataDir;
    game_ = std::make_unique<DesktopGame>(std::move(options), hooks());
    launch();
}

Pilot::~Pilot() = default;

Pilot::TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

DesktopGame::Hooks Pilot::hooks() {
    // The clock multiplies before it divides, so rounding does not add up: at 60 frames a second,
    // frame 90 reads 1500 ms after the start. The hooks hold `this`, so the Pilot must stay where
    // it is while the game lives.
    return {
        .clock = {[this] { return startMs_ + frames_ * 1000 / kFramesPerSecond; }, [](std::int64_t) { return 0; }},
        .output = SdlAudio::Output::None,
        .journal = [this](const std::string& line) { hostJournal.push_back(line); },
        .onRequest = std::bind_front(&Pilot::noteRequest, this),
        .accountOverride =
            [this](const std::string& call) {
                std::deque<JSONNode>& answers = accountAnswers[call];
                // With nothing queued for the call, an empty node goes back.
                if (answers.empty()) return JSONNode();
                const JSONNode answer = answers.front();
                answers.pop_front();
                return answer;
            },
    };
}

void Pilot::launch() {
    // Set before the launch, so that layouts read while the game starts are recorded too.
    FileSearch::GetInstance()->onRead = [this](std::string_view name) {
        if (name.ends_with(".ccbi")) layouts_.emplace(name);
    };
    game_->launch(size_);
}

void Pilot::restart() {
    // The game object, its data folder, the frame count and the records carry over, so the clock
    // does not jump back.
    game_->shutDown();
    launch();
}

bool Pilot::hasQuit() const {
    return director().hasQuit();
}

void Pilot::noteRequest(const std::string& method, const std::string& url, const HostHttp::Fields& form) {
    // settle() uses this to tell whether requests have stopped.
    lastRequestFrame_ = frames_;
    const std::size_t pathStart = std::min(url.find('/', std::string_view("https://").size()), url.size());
    const std::size_t queryStart = std::min(url.find('?', pathStart), url.size());
    // The false leaves a "+" in the path as it is.
    Request request{method, httplib::detail::decode_url(url.substr(pathStart, queryStart - pathStart), false), form};
    if (request.path.starts_with(practice::kApiPrefix)) request.path.erase(0, practice::kApiPrefix.size());
    httplib::Params query;
    httplib::detail::parse_query_text(url.substr(std::min(queryStart + 1, url.size())), query);
    request.fields.insert(query.begin(), query.end());
    routes_.insert(method + " " + request.path);
    requests.push_back(std::move(request));
    // Called last, so that the listener finds the request already recorded.
    if (onRequest) onRequest();
}

void Pilot::frame() {
    // Finishing exchanges here makes an answer arrive in the same frame on a slow machine as on a
    // fast one.
    game_->host().http().waitForExchanges();
    // Counted before the step, so the game sees the new time during it.
    ++frames_;
    if (aroundFrame) {
        // The wrapper receives the step as a function and has to call it, or the game stands
        // still.
        aroundFrame([this] { game_->step(); });
    } else {
        game_->step();
    }
    // Like an answer, a photo that came in this frame is in hand by the next, whatever the load of the machine.
    if (ResourceController* photos = ResourceController::existing()) photos->waitForDecoding();
    if (std::string screen = screenName(); !screen.empty()) screens_.insert(std::move(screen));
    for (std::string& popup : popupNames()) popups_.insert(std::move(popup));
    failOnContentFaults();
}

void Pilot::failOnContentFaults() {
    std::vector<std::string> messages;
    // take() hands over the faults gathered since the last frame; tolerated ones are neither
    // counted nor reported.
    for (const ContentFault& fault : faults_.take()) {
        if (!toleratesMissingAssets || fault.kind != ContentFault::Kind::MissingAsset)
            messages.push_back(fault.message);
    }
    faultCount += static_cast<int>(messages.size());
    if (!messages.empty() && !keepsGoing) throw Failure("content fault: " + join(messages, "\n  content fault: "));
}

void Pilot::wait(double seconds) {
    // Rounded, since a product such as 0.3 times the frame rate may fall just under a whole number
    // and lose a frame if cut.
    for (auto left = std::llround(seconds * kFramesPerSecond); left > 0 && !hasQuit(); --left) frame();
}

void Pilot::settle() {
    int quiet = 0;
    for (int frames = 0; quiet < kQuietFrames; ++frames) {
        // Held weakly, as the frame may destroy the scene that is compared afterwards.
        const Weak<Scene> before = director().runningScene();
        frame();
        // A game that has quit or is paused will not settle, so this returns without calling
        // onSettled.
        if (hasQuit() || director().isPaused()) return;
        const Node* blocker = activeBlocker();
        const bool changing = director().pendingScene() || before.get() != director().runningScene();
        // One busy frame starts the count again. A request in frame 50 keeps it at 0 through frame
        // 51; frames 52 to 55 then bring it to 4.
        quiet = blocker || changing || lastRequestFrame_ + 1 >= frames_ || decodesPhotos() ? 0 : quiet + 1;
        if (frames < kSettleSeconds * kFramesPerSecond) continue;
        throw Failure(fmt::format(
            "{} never settles: {}", screenName(),
            blocker ? "nothing lifts its " + classNameOf(*blocker) : "it keeps sending requests or changing scenes"));
    }
    if (onSettled) onSettled();
}

bool Pilot::waitUntil(const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        // The condition has just been tested, so it can still succeed in the last frame or after
        // the game has quit.
        if (frames == kPatienceSeconds * kFramesPerSecond || hasQuit()) return false;
        frame();
    }
    return true;
}

void Pilot::waitForStillness() {
    double last = Sight().fingerprint();
    // Asks for eight unchanged frames in a row but gives up after a second without complaint,
    // since some screens keep moving.
    for (int frames = 0, still = 0; frames < kFramesPerSecond && still < 2 * kQuietFrames; ++frames) {
        frame();
        const double now = Sight().fingerprint();
        still = std::exchange(last, now) == now && !decodesPhotos() ? still + 1 : 0;
    }
}

void Pilot::tap(Vec2 point) {
    director().input().touchBegan(kFinger, point);
    // The frame lets the game see the finger down before it lifts. None follows the release, so
    // its effects show once the caller runs more.
    frame();
    director().input().touchEnded(kFinger, point);
}

Vec2 Pilot::aim(const std::string& target, int index) {
    Sight::Aim aim;
    int movingFrames = 0;
    const bool found = waitUntil([&] {
        // The exchange stores the new sighting and yields the one before. Two equal points in
        // successive looks mean the target is at rest, so the first look alone cannot succeed.
        const std::optional<Vec2> before = std::exchange(aim, Sight().aimAt(target, index)).point;
        // Something that never comes to rest is tapped on the move.
        return aim.point && (before == aim.point || ++movingFrames > kFramesPerSecond);
    });
    if (!found) throw Failure(fmt::format("cannot tap {}: {}", target, hasQuit() ? "the game has quit" : aim.obstacle));
    return *aim.point;
}

Vec2 Pilot::tap(const std::string& target, int index) {
    const Vec2 point = aim(target, index);
    tap(point);
    return point;
}

void Pilot::drag(Vec2 from, Vec2 to, bool holdFirst) {
    director().input().touchBegan(kFinger, from);
    if (holdFirst) wait(kHoldSeconds);
    for (int step = 1; step <= kDragFrames; ++step) {
        frame();
        // The cast avoids integer division, which would give 0 until the last step: step 3 of 12
        // is a quarter of the way, and step 12 lands on the end point.
        director().input().touchMoved(kFinger, mix(from, to, static_cast<float>(step) / kDragFrames));
    }
    frame();
    director().input().touchEnded(kFinger, to);
}

void Pilot::type(const std::string& text) {
    TextInput& input = *TextInput::GetInstance();
    if (!waitUntil([&] { return input.isEditing(); })) throw Failure("no text field is being edited; tap one first");
    for (int erased = 0; erased < kLongestText; ++erased) input.deleteBackward();
    input.insertText(text);
    input.finish();
}

Renderer& Pilot::renderer() {
    // Made at the first call, so a run that takes no pictures opens no offscreen window.
    if (!renderer_) {
        window_ = std::make_unique<Window>(size_, Window::Kind::Offscreen);
        renderer_ = std::make_unique<Renderer>();
    }
    return *renderer_;
}

void Pilot::saveShot(const std::filesystem::path& file) {
    // Drawn afresh, as the window keeps a picture that may lag a drift too small to see.
    renderer().forgetPicture();
    renderer().drawWhole(director());
    if (!writeFile(file, renderer().readPixels().encodePng())) throw Failure("cannot write " + file.string());
}

// Covers the whole life of the Pilot, restarts included.
JSONNode Pilot::visited() const {
    return JSONNode::object({{"screens", jsonListOf(screens_)},
                             {"popups", jsonListOf(popups_)},
                             {"layouts", jsonListOf(layouts_)},
                             {"requests", jsonListOf(routes_)}});
}

}  // namespace pennant::driver
