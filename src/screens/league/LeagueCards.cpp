/*
 * Dresses the league's player cards and ties a tap on them to the player's profile. Starting
 * pitchers have a path of their own, while leaders go through showHonouredPlayer, which also
 * serves players honoured elsewhere. Both paths turn a missing player into an empty card before
 * anything reads him.
 */
#include "screens/league/LeagueCards.h"

#include "player/PlayerController.h"
#include "screens/profile/PlayerProfilePopup.h"

namespace pennant {

void showStartingPitcher(View card, const AwayHomeInfo& side, bool isOwnClub) {
    if (!side.pitcher) return PlayerCardController::setEmptyCard(card);
    // The lambda copies the shared pointer and the club code, so a later tap does not depend on
    // `side` still existing.
    const auto openProfile = [pitcher = side.pitcher, code = side.team.teamCode, isOwnClub](Node*) {
        openPopup<PlayerProfilePopup>(pitcher, isOwnClub ? PROFILE_LEAGUE_MY_TEAM : PROFILE_LEAGUE_OTHER_TEAM, code);
    };
    dressCard(card, *side.pitcher,
              {.clubCode = side.team.teamCode,
               .teamSpirit = isOwnClub,
               .feeling = side.pitcher->showFeeling,
               .stars = side.pitcher->fchiseBuff,
               .tag = side.team.teamId,
               .onTap = {card.node(), openProfile},
               .animates = false});
    if (isOwnClub) PlayerCardController::setCondition(card, side.pitcher->condition);
}

void showLeaderCard(View card, const RankType& leader, CardType type) {
    // An entry without a team player has no id to look up, so it gets 0 stars.
    const int stars = leader.teamPlayer ? PlayerController::getFranchiseStar(leader.teamPlayer->playerId, true) : 0;
    showHonouredPlayer(card, leader.teamPlayer, leader.teamCode, type, stars, false);
}

void showLeaderCaption(View caption, LeaderType type, int category) {
    // Both captions get the category but only one is shown: for batting and category 2, the
    // pitching caption is hidden and set to 2 as well.
    for (const LeaderType each : {LeaderType::Pitching, LeaderType::Batting}) {
        caption.child(each).setVisible(each == type).select(category);
    }
}

void showHonouredPlayer(View card, const std::shared_ptr<TeamPlayer>& player, const std::string& clubCode,
                        CardType type, int stars, bool animates) {
    // Set ahead of the early return, so that an empty card has its button switched off too.
    PlayerCardController::setBtn(card, player != nullptr);
    if (!player) return PlayerCardController::setEmptyCard(card, type);
    const auto openProfile = [=](Node*) { openPopup<PlayerProfilePopup>(player, PROFILE_LEAGUE_RECORD, clubCode); };
    dressCard(card, *player,
              {.type = type,
               .clubCode = clubCode,
               .teamSpirit = false,
               .stars = stars,
               .tag = player->playerId,
               .onTap = {card.node(), openProfile},
               .animates = animates});
}

}  // namespace pennant
