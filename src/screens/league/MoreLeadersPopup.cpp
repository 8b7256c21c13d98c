/*
 * Shows one ranking, with its leader in a large block and the others as rows below. The
 * constructor copies the category out of the given ranks, and setUp walks the copy in ascending
 * rank. Leader and rows share showEntry for figure, club and own-player mark.
 */
#include "screens/league/MoreLeadersPopup.h"

#include "layouts/league/leaders.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/league/LeagueCards.h"
#include "shell/Presenters.h"

namespace pennant {
namespace {

constexpr const char* kRowLayout = "server/ccbi/record/ui_league_record_slot_02.ccbi";

/// Of the leader's block and of a row alike; only a row has the last three.
namespace Row = layouts::ui_league_record_slot_02;

void showEntry(View node, const RankType& entry) {
    node.label(Row::kFigure).setText(entry.statStr);
    showClubName(node.child(Row::kClub), entry.teamCode, entry.teamName, entry.myPlayer);
    node.child(Row::kOwnPlayerMark).setVisible(entry.myPlayer);
}

}  // namespace

MoreLeadersPopup::MoreLeadersPopup(const TopRanks& ranks, LeaderType type, int category)
    : Popup("server/ccbi/record/ui_league_record_pop_02.ccbi"), type_(type), category_(category) {
    // A category outside the list leaves the ranking empty, so the popup opens with neither leader
    // nor rows.
    if (category >= 0 && category < std::ssize(ranks.of(type))) ranking_ = ranks.of(type)[category];
}

void MoreLeadersPopup::declareBindings(Bindings& bind) {
    bind.member("ccbiPopupFrame", frame_);
    bind.member("ccbiTopRanksType", caption_);
    bind.member("ccbiMoreTopRanksFirstPlayer", firstPlayer_);
    bind.member("pCcbiPlayerCard", card_);
    bind.member("ccbiMoreTopRanksGrid", grid_);
}

void MoreLeadersPopup::setUp() {
    showLeaderCaption(caption_, type_, category_);
    firstPlayer_.setVisible(ranking_.leader() != nullptr);
    for (const auto& [rank, entry] : ranking_.byRank) {
        // Compares addresses, since leader() points into this same map. The loop therefore has to
        // bind by reference; a copied entry would never match, and the leader would appear as a
        // row too.
        if (&entry == ranking_.leader()) {
            showLeader(entry);
            continue;
        }
        const View row = addRow(grid_, kRowLayout);
        showEntry(row, entry);
        row.label(Row::kRank).setNumber(rank);
        row.label(Row::kName).setText(entry.player ? entry.player->name : "");
        // The count is taken after the row was added, so neighbouring rows alternate between the
        // cases 1 and 0.
        row.child(Row::kStripe).select(grid_.childCount() % 2);
    }
    refreshList(grid_);
}

void MoreLeadersPopup::showLeader(const RankType& leader) {
    showEntry(firstPlayer_, leader);
    // Figure and club name are already written here, so only the card is left empty.
    if (!leader.teamPlayer) return PlayerCardController::setEmptyCard(card_, CardType::Large);
    dressCard(card_, *leader.teamPlayer,
              {.type = CardType::Large,
               .clubCode = leader.teamCode,
               .stars = PlayerController::getFranchiseStar(leader.teamPlayer->playerId, true)});
}

bool MoreLeadersPopup::onTouchBegan(const Touch& touch) {
    // With no frame bound, touches do not close the popup.
    if (frame_ && !frame_.node()->containsWorldPoint(touch.location)) closePopup();
    return true;
}

}  // namespace pennant
