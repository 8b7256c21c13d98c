/*
 * Shows one of two batting orders as a list of rows, swaps two batters by successive taps, and
 * saves both orders on leaving. setUp() must fill roster_ first, since shownOrder() hands out a
 * reference into it and a swap edits it there directly. applyBattingOrderList() builds the rows,
 * applyBattingOrder() fills them, and a swap only refills. Touches stay blocked from onOpened()
 * until slideIn(), and again while a swap animates.
 */
#include "screens/roster/BattingOrderScene.h"

#include "api/GameApi.h"
#include "layouts/roster/components.h"
#include "layouts/roster/lists.h"
#include "player/RosterController.h"
#include "screens/roster/PlayerRow.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"

namespace pennant {

using namespace CommonRosterController;

namespace {

constexpr int kHelpTopic = 5;
constexpr TextId kSecondOrderLocked{101};
constexpr const char* kRowLayout = "server/ccbi/ui_batting_order/ui_batting_order_list_btn_03.ccbi";

namespace Row = layouts::PlayerRow;
namespace OrderRow = layouts::ui_batting_order_list_btn_03;
enum FigureTag { kAverage, kContact, kPower, kHomeRuns, kRunsBattedIn };

bool tutorialShowsOtherOrder() {
    return TutorialController::getTutorialStep(kTutorialDualRoster) == kDualRosterOtherOrderStep;
}

void fillBatter(View row, const TeamPlayer& batter, const TeamRoster& roster, bool withDh) {
    const int slot = getRosterPlayerIndex(roster.rosterIds, batter.playerId);
    // With a designated hitter, a slot past kSlotDh is labelled as kSlotDh itself; without one,
    // the slot keeps its own label.
    fillPlayerIdentity(row, batter, getFixedPosition(withDh && slot > kSlotDh ? kSlotDh : slot, {}),
                       batter.battingHand);

    const PlayerRecords records = roster.leagueRecordsOf(batter.playerId);
    const View figures = row.child(Row::kFigures);
    figures.label(kAverage).setText(records.batAvgStr);
    figures.label(kContact).setNumber(batter.abilities[Ability::Con]);
    figures.label(kPower).setNumber(batter.abilities[Ability::Pow]);
    figures.label(kHomeRuns).setNumber(records.batHr);
    figures.label(kRunsBattedIn).setNumber(records.batRbi);
}

}  // namespace

void BattingOrderScene::declareBindings(Bindings& bind) {
    bind.member("ccbiBattingOrderList", grid_);
    bind.member("pCcbiOrderSwitch", orderMark_);
    bind.member("pCcbiLockedNode", lock_);
    bind.member("pCcbiEmptyNode", empty_);
    bind.button("onClickedDhOrderType", &BattingOrderScene::onClickedDhOrderType);
    bind.button("onClickedBattingOrder", &BattingOrderScene::onClickedBattingOrder);
    bind.timeline("ccbStartAniCallback", &BattingOrderScene::slideIn);
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
}

void BattingOrderScene::setUp(const JSONNode& answer) {
    roster_ = TeamRoster(answer);
    resultRoster_ = answer["roster"].write();
    addHelpButton(kHelpTopic);
    armSave();
    // The comparison works as an exclusive or: normally the order in use opens, but at the
    // tutorial step the other one does. With useDh true and the step reached, true != true is
    // false, so kNoDhOrder is shown.
    applyBattingOrderList(roster_.useDh != tutorialShowsOtherOrder() ? kDhOrder : kNoDhOrder);
    lock_.select(roster_.useDh ? kNoDhOrder : kDhOrder);
    lock_.setVisible(!roster_.dualOrderOpen);
}

void BattingOrderScene::onOpened() {
    block_.block();
    grid_.hide();
    playOpening();
}

void BattingOrderScene::applyBattingOrderList(OrderType type) {
    // type_ comes first because shownOrder() picks its list by it. A half-made swap is dropped, as
    // firstRow_ would point into the old list.
    type_ = type;
    firstRow_.reset();
    orderMark_.select(type);
    grid_.removeAllChildren();
    for (int place = 0; place < std::ssize(shownOrder()); ++place) {
        const View row = addRow(grid_, kRowLayout).setTag(place);
        row.child(Row::kButton).button().setTag(place);
        row.label(OrderRow::kPlace).setNumber(place + 1);
        stripePlayerRow(row, place);
    }
    refreshList(grid_);
    applyBattingOrder();
    empty_.setVisible(shownOrder().empty());
}

void BattingOrderScene::applyBattingOrder() {
    for (int place = 0; const int entry : shownOrder()) {
        // An entry without a batter still gets a blank TeamPlayer, so each row keeps matching its
        // place and old figures are overwritten.
        const auto batter = roster_.batter(entry);
        fillBatter(grid_.child(place++), batter ? *batter : TeamPlayer(), roster_, type_ == kDhOrder);
    }
}

void BattingOrderScene::slideIn() {
    block_.lift();
    reveal_.start(grid_.show(), {this, [this] {
                                     if (!tutorialShowsOtherOrder()) return;
                                     if (roster_.useDh) TutorialController::markNextStep(kTutorialDualRoster);
                                     TutorialController::checkTutorial(kTutorialDualRoster);
                                 }});
}

void BattingOrderScene::onClickedDhOrderType(Node* sender) {
    const OrderType wanted = sender->tag() == kDhOrder ? kDhOrder : kNoDhOrder;
    if (!roster_.dualOrderOpen) {
        showMessage(text(kSecondOrderLocked));
    } else if (wanted != type_) {
        applyBattingOrderList(wanted);
        slideIn();
    }
}

void BattingOrderScene::onClickedBattingOrder(Node* sender) {
    const int tapped = sender->tag();
    if (!firstRow_) {
        firstRow_ = tapped;
        grid_.child(tapped).play("select");
        return;
    }
    // The exchange forgets the first row whatever follows, so the next tap starts a new pair;
    // tapping the same row twice just deselects it.
    const int first = *std::exchange(firstRow_, std::nullopt);
    if (first == tapped) {
        grid_.child(tapped).play(kDefaultTimeline);
        return;
    }
    // Only the second row's animation carries the callback, so the swap happens once. Touches stay
    // blocked until then, so no further tap can start another pair.
    block_.block();
    grid_.child(first).play("sub");
    grid_.child(tapped).play("sub", {this, [this, first, tapped] { applyChangeBattingOrder(first, tapped); }});
}

void BattingOrderScene::applyChangeBattingOrder(int first, int second) {
    for (const int place : {first, second}) grid_.child(place).play(kDefaultTimeline);
    // The rows stay put and the entries trade places: with {4, 7, 2}, places 0 and 2 give {2, 7,
    // 4}. The refill then shows it.
    std::swap(shownOrder()[first], shownOrder()[second]);
    applyBattingOrder();
    block_.lift();
}

void BattingOrderScene::armSave() {
    saveBeforeLeaving({this, &BattingOrderScene::requestResultBattingOrder});
}

// The screen is still here when the save or the move after it fails, so each leaves the next attempt armed.
void BattingOrderScene::requestResultBattingOrder() {
    armSave();
    // Both orders go out, not just the one shown, together with the roster text that setUp() kept.
    GameApi::modifyRoster(resultRoster_, getResultOrder(roster_.dhOrder, roster_),
                          getResultOrder(roster_.noDhOrder, roster_), {this, &BattingOrderScene::processSaved});
}

void BattingOrderScene::processSaved(const JSONNode& /*answer*/) {
    leaveAfterSave();
    armSave();
}

}  // namespace pennant
