#pragma once

#include <string>

#include "screens/roster/PlayerColumns.h"
#include "widget/View.h"

// Fills the layout component <PlayerRow>; <PlayerColumns> is its header. The owner binds the row's `onClick`.
namespace pennant {

/// A <PlayerRow> with six figures, whose button calls "onClickedPlayer".
inline constexpr const char* kPlayerRowLayout = "server/ccbi/ui_player_list/player_list_player_info_btn_03.ccbi";

/// Fills a <HeadCount>, and gives the label of its count.
View showHeadCount(View label, int count, int limit);

/// Every other row of a list is a shade lighter.
void stripePlayerRow(View row, int index);
/// Grade, overall and potential, name, position and hand.
void fillPlayerIdentity(View row, const TeamPlayer& player, const std::string& position, const std::string& hand);
/// The whole row, with the six figures of a page. The row and its button are tagged with the player's id.
void applyPlayerInfo(View row, const TeamPlayer& player, const TeamRoster& roster, PlayerInfoType type);

}  // namespace pennant
