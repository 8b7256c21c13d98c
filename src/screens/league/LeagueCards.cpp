#include "screens/league/LeagueCards.h"

#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/profile/PlayerProfilePopup.h"

namespace pennant {

void showStartingPitcher(View card, const AwayHomeInfo& side, bool isOwnClub) {
    if (!side.pitcher) return PlayerCardController::setEmptyCard(card);
    const auto openProfile = [pitcher = side.pitcher, code = side.team.teamCode, isOwnClub](Node*) {
        openPopup<PlayerProfilePopup>(pitcher, isOwnClub ? PROFILE_LEAGUE_MY_TEAM : PROFILE_LEAGUE_OTHER_TEAM, code);
    };
    dressCard(card, *side.pitcher,
              {.clubCode = side.team.teamCode,
               .teamSpirit = isOwnClub,
               .feeling = side.pitcher->showFeeling,
               .stars = side.pitcher->fchiseBuff,
               .tag = side.team.teamId,
               .onTap = {card.node(), openProfile}});
    if (isOwnClub) PlayerCardController::setCondition(card, side.pitcher->condition);
}

void showLeaderCard(View card, const RankType& leader, Callback<void(Node*)> onTap) {
    if (!leader.teamPlayer) return PlayerCardController::setEmptyCard(card);
    const int playerId = leader.teamPlayer->playerId;
    dressCard(card, *leader.teamPlayer,
              {.clubCode = leader.teamCode,
               .teamSpirit = false,
               .stars = PlayerController::getFranchiseStar(playerId, true),
               .tag = playerId,
               .onTap = std::move(onTap)});
}

void showLeaderCaption(View caption, LeaderType type, int category) {
    for (const LeaderType each : {LeaderType::Pitching, LeaderType::Batting}) {
        caption.child(each).setVisible(each == type).select(category);
    }
}

void showTopRankPlayerProfile(const TopRanks& ranks, LeaderType type, int playerId) {
    if (const RankType* leader = ranks.findLeader(type, playerId)) {
        openPopup<PlayerProfilePopup>(leader->teamPlayer, PROFILE_LEAGUE_RECORD, leader->teamCode);
    }
}

}  // namespace pennant
