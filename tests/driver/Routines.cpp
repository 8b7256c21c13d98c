/*
 * Plays stretches of a journey that need many gestures: reaching a mode from wherever the game is,
 * watching a match to its end and tapping at random. The routines look at the game through a new
 * Sight whenever they need one, act through the Pilot and then look again, since a sight goes
 * stale with the next frame. Among the helpers, actAtRandom and leadsOn change the game; the
 * others only read it. A routine that cannot go on throws a Failure.
 */
#include "tests/driver/Routines.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "base/Random.h"
#include "services/GameContext.h"
#include "shell/Screen.h"
#include "stage/Director.h"
#include "stage/TextInput.h"
#include "tests/driver/Pilot.h"
#include "widget/View.h"

namespace pennant::driver {
namespace {

constexpr const char* kLogo = "LogoScene";
constexpr const char* kTitle = "TitleScene";
constexpr const char* kModes = "SelectModeScene";
constexpr const char* kGuestLogin = "@onClickedLoginGuest";
constexpr int kMostSteps = 20;
/// A monkey that has seen the same screen and popups for this many actions looks for a way on.
constexpr int kActionsBeforeDeadEndCheck = 150;
/// Ceremonies and countdowns end by themselves within this many seconds.
constexpr double kLongestCeremony = 10;

bool canTap(const std::string& target) {
    return Sight().aimAt(target).point.has_value();
}

/// The buttons that lead towards the goal from the present screen, the best first.
std::vector<std::string> waysOn(const std::string& goal, bool hasAccount) {
    // Accept comes first and on every screen, so terms that can be accepted are dealt with before
    // any other button.
    std::vector<std::string> ways{"@onClickedAccept"};
    if (screenName() == kTitle) {
        ways.insert(ways.end(), {"@onClickedYes", "@onClickedOkBtn", hasAccount ? "@onClickedLoginVosk" : kGuestLogin});
    } else if (screenName() == kModes && goal != "modes") {
        // For "manager" with a popup open the list is Accept, manager mode, Live mode, so Live is
        // taken only when the manager button cannot be tapped.
        if (goal == "manager") ways.emplace_back("@onClickedGMMode");
        // A new user is let into Live mode only.
        if (goal == "live" || !popupNames().empty()) ways.emplace_back("@onClickedLiveMode");
    }
    return ways;
}

// The title counts as reached once guest login can be tapped, not when its scene appears. For
// "manager" and "live" any screen past the logo, title and mode choice will do; the mode itself is
// not compared, so a new user who was let into Live mode has arrived too.
bool hasReached(const std::string& goal) {
    const std::string screen = screenName();
    if (goal == "title") return canTap(kGuestLogin);
    const bool asksToStart = canTap("@onClickedOK") && std::ranges::count(popupNames(), "TutorialNoticePopup") > 0;
    if (asksToStart) return true;
    if (goal == "modes") return screen == kModes && (canTap("@onClickedLiveMode") || canTap("@onClickedOK"));
    return !screen.empty() && screen != kLogo && screen != kTitle && screen != kModes;
}

// False for "title" and "modes" whatever the mode, so those goals never cause a restart.
bool isInOtherMode(const std::string& goal) {
    const ModeType mode = GameContext::getInstance()->modeType;
    return (goal == "manager" && mode == ModeType::Live) || (goal == "live" && mode == ModeType::Manager);
}

Vec2 randomPoint(Random& random) {
    const Size screen = director().designSize();
    return {random.uniform(0, screen.width), random.uniform(0, screen.height)};
}

// Out of 100 rolls, 62 tap a button, 14 tap anywhere, 10 drag, 7 press the back key and 7 wait.
// Without a button on show the first 62 become taps anywhere as well. An open text field takes
// precedence over the roll.
void actAtRandom(Pilot& pilot, Random& random) {
    static constexpr std::array kTexts{"", "Nine Lives", "야구왕 ⚾", "%s%n <b>&/../\"",
                                       "0123456789012345678901234567890"};
    const std::vector<Sight::Button> buttons = Sight().buttons();
    const int roll = random.below(100);
    if (TextInput::GetInstance()->isEditing()) {
        pilot.type(random.pick(kTexts));
    } else if (roll < 62 && !buttons.empty()) {
        pilot.tap(random.pick(buttons).point);
    } else if (roll < 76) {
        pilot.tap(randomPoint(random));
    } else if (roll < 86) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is
        // unspecified, and a seed has to give the same drag each time.
        const Vec2 from = randomPoint(random);
        pilot.drag(from, randomPoint(random));
    } else if (roll < 93) {
        pilot.game().backKey();
    } else {
        pilot.wait(random.uniform(0.1f, 3));
    }
}

/// Where the player is: the screen and the popups over it, the topmost last.
std::string whereabouts() {
    std::string where = screenName();
    for (const std::string& popup : popupNames()) where += " > " + popup;
    return where;
}

/// The place and what it says: a tutorial's next page or a new answer changes the texts, not the place.
std::string situation() {
    std::string seen = whereabouts();
    for (const std::string& text : Sight().texts()) seen += "\n" + text;
    return seen;
}

/// Whether waiting, the back key or one of the buttons on show takes the player somewhere else.
bool leadsOn(Pilot& pilot) {
    // Must be taken before the first wait, as every later look is compared with it.
    const std::string here = situation();
    const auto hasMoved = [&] {
        pilot.settle();
        return pilot.hasQuit() || situation() != here;
    };
    pilot.wait(kLongestCeremony);
    if (hasMoved()) return true;
    pilot.game().backKey();
    if (hasMoved()) return true;
    // The list is made once. Its points hold for the whole loop, because the first tap that
    // changes anything ends it.
    for (const Sight::Button& button : Sight().buttons()) {
        pilot.tap(button.point);
        if (hasMoved()) return true;
    }
    return false;
}

}  // namespace

