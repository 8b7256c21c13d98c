#include "tests/bench/OpenFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "practice/Server.h"
#include "stage/Director.h"
#include "stage/ImageLoader.h"
#include "stage/Renderer.h"
#include "stage/Texture.h"
#include "tests/bench/FrameTimer.h"
#include "tests/bench/JourneyReplay.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Routines.h"
#include "tests/driver/Sight.h"

namespace pennant::bench {
namespace {

using driver::Pilot;

constexpr std::size_t kAnswerBytes = 2'000'000;

/// An answer shaped like the server's: a roster of players, each with texts, 64-bit times, figures and lists.
std::string largeAnswer() {
    JSONNode players = JSONNode::array();
    std::string text;
    for (int id = 1; text.size() < kAnswerBytes; ++id) {
        players.push(JSONNode::object(
            {{"playerId", id},
             {"playerName", fmt::format("Player number {}", id)},
             {"teamCode", id % 2 ? "HC" : "GR"},
             {"position", "SS"},
             {"grade", id % 7},
             {"overall", 60 + id % 40},
             {"contractEndDate", int64_t{1735689600000} + id},
             {"isStarter", id % 3 == 0},
             {"avg", 0.25 + id % 100 / 1000.0},
             {"avgStr", ".312"},
             {"skills", JSONNode::array({id % 13, id % 17, id % 19})},
             {"stat", JSONNode::object({{"hr", id % 30}, {"rbi", id % 90}, {"era", 3.25}, {"memo", nullptr}})}}));
        if (id % 500 == 0) text = players.write();
    }
    return JSONNode::object({{"resultCode", "SUCCESS"}, {"time", int64_t{1735689600000}}, {"data", players}}).write();
}

template <class Read>
double timedMs(const Read& read) {
    const Stopwatch watch;
    read();
    return watch.ms();
}

/// The league's standings, that many clubs long, patched into the next answer.
JSONNode standings(int clubs) {
    static constexpr std::array<const char*, 3> kDivisions = {"WEST", "CENTRAL", "EAST"};
    JSONNode rows = JSONNode::array();
    for (int club = 0; club < clubs; ++club) {
        const int rank = club / 3 + 1;
        rows.push(JSONNode::object({{"teamId", 100000 + club},
                                    {"teamName", fmt::format("Club {}", club)},
                                    {"teamCode", club % 2 ? "HC" : "GR"},
                                    {"divisionCode", kDivisions[static_cast<std::size_t>(club) % 3]},
                                    {"winCnt", 60},
                                    {"loseCnt", 40},
                                    {"rank", rank},
                                    {"gb", rank - 1},
                                    {"wildCardRank", rank},
                                    {"wildCardGb", rank - 1}}));
    }
    return JSONNode::object({{"teams", rows}});
}

/// What the rendering thread spends of its own CPU on its frames from a tap on the league's button until the
/// standings have settled, with the practice server's own clubs or that many; then back to the lobby.
double leagueOpenMs(Pilot& pilot, int clubs) {
    constexpr int kMostBackKeys = 4;
    if (clubs > 0) {
        pilot.game().host().http().waitForExchanges();
        pilot.game().practiceServer()->patchNext("POST", "/leagues/@current", standings(clubs));
    }
    double openMs = 0;
    pilot.aroundFrame = [&](const auto& step) {
        const CpuStopwatch watch;
        step();
        openMs += watch.ms();
    };
    pilot.tap("@pCcbiLeagueNode");
    pilot.settle();
    pilot.aroundFrame = nullptr;
    if (driver::screenName() != "LeagueMainScene") throw driver::Failure("the league's standings did not open");
    for (int key = 0; key < kMostBackKeys && driver::screenName() != "MainScene"; ++key) {
        pilot.game().backKey();
        pilot.settle();
    }
    if (driver::screenName() != "MainScene") throw driver::Failure("the back key does not leave the league");
    return openMs;
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Follows the first opening of each screen: from the frame that shows it until the game has settled on it with
/// every picture that it asked for drawn, each frame drawn whole.
class FirstOpening {
public:
    void afterStep(Pilot& pilot, double stepMs, bool opened) {
        if (opened) {
            screen_ = opens.contains(driver::screenName()) ? "" : driver::screenName();
            frames_ = 0;
            settled_ = false;
        }
        if (screen_.empty()) return;
        ImageLoader& loader = ImageLoader::shared();
        const bool hadAll = loader.isIdle();
        const double frameMs = drawFrame(pilot.renderer(), stepMs).frameMs;
        double& slowest = opens[screen_];
        slowest = std::max(slowest, frameMs);
        // Drawn with every picture at hand and on a page that has its texture, and asking for no other.
        drewAll_ = hadAll && loader.isIdle() && pilot.renderer().isWhole();
        if ((settled_ && drewAll_) || ++frames_ == kMostFrames) screen_.clear();
    }

    void onSettled() {
        settled_ = true;
        if (drewAll_) screen_.clear();
    }

    /// The slowest frame of each opening, in milliseconds.
    std::map<std::string, double> opens;

private:
    /// Five seconds: a screen that still moves or asks for pictures after that is no longer opening.
    static constexpr int kMostFrames = 300;

    std::string screen_;
    int frames_ = 0;
    bool settled_ = false;
    bool drewAll_ = false;
};

/// The first opening of each screen that the journey comes to, in milliseconds.
std::map<std::string, double> firstOpens(const std::filesystem::path& journey) {
    FirstOpening opening;
    // Counted as far as it got; the survey reports why a journey stopped.
    replayJourney(journey, {.afterStep = std::bind_front(&FirstOpening::afterStep, &opening),
                            .onSettled = [&](Pilot&) { opening.onSettled(); },
                            .onRequest = [] { TextureCache::GetInstance()->forgetAll(); }});
    return opening.opens;
}

}  // namespace

void addFirstOpens(JSONNode& screens, const std::vector<std::filesystem::path>& journeys) {
    std::map<std::string, std::vector<double>> opens;
    for (const std::filesystem::path& journey : journeys) {
        for (const auto& [name, ms] : firstOpens(journey)) opens[name].push_back(ms);
    }
    JSONNode measured = JSONNode::array();
    for (JSONNode screen : screens) {
        const std::vector<double>& times = opens[screen["name"].asString()];
        if (!times.empty()) screen.set("first_open_ms", rounded(median(times)));
        measured.push(screen);
    }
    screens = measured;
}

double jsonRatio() {
    constexpr int kRuns = 5;
    const std::string answer = largeAnswer();
    double ours = 1e9;
    double reference = 1e9;
    // Side by side, so that both meet the same load of the machine.
    for (int run = 0; run < kRuns; ++run) {
        ours = std::min(ours, timedMs([&] { return JSONNode::parse(answer).value(); }));
        reference = std::min(reference, timedMs([&] { return nlohmann::ordered_json::parse(answer); }));
    }
    return rounded(ours / reference);
}

double listGrowth() {
    // Each length opens in turn in every round, so that all meet the same load of the machine.
    constexpr int kRounds = 7;
    constexpr std::array kClubs = {0, 4000, 16000};
    Pilot pilot({.scenario = "season"});
    pilot.keepsGoing = true;
    driver::enter(pilot, "manager");
    std::array<std::vector<double>, kClubs.size()> opens;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t length = 0; length < kClubs.size(); ++length) {
            opens[length].push_back(leagueOpenMs(pilot, kClubs[length]));
        }
    }
    const double plain = median(opens[0]);
    const double few = median(opens[1]) - plain;
    const double many = median(opens[2]) - plain;
    fmt::print(stderr, "league opens, medians: plain {:.1f} ms, 4,000 clubs +{:.1f} ms, 16,000 clubs +{:.1f} ms\n",
               plain, few, many);
    // A list whose cost hardly grows with its length leaves only noise to divide: a tenth of a millisecond is the
    // least that counts.
    return rounded(std::max(many, 0.0) / std::max(few, 0.1));
}

}  // namespace pennant::bench
