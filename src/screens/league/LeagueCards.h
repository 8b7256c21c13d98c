#pragma once

#include "player/PlayerCardController.h"
#include "screens/league/LeagueModels.h"
#include "screens/league/TopRanks.h"
#include "widget/View.h"

// The player cards of the league's screens, and the profiles behind them.
namespace pennant {

/// The side's starting pitcher; only the user's own shows his condition and team spirit. A tap opens his profile.
void showStartingPitcher(View card, const AwayHomeInfo& side, bool isOwnClub);

/// A category's leader, whose button carries his player id; an entry without a team player gets an empty card.
void showLeaderCard(View card, const RankType& leader, Callback<void(Node*)> onTap, CardType type = CardType::Small);
/// Fills the layout component `<LeaderCaption>` with a category's name.
void showLeaderCaption(View caption, LeaderType type, int category);
/// Opens the profile of the type's leader with this id, if there is one.
void showTopRankPlayerProfile(const TopRanks& ranks, LeaderType type, int playerId);

/// A player who is singled out for his season; a tap opens his profile. An empty card for null.
void showHonouredPlayer(View card, const std::shared_ptr<TeamPlayer>& player, const std::string& clubCode,
                        CardType type, int stars);

}  // namespace pennant