// A restart is the way out of the wrong mode, as waysOn knows no button that leads from one mode
// to the other. After that each step settles, waits for the goal or a button towards it, and taps
// that button.
void enter(Pilot& pilot, const std::string& goal) {
    if (isInOtherMode(goal)) pilot.restart();
    for (int step = 0; step < kMostSteps; ++step) {
        pilot.settle();
        std::string way;
        const bool goesOn = pilot.waitUntil([&] {
            if (hasReached(goal)) return true;
            const std::vector<std::string> ways = waysOn(goal, pilot.game().startsWithAccount());
            const auto found = std::ranges::find_if(ways, canTap);
            if (found != ways.end()) way = *found;
            return !way.empty();
        });
        // The script asked for a bad answer, and its next lines look at what came of it.
        if (!goesOn && pilot.serverMisbehaves && !popupNames().empty()) return;
        if (!goesOn) break;
        // The wait succeeded without choosing a button, which happens only when the goal is
        // reached.
        if (way.empty()) return;
        pilot.tap(way);
    }
    // Reached when a wait runs out, or when all 20 steps went into taps; the goal has to be seen
    // by the 20th step at the latest.
    throw Failure("found no way on to " + goal);
}

void watchMatch(Pilot& pilot) {
    // An hour at 60 frames a second, which is 216000 frames.
    constexpr int kMostFrames = 60 * 60 * 60;
    constexpr int kTotal = 1;
    const auto member = [](const char* name) { return View(Screen::current()).member(name); };
    if (!pilot.waitUntil([] { return canTap("@cbSkip"); })) throw Failure("no match is being played back");

    const View away = member("m_awayScoreLabel").label(kTotal);
    const View home = member("m_homeScoreLabel").label(kTotal);
    std::string board;
    for (int frames = 0; screenName() == "GamePlayScene"; ++frames) {
        if (frames == kMostFrames) throw Failure("the match has not ended after an hour");
        // Read before the frame, since that frame may replace the screen; `board` then keeps the
        // last score shown, such as "3-5".
        board = away.text() + "-" + home.text();
        pilot.frame();
    }
    // `member` asks for the current screen at each call, so this looks on the screen that followed
    // the match.
    const View score = member("pCcbiScoreCompositeLabel");
    const std::string result = score.label(0).text() + "-" + score.label(1).text();
    if (board != result) throw Failure(fmt::format("the score board ended on {}, the result is {}", board, result));
}

void monkey(Pilot& pilot, int actions, std::uint64_t seed) {
    Random random(seed);
    std::string lastPlace;
    int actionsHere = 0;
    for (int action = 1; action <= actions; ++action) {
        try {
            actAtRandom(pilot, random);
            pilot.settle();
            const std::string place = whereabouts();
            // The action that arrives at a place sets the count to 0, so the check comes after 150
            // more actions that end there.
            actionsHere = place == lastPlace ? actionsHere + 1 : 0;
            lastPlace = place;
            if (actionsHere == kActionsBeforeDeadEndCheck && !pilot.hasQuit()) {
                if (!leadsOn(pilot)) throw Failure("a dead end: neither a tap nor the back key leads on from " + place);
                actionsHere = 0;
            }
        } catch (const Failure& failure) {
            // The number of the action, together with the seed, tells how far to replay.
            throw Failure(fmt::format("action {}: {}", action, failure.what()));
        }
        if (pilot.hasQuit()) pilot.restart();
    }
}

}  // namespace pennant::driver
