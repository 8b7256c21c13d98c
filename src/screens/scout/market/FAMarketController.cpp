/*
 * The last answer is kept here as market and roster, and grid rows and cards are drawn from them.
 * Since read replaces both, the lists have to be drawn again after it. Each auction row carries
 * its market id as tag, and by that id a tap, the answer to a bid and a removal find their way
 * back to the row and its entry.
 */
#include "screens/scout/market/FAMarketController.h"

#include "layouts/scout/market.h"
#include "model/Skill.h"
#include "platform/PlayGames.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/profile/RegistFranchisePlayerPopup.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

using PlayerController::removeFranchisePlusStat;
using QorUtils::MakeComma;

/// Children of an auction entry.
namespace Entry = layouts::rec_player;
namespace Market = layouts::FAMarketScene;

constexpr TextId kPlayerSigned{53};
constexpr TextId kBidReturned{54};

constexpr float kCandidateScale = 0.8f;

// Redraws only what depends on the bid, so it serves a new row as well as one whose bid has just
// been accepted.
void showBidState(View cell, const FAPlayer& entry) {
    const std::string state = entry.buttonState();
    cell.child(Entry::kApCaptionSwitch).select(state);
    // Set after select because a new state brings up another case with its own button. The scene
    // reads the market id from that button's tag when it is tapped.
    cell.child(Entry::kButtonSwitch).select(state).find(0).setTag(entry.faMarketId);
    cell.label(Entry::kBidders).setText(MakeComma(entry.bidCnt)).setVisible(entry.showsBidders());
    cell.child(Entry::kBiddersCaption).setVisible(entry.showsBidders());
    // Without an amount the label keeps the text it had.
    if (const auto ap = entry.apText()) cell.label(Entry::kAp).setText(*ap);
}

void clearGrid(View grid) {
    if (auto* cells = grid.as<QorGridLayer>()) cells->clear();
}

}  // namespace

// Pointers and references to entries of the old lists are no longer valid after this.
void FAMarketController::read(const JSONNode& answer) {
    market = FAList(answer);
    roster = TeamRoster(answer["teamRoster"]);
}

void FAMarketController::applyRecruitList(View grid, bool reveal) {
    // A reveal from an earlier fill may still be running, and it works on the cells that the next
    // line clears.
    reveal_.cancel();
    clearGrid(grid);
    for (const FAPlayer& entry : market.getFaList())
        setRecruitInfo(owner_.addRow(grid, "server/ccbi/fa_market/rec_player.ccbi").setTag(entry.faMarketId), entry);
    refreshList(grid);
    if (!reveal) return;
    // The rows come up one at a time as the scene calls nextSlotOnAni from a callback in the
    // layout's timeline.
    reveal_.start(grid, {this, [grid] {
                             for (const View& cell : grid.children())
                                 PlayerCardController::animBackEffect(cell.child(Entry::kCard));
                         }});
}

void FAMarketController::setRecruitInfo(View cell, const FAPlayer& entry) {
    // The franchise bonus is taken off the player's stats while his stars are still passed on for
    // display. An entry without a player gets an empty card that has no tap handler, but its bid
    // state is drawn all the same.
    if (entry.teamPlayer) {
        dressCard(cell.child(Entry::kCard), removeFranchisePlusStat(*entry.teamPlayer),
                  {.type = CardType::Large,
                   .teamSpirit = false,
                   .stars = PlayerController::getFranchiseStar(entry.teamPlayer->playerId, true),
                   .tag = entry.faMarketId,
                   .onTap = {this, &FAMarketController::showPlayerProfile}});
    } else {
        PlayerCardController::setEmptyCard(cell.child(Entry::kCard), CardType::Large);
    }
    showBidState(cell, entry);
}

