/*
 * Runs the step in which each player whose contract is up is either signed again or released.
 * setUp reads the server's answer into renewals_, lays out one card per player and selects the
 * first. A selected card drives the profile panel and decides which buttons are offered. Signing
 * and releasing both end in removeSelectedPlayer, which keeps the grid, renewals_, the selection
 * and the counter in step. selectedId_ ties these together: cards, toggles and list entries are
 * all looked up by playerId.
 */
#include "screens/offseason/PlayerRenewalScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/offseason/steps.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/offseason/PlayerContractPopup.h"
#include "screens/profile/PlayerProfileController.h"
#include "screens/profile/ProfileDetailPage.h"
#include "screens/profile/SubButtons.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

constexpr const char* kCardLayout = "server/ccbi/off_season/player_re_card_04.ccbi";
constexpr TextId kAskLeaveUndecided{81};
constexpr TextId kAskRelease{83};
constexpr TextId kPlayersLeft{824};
/// The button that opens a group of records lies over the detail page's list and is touched before it.
constexpr int kExtendButtonPriority = -132;

namespace Cell = layouts::player_re_card_04;
// These numbers go straight to contractSwitch_.select(), so they have to agree with the pages of
// the layout.
enum ListState { kPlayersWait = 1, kAllDecided, kNobodyDue };
enum ProfileView { kProfile = 1, kDetail };

}  // namespace

void PlayerRenewalScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiRenewalPlayerScroll", scroll_);
    bind.member("pCcbiRenewalPlayerGrid", grid_);
    bind.member("pCcbiContractCntLabel", countLabel_);
    bind.member("pCcbiPlayerContractSwitch", contractSwitch_);
    bind.member("pCcbiDetailSubBtnGrid", subButtons_);
    bind.member("pCcbiRenewalProfileSwitch", profileSwitch_);
    bind.member("pCcbiPlayerProfileNode", profile_);
    bind.member("pCcbiStatProgressNode", abilities_);
    bind.member("pCcbiSkillBoxBtn1", skillBoxes_[0]);
    bind.member("pCcbiSkillBoxBtn2", skillBoxes_[1]);
    bind.member("ccbiDetailSubstitutionSwitch", pages_);
    // The toggle carries the playerId as its tag, set in addCard, so the click needs no search for
    // its card.
    bind.button("onClickedPlayerCard", [this](Node* toggle) { select(toggle->tag()); });
    bind.button("onClickedDetail", [this] { showDetail(!showsDetail_); });
    bind.button("onClickedContract", &PlayerRenewalScene::onClickedContract);
    bind.button("onClickedRelease", &PlayerRenewalScene::onClickedRelease);
    // The first argument tells proceed whether the list is empty, that is, whether everybody has
    // been decided.
    bind.button("onClickedOkBtn", [this] { proceed(renewals_.players.empty(), kAskLeaveUndecided); });
    // The skill boxes are only for show here.
    bind.button("onClickedPlayerSkill", [] {});
}

// total_ has to be set before applyCount, which reads it. The selection comes last because it
// marks cards that must already be in the grid. With an empty list nobody is selected, which also
// keeps front() off an empty vector. The scroll bar stays hidden until onShown.
void PlayerRenewalScene::setUp(const JSONNode& answer) {
    renewals_ = RenewalPlayerInfo(answer);
    total_ = renewals_.players.size();
    applyCount();
    for (const RenewalPlayer& player : renewals_.players) addCard(player);
    refreshList(grid_);
    if (auto* list = scroll_.as<QorClippingScrollNode>()) list->setScrollBarVisible(false);
    if (total_ > 0) select(renewals_.players.front().playerId);
}

void PlayerRenewalScene::onShown() {
    if (auto* list = scroll_.as<QorClippingScrollNode>()) {
        list->setScrollBarVisible(true);
        list->resetScrollBar();
    }
    // The card effects start here and not in addCard, so they begin once the scene is shown.
    for (const View& cell : grid_.children()) {
        PlayerCardController::animBackEffect(cell.child(Cell::kCard));
        PlayerCardController::animFranchise(cell.child(Cell::kCard));
    }
}

// The playerId is tagged twice: on the cell, where select and removeSelectedPlayer look for it,
// and on the toggle, which is what the click handler receives.
void PlayerRenewalScene::addCard(const RenewalPlayer& player) {
    const View cell = addRow(grid_, kCardLayout).setTag(player.playerId);
    PlayerCardController::setPlayerCard(cell.child(Cell::kCard), player.teamPlayer, CardType::Small, userClubCode());
    PlayerCardController::clearTeamSpirit(cell.child(Cell::kCard));
    cell.child(Cell::kToggle).button().setTag(player.playerId);
    cell.child(Cell::kAceMark).setVisible(player.isAce);
}

