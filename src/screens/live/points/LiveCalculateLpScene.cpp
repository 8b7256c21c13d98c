/*
 * Plays the count of the day's points as a chain in which timelines call back into the code and
 * the code starts the next timeline. nextLpScene shows a page, whose timeline starts its first
 * card; a card's "in" timeline leads to countPlayerPoint, and the end of that count starts the
 * slot after it. Past the last slot the group's total is counted, the page plays "out", and its
 * finishing callback brings on the next page. Waits and counts run under the one timer name
 * kCounting, so that leaving a page can drop them. On the last page OK asks for the points to be
 * collected, and the answer leads to the main scene.
 */
#include "screens/live/points/LiveCalculateLpScene.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "api/LiveGameApi.h"
#include "layouts/live/points.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/model/LivePoints.h"
#include "services/LiveGameContext.h"
#include "services/Sounds.h"
#include "shell/LiveSceneManager.h"
#include "stage/Label.h"

namespace pennant {
namespace {

/// The roster slots of one sub-screen.
struct Group {
    // The range is half open: kLiveSP1 is the `end` of the batters and the `first` of the
    // pitchers, and is counted with the pitchers alone.
    int first;
    int end;
    /// Of the total node, to bring in the group's total.
    const char* totalTimeline;
};
// Indexed by LpSceneType, so the order has to stay batters (0), then pitchers (1). Total has no
// entry.
constexpr Group kGroups[] = {{kLiveC, kLiveSP1, "batters_in"}, {kLiveSP1, kLiveSlotCount, "pitchers_in"}};

/// A card has its slot's number as its tag, and the points beneath it that number plus this.
constexpr int kFirstPointSlotTag = 20;
namespace PointSlot = layouts::point_slot;

// Shared by the waits and the counts, so one cancelTimer in nextLpScene stops whichever is
// pending.
constexpr const char* kCounting = "counting";
constexpr float kStepSeconds = 0.05f;
constexpr float kFirstSlotDelay = 0.32f;
constexpr float kNoGamePause = 0.6f;
constexpr float kTotalPause = 1;

constexpr Color kGainColor{0, 255, 24};
constexpr Color kLossColor{223, 0, 35};

constexpr LiveSoundId kScoreUp{204};
constexpr LiveSoundId kScoreDown{205};
constexpr LiveSoundId kScoreSame{206};
constexpr LiveSoundId kScoreSlide{207};

// Valid for Batters and Pitchers only; None (-1) and Total (2) lie outside kGroups.
const Group& groupOf(Tag stage) {
    return kGroups[stage.value];
}

// Zero goes with the gains: "+0" in the gain colour.
void applyLp(View label, std::int64_t lp) {
    label.setText(getLpStr(lp)).setColor(lp < 0 ? kLossColor : kGainColor);
}

// Gives "-_in" for -5 and "in", and "+_in" for 0 or 12.
std::string signedTimeline(int lp, const char* name) {
    return fmt::format("{}_{}", lp < 0 ? '-' : '+', name);
}

}  // namespace

// Members that are vectors gather several labels, some under different names, so that one total
// can be written to all of them.
void LiveCalculateLpScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiPointSceneParentNode", subScreens_);
    bind.member("pCcbiBackgroundNode", background_);
    bind.member("pCcbiBtnOK", okButton_);
    bind.member("pCcbiBestPlayerCardNode", bestCard_);
    bind.member("pCcbiBestSparkleNode", bestSparkles_);
    bind.member("pCcbiTotalNode", totalNode_);
    bind.member("pCcbiBetterTotalLpLabel", countedTotals_[0]);
    bind.member("pCcbiPitcherTotalLpLabel", countedTotals_[1]);
    bind.member("pCcbiBetterTotalLpLabelPitcherScene", batterTotals_);
    bind.member("pCcbiBetterTotalLpLabelTotalScene", batterTotals_);
    bind.member("pCcbiPitcherTotalLpLabelTotalScene", pitcherTotal_);
    bind.member("pCcbiTotalLpLabel", grandTotals_);
    bind.member("pCcbiTotalLpEffectLabel", grandTotals_);
    bind.member("pCcbiEarnTotalLpLabel", earnLabels_);
    bind.member("pCcbiEarnTotalLpEffectLabel", earnLabels_);
    for (const char* name : {"pCcbiBatterDateLabel", "pCcbiPitcherDateLabel", "pCcbiTotalDateLabel"}) {
        bind.member(name, dateLabels_);
    }
    bind.button("onClickedOK", &LiveCalculateLpScene::nextLpScene);

