#pragma once

#include "screens/offseason/CommonOffSeasonPopup.h"
#include "screens/offseason/RenewalPlayer.h"

namespace pennant {

/// Offers a player 1, 3 or 5 more seasons and sends the renewal. It stays open when that is refused.
class PlayerContractPopup : public CommonOffSeasonPopup {
public:
    /// A renewal from the roster leaves its answer as the scene manager's kept answer.
    enum class Type { OffSeason, Roster };

    /// `onSigned` comes when the player has seen the message that follows the renewal.
    PlayerContractPopup(RenewalPlayer player, Type type, Callback<> onSigned);

private:
    void setUp() override;
    void onAppeared() override;
    void onChosen(int seasons) override;
    void requestRenewal(int seasons);
    void processContract(const JSONNode& answer);

    RenewalPlayer player_;
    Type type_;
    Callback<> onSigned_;
};

}  // namespace pennant