void PlayerRenewalScene::applyCount() {
    const std::size_t left = renewals_.players.size();
    countLabel_.setText(fmt::format("{}: {}/{}", text(kPlayersLeft), left, total_));
    // total_ is tested first, because with nobody due left is 0 as well and would read as all
    // decided. With 5 due and 3 left the label ends in 3/5 and the switch shows kPlayersWait; at
    // 0/5 it shows kAllDecided.
    contractSwitch_.select(total_ == 0 ? kNobodyDue : left == 0 ? kAllDecided : kPlayersWait);
}

// Makes the cards behave like a radio group. An id that is not on the list, such as the -1 that
// remove returns for an emptied list, leaves the profile panel as it was.
void PlayerRenewalScene::select(int playerId) {
    selectedId_ = playerId;
    for (const View& cell : grid_.children()) {
        const bool isSelected = cell.tag() == playerId;
        if (auto* toggle = cell.child(Cell::kToggle).as<QorExtToggleButton>()) toggle->setOn(isSelected);
        // The chosen card takes no touch, so a second tap cannot switch its toggle off and leave
        // no card marked.
        cell.child(Cell::kToggle).setTouchEnabled(!isSelected);
    }
    if (const RenewalPlayer* player = renewals_.find(playerId)) applyPlayerInfo(*player);
}

void PlayerRenewalScene::applyPlayerInfo(const RenewalPlayer& renewal) {
    const TeamPlayer& player = renewal.teamPlayer;
    PlayerProfileController::showPlayer(profile_, player, PROFILE_RENEWAL, userClubCode());
    PlayerProfileController::setFailContract(profile_, false);
    // back() needs a non-empty history, and the last entry is the one shown.
    if (!player.growHistories.empty()) PlayerProfileController::setGrowth(profile_, player.growHistories.back().kind);
    PlayerController::applyPlayerDefaultStats(abilities_, player);
    PlayerProfileController::applySkill(skillBoxes_[0], skillBoxes_[1], player);
    // Comes after applySkill so that the boxes end up without touch whatever that call did to
    // them.
    for (const View& box : skillBoxes_) box.setTouchEnabled(false);
    // The records are passed as pointers into renewals_, a member, so they stay valid as long as
    // the scene does.
    showProfileDetail(*this, pages_, player,
                      {.leagueStats = &renewals_.leagueStats,
                       .ladderStats = &renewals_.ladderStats,
                       .ignoreContract = true,
                       .extendButtonPriority = kExtendButtonPriority});

    // The buttons are set anew for each player: an ace gets Detail and Contract, the others
    // Release as well.
    std::vector buttons{SubButton::Detail, SubButton::Contract};
    if (!renewal.isAce) buttons.push_back(SubButton::Release);
    setSubButtons(*this, subButtons_, buttons);
    // A newly selected player starts on the profile, even if the detail page was open for the one
    // before.
    showDetail(false);
    root().play(kDefaultTimeline);
}

void PlayerRenewalScene::showDetail(bool shown) {
    showsDetail_ = shown;
    profileSwitch_.select(shown ? kDetail : kProfile);
}

void PlayerRenewalScene::onClickedContract() {
    // The lookup fails when nobody is selected, and then no popup opens. The list changes only
    // when the popup reports the signing.
    if (const RenewalPlayer* player = renewals_.find(selectedId_)) {
        openPopup<PlayerContractPopup>(*player, PlayerContractPopup::Type::OffSeason,
                                       PlayerContractPopup::Signed(this, &PlayerRenewalScene::removeSelectedPlayer));
    }
}

void PlayerRenewalScene::onClickedRelease() {
    const RenewalPlayer* player = renewals_.find(selectedId_);
    // Repeats the rule behind the missing Release button, so an ace is not released even if the
    // click arrives.
    if (!player || player->isAce) return;
    // The request is sent only from this callback, after the question has been answered.
    const auto release = [this] {
        GameApi::playerRelease(selectedId_,
                               {this, &PlayerRenewalScene::processRelease, &PlayerRenewalScene::processReleaseError});
    };
    askYesNo(text(kAskRelease, nameInQuestions(*player)), {this, release});
}

void PlayerRenewalScene::processRelease(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    removeSelectedPlayer();
}

// Returns true only for the one code it deals with itself. That code takes the player off the list
// just as a successful release does, but there is no answer to update the top bar from.
bool PlayerRenewalScene::processReleaseError(const std::string& code, const JSONNode&) {
    if (code != "FIRST_PLAYER_RELEASE") return false;
    removeSelectedPlayer();
    return true;
}

// The card has to go first, while selectedId_ still names the leaving player, because select
// overwrites it with the id that remove returns. applyCount and the closing animation then see the
// shortened list.
void PlayerRenewalScene::removeSelectedPlayer() {
    grid_.find(selectedId_).remove();
    refreshList(grid_);
    select(renewals_.remove(selectedId_));
    applyCount();
    if (renewals_.players.empty()) root().play("finish");
}

}  // namespace pennant
