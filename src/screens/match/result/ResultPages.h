#pragma once

#include "model/GameResult.h"
#include "widget/View.h"

// The two pages of the result screen. Each is given its layout's root, already loaded for `owner`.
namespace pennant {

class LayoutOwner;

/// The score, the line score, the deciding pitchers and the man of the match.
void applyGameResult(LayoutOwner& owner, View page, const GameResult& result, int myTeamId);

/// A tab for each club with its two tables and their notes. The tabs' tags are team types.
void applyBoxScore(LayoutOwner& owner, View page, const GameResult& result, TeamType myTeamType);
/// Turns that page to a club, at the top of its tables.
void showBoxScoreOf(View page, int teamType);

}  // namespace pennant
