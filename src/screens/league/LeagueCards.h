#pragma once

#include "player/PlayerCardController.h"
#include "screens/league/LeagueModels.h"
#include "screens/league/TopRanks.h"
#include "widget/View.h"

// The player cards of the league's screens, and the profiles behind them.
namespace pennant {

/// The side's starting pitcher; only the user's own shows his condition and team spirit. A tap opens his profile.
/// The card stands still until its screen plays its glow and gleam.
void showStartingPitcher(View card, const AwayHomeInfo& side, bool isOwnClub);

/// A category's leader; a tap opens his profile. An entry without a team player gets an empty card. The card stands
/// still until its screen plays its glow and gleam.
void showLeaderCard(View card, const RankType& leader, CardType type);
/// Fills the layout component `<LeaderCaption>` with a category's name.
void showLeaderCaption(View caption, LeaderType type, int category);

/// A player who is singled out for his season; a tap opens his profile. An empty card for null. Without
/// `animates`, the card stands still until its screen plays its glow and gleam.
void showHonouredPlayer(View card, const std::shared_ptr<TeamPlayer>& player, const std::string& clubCode,
                        CardType type, int stars, bool animates = true);

}  // namespace pennant