    using enum LpSceneType;
    // nextLpScene hides OK when this page comes up; it returns once the cards start, and from then
    // on it can cut the count short.
    bindWhile(Batters, "ccbiStartAnimBatterPlayersPoint", [this] {
        okButton_.show();
        startAnimPlayerPoint(kLiveC);
    });
    bindWhile(Pitchers, "ccbiStartAnimPitcherPlayersPoint", [this] { startAnimPlayerPoint(kLiveSP1); });
    bindWhile(Batters, "ccbiFinishedAnimBatter", [this] { nextLpScene(); });
    bindWhile(Pitchers, "ccbiFinishedAnimPitcher", [this] { nextLpScene(); });
    bindWhile(Total, "ccbiFinishedAnimTotal", [this] { okButton_.show(); });
    // Not tied to a stage as the others are: countPlayerPoint looks at the slot's parent instead.
    bind.timeline("ccbiStartAnimPlayerPoint", &LiveCalculateLpScene::countPlayerPoint);
    bind.timeline("ccbiPlayEffect", [] { playSound(kScoreSlide); });
}

// The stage is compared when the callback fires, not when it is bound. If OK has moved the scene
// from Batters to Pitchers, a late "ccbiFinishedAnimBatter" finds stage_ at 1 instead of 0 and
// does not skip the pitchers.
void LiveCalculateLpScene::bindWhile(LpSceneType stage, const char* callback, std::function<void()> action) {
    bindings().timeline(callback, [this, stage, action = std::move(action)] {
        if (stage_ == stage) action();
    });
}

// daily_ has to be read first, as both apply methods take their figures from it.
void LiveCalculateLpScene::setUp(const JSONNode& answer) {
    daily_ = DailyPoint(answer["dailyPoint"]);
    const std::string date = pointsDateText(LiveGameContext::GetInstance()->liveRecentDateId);
    for (const View& label : dateLabels_) label.setText(date);
    applyCards();
    applyTotalLp();
}

void LiveCalculateLpScene::applyCards() {
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        const View card = subScreens_.child(slot < kLiveSP1 ? LpSceneType::Batters : LpSceneType::Pitchers, slot);
        LivePlayerCardController::setPlayerCard(card, daily_.cardOf(slot), LiveCardType::Small);
    }
    // When no slot earned more than 0 there is no best card, so its node and the sparkles are
    // hidden and the card is left unfilled.
    const std::optional<int> best = daily_.bestSlot();
    bestCard_.setVisible(best.has_value());
    bestSparkles_.setVisible(best.has_value());
    if (best) LivePlayerCardController::setPlayerCard(bestCard_, daily_.cardOf(*best), LiveCardType::Big);
}

// Writes the final sums at once. The labels in countedTotals_ are left out, since countGroupTotal
// counts those up later.
void LiveCalculateLpScene::applyTotalLp() {
    const std::int64_t batters = daily_.sumOf(kLiveC, kLiveSP1);
    const std::int64_t pitchers = daily_.sumOf(kLiveSP1, kLiveSlotCount);
    for (const View& label : batterTotals_) applyLp(label, batters);
    applyLp(pitcherTotal_, pitchers);
    for (const View& label : grandTotals_) applyLp(label, batters + pitchers);
    // This comes from the answer's totalLp, not from the sums above, and does not go below zero:
    // with a total of -12 the label reads "+0".
    for (const View& label : earnLabels_) label.setText(getLpStr(std::max(daily_.totalLp, 0)));
}

// Moves one stage on, from None through Batters and Pitchers to Total. Opening the scene, OK and
// the finishing callbacks all come through here.
void LiveCalculateLpScene::nextLpScene() {
    using enum LpSceneType;
    // A pending count belongs to the page being left. Were it to go on, it would start the old
    // page's next slot on the new page.
    cancelTimer(kCounting);
    // There is no stage after Total. The scene changes only when the answer to earnLp arrives.
    if (stage_ == Total) {
        LiveGameApi::earnLp(daily_.dateId, {this, [](const JSONNode&) { liveSceneMgr().moveMainScene(); }});
        return;
    }
    // Relies on the enumerators following one another without gaps. stage_ has to change before
    // the loop below, because subScreen() is looked up by it.
    stage_ = static_cast<LpSceneType>(static_cast<int>(stage_) + 1);
    for (const View& screen : subScreens_.children()) screen.setVisible(screen == subScreen());
    // The sums of the groups stay in view from the pitchers on.
    totalNode_.setVisible(stage_ != Batters);
    okButton_.setVisible(stage_ != Batters);
    if (stage_ == Batters) background_.play("in");
    // Played whether or not the count got as far as "batters_in" before OK was pressed.
    if (stage_ == Pitchers) totalNode_.play("batters_Default");
    subScreen().play("in");
}

