#pragma once

#include "player/Roster.h"
#include "screens/scout/market/FAList.h"
#include "shell/StagedReveal.h"

namespace pennant {

class LayoutOwner;

/// Holds the market and the club's roster, and draws the market's lists and cards.
class FAMarketController : public virtual Trackable {
public:
    explicit FAMarketController(LayoutOwner& owner) : owner_(owner) {}

    void read(const JSONNode& answer);

    /// Fills the grid with the shown list; each entry's tag is its market id.
    void applyRecruitList(View grid, bool reveal);
    void nextSlotOnAni() { reveal_.showNext(); }
    void applyBiddingPlayer(View grid, const JSONNode& answer);
    void removeRecruitPlayer(View grid, int marketId);

    /// Fills the grid with the players who may be put up; with no `onTap` they take no touches.
    void applyPlayerList(View grid, const Callback<void(Node*)>& onTap);
    /// Shows a player as another club would get him: without franchise bonuses.
    static void applyRegisterPlayerCard(View card, const std::optional<TeamPlayer>& player);
    static void applyRegisterPlayerSkill(View skills, const TeamPlayer& player);

    /// Announces a won player (`signedPlayer`, if the answer had him) or the `ap` that came back for a lost bid.
    void showScoutReturnConfirmPopup(int marketId, const std::optional<TeamPlayer>& signedPlayer, int ap,
                                     const Callback<>& onClosed);

    FAList market;
    TeamRoster roster;

private:
    void setRecruitInfo(View cell, const FAPlayer& entry);
    void showPlayerProfile(Node* cardButton);

    LayoutOwner& owner_;
    StagedReveal reveal_;
};

}  // namespace pennant