void FAMarketController::showPlayerProfile(Node* cardButton) {
    // Looked up at the moment of the tap, since the entry may have left the list after its card
    // was drawn. The popup gets a copy of the player and so doesn't depend on the market staying
    // as it is.
    const FAPlayer* entry = market.find(cardButton->tag());
    if (!entry || !entry->teamPlayer) return;
    openPopup<PlayerProfilePopup>(std::make_shared<TeamPlayer>(removeFranchisePlusStat(*entry->teamPlayer)),
                                  PROFILE_FA_MARKET, userClubCode());
}

void FAMarketController::applyBiddingPlayer(View grid, const JSONNode& answer) {
    // An answer for an entry that is no longer among the auctions changes nothing on the screen.
    if (const FAPlayer* entry = market.applyBid(answer["auctionBid"]))
        showBidState(grid.find(entry->faMarketId), *entry);
}

void FAMarketController::removeRecruitPlayer(View grid, int marketId) {
    // A reload under the open message may have replaced the results with the next round.
    if (!market.removeResult(marketId)) return;
    grid.find(marketId).remove();
    refreshList(grid);
}

void FAMarketController::applyPlayerList(View grid, const Callback<void(Node*)>& onTap) {
    clearGrid(grid);
    for (const TeamPlayer& player : registerCandidates(roster)) {
        const View card = owner_.addRow(grid, kLargeCardLayout).setScale(kCandidateScale);
        // The tag here is the player id, not a market id, because these cards pick a player to put
        // up for sale.
        dressCard(card, player, {.type = CardType::Large, .teamSpirit = false, .tag = player.playerId, .onTap = onTap});
        PlayerCardController::setCondition(card, player.condition);
    }
    refreshList(grid);
}

void FAMarketController::applyRegisterPlayerCard(View card, const std::optional<TeamPlayer>& player) {
    if (!player) return PlayerCardController::setEmptyCard(card, CardType::Large);
    dressCard(card, removeFranchisePlusStat(*player), {.type = CardType::Large, .teamSpirit = false, .stars = 0});
}

void FAMarketController::applyRegisterPlayerSkill(View skills, const TeamPlayer& player) {
    // An unusable slot shows the empty image even if the player has a skill in it. A usable slot
    // without a skill shows the same image but stays enabled. Touches are switched off last, so
    // neither button reacts to a tap.
    const auto show = [](View button, const Skill* skill, bool usable) {
        SkillComponent::applySkillImg(button, skill && usable ? skill->imgPath : SkillComponent::kEmptySkillImage);
        button.setEnabled(usable).setTouchEnabled(false);
    };
    show(skills.child(Market::kFirstSkill), player.skill1.get(), true);
    show(skills.child(Market::kSecondSkill), player.skill2.get(), player.playerType == "P");
}

void FAMarketController::showScoutReturnConfirmPopup(int marketId, const std::optional<TeamPlayer>& signedPlayer,
                                                     int ap, const Callback<>& onClosed) {
    // Name and outcome are read from the entry, so it must still be in the market at this point;
    // the caller takes it out only in onClosed.
    const FAPlayer* entry = market.find(marketId);
    if (!entry || !entry->teamPlayer) return;
    const std::string& name = PlayerController::fullNameOf(*entry->teamPlayer);
    if (entry->result != FAPlayer::Result::Won) {
        showMessage(text(kBidReturned, name, MakeComma(ap)), onClosed);
        return;
    }

    // Raises the local count so that the squad size is right without a new list, but never past
    // the limit: 29 of 30 becomes 30, and 30 of 30 stays.
    if (roster.playerCount < roster.playerRegister.rosterLimit) ++roster.playerCount;
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::FreeAgentScout);
    // The franchise popup takes the place of the message, and closing either one runs the same
    // onClosed.
    if (signedPlayer &&
        PlayerController::checkScoutFranchisePlayerStar(signedPlayer->playerId, signedPlayer->playerType) > 0) {
        openPopup<RegistFranchisePlayerPopup>(*signedPlayer)->setCloseCallback(onClosed);
    } else {
        showMessage(text(kPlayerSigned, name), onClosed);
    }
}

}  // namespace pennant
