/*
 * Shows one day's games as a grid of slots and lets the player step from day to day. Two members
 * hold the state: schedule_ keeps the days received and dateId_ says which one is shown, and
 * applySchedule redraws the label, switch and grid from them. stepTo changes dateId_ and then
 * either redraws from a day already held or sends a request, whose answer reaches processSchedule.
 * The free functions above the class methods turn one match into one slot.
 */
#include "screens/live/schedule/LiveScheduleScene.h"

#include <fmt/format.h>

#include "api/LiveGameApi.h"
#include "layouts/live/league.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/lists/SlotChain.h"
#include "screens/live/schedule/LiveScheduleController.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

using namespace LiveScheduleController;

enum DayCase { kGames = 1, kNoGames = 2 };
namespace Slot = layouts::Schedule_slot_1;
enum ScoreCase { kScore = 1, kNoScore = 2 };

constexpr const char* kSlot = "server/ccbi/Live/Schedule/Schedule_slot_1.ccbi";
constexpr int kRevealedSlots = 4;
constexpr TextId kWinner = liveText(4, 5);
constexpr TextId kLoser = liveText(4, 6);

void applyScheduleSlotTeamInfo(View view, const std::string& status, const ScheduleTeam& side,
                               const ScheduleTeam& other) {
    view.label(Slot::kPitcher).setText(getStarterName(status, side));
    // A starter still to be decided has no record to show, so the label is left as the layout has
    // it.
    if (!isTBD(getFilterName(side.name))) {
        // The word for winner or loser is put in front only once the game is final; before that a
        // record of 5 and 3 reads "(5-3)".
        const std::string result = isFinal(status) ? text(side.score > other.score ? kWinner : kLoser) : "";
        view.label(Slot::kRecord).setText(fmt::format("{}({}-{})", result, side.pitWin, side.pitLose));
    }
    TeamController::setTeamCodeSprite(view.child(Slot::kLogo), side.teamCode, TeamLogoType::S);
    LivePlayerCardController::setSimplePlayerImage(view.child(Slot::kPhoto), side.imgPath);
}

void applyScheduleSlotInfo(View slot, const ScheduleMatch& game, int number) {
    // A match may lack a side. An empty team stands in for it, so both halves of the slot can be
    // filled, each with the other side's score to compare with.
    const ScheduleTeam away = game.away.value_or(ScheduleTeam());
    const ScheduleTeam home = game.home.value_or(ScheduleTeam());
    applyScheduleSlotTeamInfo(slot.child(Slot::kAway), game.status, away, home);
    applyScheduleSlotTeamInfo(slot.child(Slot::kHome), game.status, home, away);
    const View score = slot.child(Slot::kScoreSwitch).select(isFinal(game.status) ? kScore : kNoScore);
    if (isFinal(game.status)) score.label(0).setText(fmt::format("{} - {}", away.score, home.score));
    slot.label(Slot::kStatus)
        .setText(isTime(game.status) ? getLocalStartTime(game.gameStarTime) + " ET" : getGameStatus(game.status));
    slot.child(Slot::kStripe).select(number % 2);
}

}  // namespace

void LiveScheduleScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiDateLabel", dateLabel_);
    bind.member("pCcbiScheduleGrid", grid_);
    bind.member("pCcbiScheduleSwitch", switch_);
    bind.button("onClickedLeft", [this] { stepTo(SimpleDate::getPrevDateId(dateId_)); });
    bind.button("onClickedRight", [this] { stepTo(SimpleDate::getNextDateId(dateId_)); });
    bind.timeline("ccbChildAniStart", [this] { revealSlots(grid_, kRevealedSlots); });
    bind.timeline("ccbNextSlotAni", showNextSlot);
}

void LiveScheduleScene::setUp(const JSONNode& answer) {
    checkEvent("reachedSchedule");
    schedule_.setLiveSchedule(answer);
    if (schedule_.days.empty()) return;
    dateId_ = schedule_.days.begin()->first;
    applySchedule();
}

void LiveScheduleScene::stepTo(int dateId) {
    if (dateId == 0) return;
    // Set before the request goes out, because processSchedule draws whatever day dateId_ names
    // and not a day taken from the answer.
    dateId_ = dateId;
    if (schedule_.days.contains(dateId)) return applySchedule();
    LiveGameApi::getSchedule(dateId, {this, &LiveScheduleScene::processSchedule});
}

void LiveScheduleScene::processSchedule(const JSONNode& answer) {
    schedule_.setLiveSchedule(answer);
    applySchedule();
    updateRosterStatus(answer);
}

void LiveScheduleScene::applySchedule() {
    dateLabel_.setText(SimpleDate::getDateFormatStr(dateId_, SimpleDateType::MonthDayWeek));
    grid_.removeAllChildren();
    const auto day = schedule_.days.find(dateId_);
    // If the answer did not bring the day asked for, the date is shown over an empty grid.
    if (day == schedule_.days.end()) return;
    // A reference, so the sort reorders the kept day itself and not a copy.
    std::vector<ScheduleMatch>& games = day->second;
    sortByStartTime(games);
    switch_.select(games.empty() ? kNoGames : kGames);
    for (int number = 1; const ScheduleMatch& game : games) applyScheduleSlotInfo(addRow(grid_, kSlot), game, number++);
    refreshList(grid_);
}

}  // namespace pennant
