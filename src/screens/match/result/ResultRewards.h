#pragma once

#include "model/GameResult.h"
#include "model/MyTeam.h"
#include "player/RewardComponent.h"
#include "shell/NotTouchLayer.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Plays out what a match earned: the amounts, the reward's popups, the dropped items and the ladder ratings.
/// The result page's timelines drive it, and no touch gets through until it ends.
class ResultRewards : public virtual Trackable {
public:
    explicit ResultRewards(LayoutOwner& screen);

    /// Readies the sequence for the page, whose opening timeline sets it off.
    void prepare(View page, std::shared_ptr<const GameResult> result, const JSONNode& answer);

private:
    void showAmounts();
    void showSlots(const char* timeline);
    void countTopBar();
    void showPopups();
    void checkDropItem();
    void addDroppedPoints();
    void endRewardCallback();
    void applyLadderRating(View place, const GameSide& club);

    LayoutOwner& screen_;
    View page_, banner_, grid_;
    std::shared_ptr<const GameResult> result_;
    /// The answer's own reward, or else the result's; may be null.
    std::shared_ptr<Reward> reward_;
    MyTeam myTeam_;
    RewardComponent popups_;
    TouchBlock block_;
};

}  // namespace pennant
