/*
 * Runs the reward sequence as a chain of callbacks, most of them fired by named points in the
 * layouts' timelines. prepare stores the data and blocks touches; then come the amounts, the top
 * bar's update, the popups, the dropped items and the ladder ratings. A stage with nothing to show
 * calls its successor directly, because no timeline would do it. The banner and its grid serve
 * twice, first for amounts and then for drops. endRewardCallback finally lifts the touch block.
 */
#include "screens/match/result/ResultRewards.h"

#include <algorithm>
#include <cstdlib>

#include "layouts/match/rewards.h"
#include "services/QorUtils.h"
#include "shell/LayoutOwner.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

using QorUtils::MakeComma;

constexpr float kRatingDelay = 0.5f;
constexpr float kRatingStepSeconds = 0.03f;

enum SlotKind { kAp = 1, kBp = 3, kExp = 4 };
namespace Bonus = layouts::gp_bonus_reward_s;

/// Energy and tickets stay as the top bar has them until the dropped items add to them.
void keepGauges(MyTeam& team, const MyTeam& shown) {
    // Copies each listed field from the shown team over the new one; a gauge field missing from
    // these lists would jump to its new value too early.
    const auto keep = [&](auto... field) { ((team.*field = shown.*field), ...); };
    keep(&MyTeam::realTeam, &MyTeam::lastDraftRefreshTime);
    keep(&MyTeam::energy, &MyTeam::maxEnergy, &MyTeam::baseMaxEnergy, &MyTeam::energyExtendTime,
         &MyTeam::energyRefillTime, &MyTeam::energyRefillPeriod, &MyTeam::energyRefillable);
    keep(&MyTeam::ticket, &MyTeam::maxTicketCnt, &MyTeam::baseMaxTicketCnt, &MyTeam::ticketExtendTime,
         &MyTeam::ticketRefillTime, &MyTeam::ticketRefillPeriod, &MyTeam::ticketRefillable);
}

void slideTopBarIn() {
    topBar().aniStart("bar_down");
}

}  // namespace

ResultRewards::ResultRewards(LayoutOwner& screen) : screen_(screen) {
    Bindings& bind = screen.bindings();
    bind.timeline("ccbRewardOnCallback", [this] { showAmounts(); });
    bind.timeline("cbTopBarDownStart", slideTopBarIn);
    bind.timeline("cbItemAddAniStart", [this] { countTopBar(); });
    bind.timeline("cbNextRewardOnCallback", [this] { showPopups(); });
    bind.timeline("ccbiAnimDropItem", [this] { addDroppedPoints(); });
    bind.timeline("ccbiAnimEndBonus", [this] { endRewardCallback(); });
}

void ResultRewards::prepare(View page, std::shared_ptr<const GameResult> result, const JSONNode& answer) {
    page_ = page;
    banner_ = page.member("pCcbiRewardNode");
    grid_ = page.member("pCcbiRewardGrid");
    result_ = std::move(result);
    // A reward in the answer itself takes precedence over the one within the result. Dropped items
    // are read from the result's reward in either case.
    reward_ = answer.has("reward") ? std::make_shared<Reward>(answer["reward"]) : result_->reward;
    myTeam_ = answer["team"].isObject() ? MyTeam(answer["team"]) : topBar().team();
    block_.block();
}

void ResultRewards::showAmounts() {
    // Without a reward an empty one stands in, so the loop needs no null check and the amounts it
    // finds are those of a default Reward.
    const Reward reward = reward_ ? *reward_ : Reward();
    for (const auto& [kind, amount] : {std::pair{kAp, reward.ap}, {kBp, reward.bp}, {kExp, reward.exp}}) {
        if (amount == 0) continue;
        const View slot = screen_.addRow(grid_, "server/ccbi/gameplay_ccb/gp_result_reward_slot.ccbi");
        slot.child(0).select(kind).label(0).setText("+" + MakeComma(amount));
        slot.play("in");
    }
    // With slots to show, the banner's timeline triggers the following steps. Without them it
    // never plays, so the same steps are run here by hand.
    if (grid_.childCount() > 0) return showSlots(kDefaultTimeline);
    banner_.hide();
    slideTopBarIn();
    countTopBar();
    showPopups();
}

