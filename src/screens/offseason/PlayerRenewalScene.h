/*
 * Declares the scene that walks through the expiring contracts; renewals_ holds the undecided
 * players, and the views show what it contains.
 */
#pragma once

#include <array>

#include "screens/offseason/OffSeasonStepScene.h"
#include "screens/offseason/RenewalPlayer.h"

namespace pennant {

/// The players whose contracts are up. Each leaves the list once he has been signed again or released.
class PlayerRenewalScene : public OffSeasonStepScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onShown() override;

    void addCard(const RenewalPlayer& player);
    void applyCount();
    void select(int playerId);
    void applyPlayerInfo(const RenewalPlayer& player);
    void showDetail(bool shown);

    void onClickedContract();
    void onClickedRelease();
    void processRelease(const JSONNode& answer);
    bool processReleaseError(const std::string& code, const JSONNode& params);
    void removeSelectedPlayer();

    // Empty until setUp. Entries are only taken out after that, one for each player decided.
    RenewalPlayerInfo renewals_;
    // How many players were due at the start. It does not shrink with the list, so the counter can
    // show both numbers.
    std::size_t total_ = 0;
    // The playerId of the marked card, or -1 when there is none.
    int selectedId_ = -1;
    bool showsDetail_ = false;
    View scroll_, grid_, countLabel_, contractSwitch_, subButtons_, profileSwitch_, profile_, abilities_, pages_;
    std::array<View, 2> skillBoxes_;
};

}  // namespace pennant