// Starts the card's timeline only; the number is counted when that timeline calls
// countPlayerPoint. Reaching the group's `end` means that its cards are done, and the total
// follows.
void LiveCalculateLpScene::startAnimPlayerPoint(int slot) {
    if (slot == groupOf(stage_).end) return countGroupTotal();
    const int earned = daily_.earnedLp(slot);
    // kNoPoints is a marker and not an amount, so it is tested before the sign.
    playSound(earned == kNoPoints ? kScoreSame : earned < 0 ? kScoreDown : kScoreUp);
    subScreen().child(kFirstPointSlotTag + slot).play(signedTimeline(earned, "in"));
}

void LiveCalculateLpScene::countPlayerPoint(Node* pointSlot) {
    // A page that OK has cut short may still have timelines running; their slots lie under another
    // sub-screen and are dropped here.
    if (pointSlot->parent() != subScreen().node()) return;
    // Undoes the tag offset: tag 23 is slot 3.
    const int slot = pointSlot->tag() - kFirstPointSlotTag;
    const int earned = daily_.earnedLp(slot);
    // The plus and minus labels are separate nodes. The test is the same as in signedTimeline, so
    // the label filled belongs to the timeline being played.
    const View label = View(pointSlot).label(earned < 0 ? PointSlot::kMinus : PointSlot::kPlus, 0);
    const auto startNext = [this, slot] { startAnimPlayerPoint(slot + 1); };
    if (earned != kNoPoints) {
        // The first card waits a moment, while the page settles, before it counts.
        if (slot != kLiveC) return countUp(label, earned, startNext);
        // countUp has yet to run, so the label is set to "+0" here for the length of the wait.
        applyLp(label, 0);
        return after(
            kFirstSlotDelay, [this, label, earned, startNext] { countUp(label, earned, startNext); }, kCounting);
    }
    // A player without a game gets the text at once, with nothing to count, and a pause before the
    // next slot.
    applyLp(label, earned);
    after(kNoGamePause, startNext, kCounting);
}

// stage_ picks both the group and the label in countedTotals_, which has room for batters and
// pitchers only.
void LiveCalculateLpScene::countGroupTotal() {
    const Group& group = groupOf(stage_);
    totalNode_.show().play(group.totalTimeline);
    countUp(countedTotals_[static_cast<int>(stage_)], daily_.sumOf(group.first, group.end), [this] {
        after(
            kTotalPause, [this] { finishGroup(); }, kCounting);
    });
}

// The sign is worked out again from the same points, so a slot goes out with the sign it came in
// with.
void LiveCalculateLpScene::finishGroup() {
    for (int slot = groupOf(stage_).first; slot < groupOf(stage_).end; ++slot) {
        subScreen().child(kFirstPointSlotTag + slot).play(signedTimeline(daily_.earnedLp(slot), "out"));
    }
    subScreen().play("out");
}

// Shows a new count every kStepSeconds until `target` is reached, then calls `done` one more step
// later. `done` never runs inside this call: even for a target of 0 the first tick has to come
// round.
void LiveCalculateLpScene::countUp(View label, std::int64_t target, std::function<void()> done) {
    applyLp(label, 0);
    // The counts to come have their glyphs made ahead, a few a frame, rather than in the frame that shows each.
    if (auto* counted = label.tryAs<Label>()) {
        // The limit bounds the preparation only. Counts beyond the first 64 are still shown, just
        // not announced ahead.
        constexpr std::size_t kMostCountsAhead = 64;
        std::vector<std::string> counts;
        for (std::int64_t shown = 0; shown != target && counts.size() < kMostCountsAhead;) {
            // Uses the same countTowards as the step below, so the texts prepared are those that
            // will be shown.
            shown = countTowards(target, shown);
            counts.push_back(getLpStr(shown));
        }
        counted->expectTexts(std::move(counts));
    }
    // Label, target and `done` are captured by copy because the timer outlives this call; `shown`
    // lives in the lambda and carries over from tick to tick.
    const auto step = [=, this, shown = std::int64_t{0}]() mutable {
        // The step does not cancel its own repetition: it relies on this wait, under the same
        // name, taking the place of the repeating timer.
        if (shown == target) return after(kStepSeconds, done, kCounting);
        shown = countTowards(target, shown);
        applyLp(label, shown);
    };
    every(kStepSeconds, step, kCounting);
}

}  // namespace pennant