void ResultRewards::showSlots(const char* timeline) {
    if (auto* grid = grid_.as<QorGridLayer>()) {
        // As many columns as slots keeps them all in one row.
        grid->setCol(grid_.childCount());
        grid->refresh();
    }
    banner_.show().play(timeline);
}

void ResultRewards::countTopBar() {
    keepGauges(myTeam_, topBar().team());
    // The top bar gets a copy, so addDroppedPoints can go on changing myTeam_ without touching
    // what the bar holds.
    topBar().UpdateAllData(std::make_shared<MyTeam>(myTeam_), true);
}

void ResultRewards::showPopups() {
    if (!reward_) return checkDropItem();
    // The blocker would swallow the touches meant for the popups, which cover the screen meanwhile.
    block_.lift();
    popups_.createReward(*reward_, {this, &ResultRewards::checkDropItem});
}

void ResultRewards::checkDropItem() {
    block_.block();
    // The grid still holds the amounts; left there, they would count as dropped items in the check
    // at the end.
    grid_.removeAllChildren();
    if (result_->reward && result_->reward->rewardItemBundle) {
        for (const RewardItem& item : result_->reward->rewardItemBundle->items) {
            if (!item.dropItem) continue;
            const View cell = screen_.addRow(grid_, "server/ccbi/gameplay_ccb/gp_bonus_reward_s.ccbi");
            for (const View& image : cell.child(Bonus::kDropImages).children()) replaceImage(image, item.imgPath);
            cell.play(kDefaultTimeline);
        }
    }
    grid_.childCount() > 0 ? showSlots("bonus") : endRewardCallback();
}

// Relies on result_->reward being there: checkDropItem starts the "bonus" timeline only after
// finding a dropped item in it. With energy at 12 and 5 dropped, the bar goes to 17; a gauge that
// gains nothing isn't animated.
void ResultRewards::addDroppedPoints() {
    const auto add = [](int& gauge, int points, TopSceneType type) {
        if (points <= 0) return;
        gauge += points;
        topBar().aniStart(type, false);
    };
    add(myTeam_.energy, result_->reward->energy, TopSceneType::Energy);
    add(myTeam_.ticket, result_->reward->ticket, TopSceneType::Ticket);
    topBar().UpdateAllData(std::make_shared<MyTeam>(myTeam_), true);
}

void ResultRewards::endRewardCallback() {
    banner_.hide();
    if (result_->gameType == "LADDER") {
        applyLadderRating(page_.member("pCcbiHomeLadderRatingNode"), result_->home);
        applyLadderRating(page_.member("pCcbiAwayLadderRatingNode"), result_->away);
    }
    block_.lift();
    TutorialController::checkTutorial(kTutorialGameResult);
}

// Counts the rating from club.point, its value before the change, to the new one in steps of one.
// A club without a positive rating gets no display, and a change of 0 shows the "down" layout
// without counting.
void ResultRewards::applyLadderRating(View place, const GameSide& club) {
    if (club.point <= 0) return;
    const View rating = screen_.loadInto(place, "server/ccbi/ui_league_result/GameResult_rating.ccbi").setTag(0);
    const View figure = rating.label(0).setText(MakeComma(club.point));
    const bool rose = club.pointDelta > 0;
    const View change = screen_.loadInto(rating, rose ? "server/ccbi/ui_league_result/GameResult_rating_up.ccbi"
                                                      : "server/ccbi/ui_league_result/GameResult_rating_down.ccbi");
    // Only a rise needs its sign added; a negative number brings its own.
    change.label(0).setText((rose ? "+" : "") + MakeComma(club.pointDelta));
    change.play("in");

    if (club.pointDelta == 0) return;
    // The count lives behind a shared pointer so that every call of the step, even through a copy,
    // continues from the same number.
    const auto step = [figure, rose, shown = std::make_shared<std::int64_t>(club.point)] {
        figure.setText(MakeComma(*shown += rose ? 1 : -1));
    };
    // A fall stops at zero. At 1200 points a change of -15 gives 15 steps down to 1185; at 10
    // points a change of -25 is cut to -10 and gives 10 steps.
    screen_.repeat(std::abs(std::max(club.pointDelta, -club.point)), kRatingDelay, kRatingStepSeconds, step);
}

}  // namespace pennant
