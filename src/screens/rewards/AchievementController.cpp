/*
 * Builds the cards of the achievement popup from an achievement's numbers and plays their
 * animations. A card and its claim button both carry the achievement's id as their tag, and this
 * ties them to the data: applyClearAni looks a card's achievement up by it, and the popup finds
 * the tapped achievement and its card the same way. Nothing is stored here; all state is in the
 * views and the list passed in.
 */
#include "screens/rewards/AchievementController.h"

#include <fmt/format.h>

#include <algorithm>

#include "layouts/rewards/achievements.h"
#include "screens/rewards/DailyMission.h"
#include "services/QorUtils.h"
#include "shell/LayoutOwner.h"
#include "shell/Presenters.h"
#include "widget/PressFeedback.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

/// A completed achievement's card holds its face as an open one's does.
namespace Card = layouts::achievement_card_02;
namespace Face = layouts::AchievementFace;
namespace Tabs = layouts::AchievementPopup;

void fillFace(View face, const Achievement& achievement) {
    // Star tags count from 0, so level 3 shows the stars 0, 1 and 2.
    for (const View& star : face.child(Face::kStars).children()) star.setVisible(star.tag() < achievement.lv);
    face.label(Face::kTitle).setText(achievement.title);
    face.label(Face::kDescription).setText(achievement.descr);
    // The count is held between 0 and the goal, so 12 of 10 reads "10/10" and the gauge does not
    // outgrow its frame.
    const int count = std::max(0, std::min(achievement.currCnt, achievement.goalCnt));
    face.label(Face::kCount).setText(fmt::format("{}/{}", count, achievement.goalCnt));
    const View gauge = face.child(Face::kGauge);
    const float share = shareOfGoal(count, achievement.goalCnt);
    gauge.child(Face::kGaugeFill).setScaleX(share);
    // The head marks the end of the fill, so it is hidden on an empty and on a full gauge. At 3 of
    // 4 it sits at 0.75 of the width.
    gauge.child(Face::kGaugeHead)
        .setVisible(count > 0 && count < achievement.goalCnt)
        .setPosition({gauge.size().width * share, gauge.size().height / 2});
    face.label(Face::kAp).setText(QorUtils::MakeComma(achievement.ap));
    face.label(Face::kExp).setText(QorUtils::MakeComma(achievement.exp));
}

void armClaimButton(View card, const Achievement& achievement) {
    const View face = card.child(Card::kFace);
    face.child(Card::kClaimHint).setVisible(achievement.isComplete());
    // The button needs the id itself, because the claim handler gets the button as its sender, not
    // the card.
    const View button =
        card.child(Card::kClaimButton).setEnabled(achievement.isComplete()).button().setTag(achievement.achvId);
    sinkWhenPressed(button, face);
}

}  // namespace

View AchievementController::addCard(LayoutOwner& owner, View parent, const Achievement& achievement, bool isCompleted) {
    const char* layout = isCompleted ? "server/ccbi/achievement/achievement_card_01.ccbi"
                                     : "server/ccbi/achievement/achievement_card_02.ccbi";
    // A grid takes the card as a new row. Any other parent gets it centred on top, which is how
    // the popup lays the next level over an old card.
    const View card =
        parent.tryAs<QorGridLayer>()
            ? owner.addRow(parent, layout)
            : owner.loadInto(parent, layout).setPosition({parent.size().width / 2, parent.size().height / 2});
    fillFace(card.child(Card::kFace), achievement);
    if (!isCompleted) armClaimButton(card, achievement);
    return card.setTag(achievement.achvId);
}

void AchievementController::playStars(View card) {
    // Unlit stars are told to play as well, but fillFace has hidden them.
    for (const View& star : card.child(Card::kFace, Face::kStars).children()) star.play("star");
}

void AchievementController::playStar(View card, int level) {
    // Levels count from 1 and star tags from 0, so level 3 plays star 2. The clamp keeps a level
    // outside 1 to 5 on an existing star.
    card.child(Card::kFace, Face::kStars, std::clamp(level, 1, Achievement::kTopLevel) - 1).play("star");
}

void AchievementController::applyClearAni(View grid, const AchievementList& list, AchievementCategory category) {
    if (category == kCompleted) return;
    for (const View& card : grid.children()) {
        // A card whose id is not in this category is passed over.
        const Achievement* achievement = list.find(category, card.tag());
        if (achievement && achievement->isComplete()) card.play("clear");
    }
}

void AchievementController::applyTabBadges(View tabs, const AchievementList& list) {
    for (int tab = 0; tab < kAchievementCategories; ++tab) {
        // The completed tab takes part too, with a count of 0.
        showBadge(tabs.child(tab, Tabs::kTabBadge), list.claimableCount(static_cast<AchievementCategory>(tab)));
    }
}

}  // namespace pennant
