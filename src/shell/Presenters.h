#pragma once

#include <span>
#include <string>

#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Fills the layout component `<ClubName>`: a club's logo beside its name, which is gold for the player's own club.
void showClubName(View clubName, const std::string& teamCode, const std::string& name, bool isOwnClub = false);

/// Fills the layout component `<Overall>`: a club's grade letters and its overall rating.
void showOverall(View overall, int rating);

/// Fills the layout component `<Badge>` or shows a `<Dot>`; hides either for less than 1.
void showBadge(View badge, int count);

/// Fills a `<Line>` with the shop's badges whose flags are set: new, sale, event, hit, best.
void showShopBadges(View line, std::span<const bool> badges, LayoutOwner& owner);

}  // namespace pennant
