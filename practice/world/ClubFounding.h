#pragma once

#include "practice/world/Club.h"

namespace practice {

class World;

/// League games behind the user in the "season" scenario; the players' lines are of that length.
constexpr int kEstablishedGames = 20;

/// A new user's club: the lesser half of a league club's squad, and a little money.
Club newClub(const World& world, const ClubInfo& info);
/// The club of a user some seasons in, for every scenario but "new-user".
Club establishedClub(const World& world);
/// A league club or another user's, the same every time.
Club otherClub(const World& world, int teamId);

}  // namespace practice
