#pragma once

#include "screens/rewards/Achievement.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Makes and animates the cards of the achievement popup.
namespace AchievementController {

/// Adds a card, tagged with its achievement's id, to a grid or over the middle of another card.
View addCard(LayoutOwner& owner, View parent, const Achievement& achievement, bool isCompleted);
/// Has every lit star of the card twinkle.
void playStars(View card);
/// The same for the star of one level.
void playStar(View card, int level);
/// Lights up the cards whose reward can be claimed.
void applyClearAni(View grid, const AchievementList& list, AchievementCategory category);
void applyTabBadges(View tabs, const AchievementList& list);

}  // namespace AchievementController

}  // namespace pennant
