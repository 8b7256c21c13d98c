#pragma once

#include "screens/offseason/CommonOffSeasonPopup.h"
#include "screens/offseason/RenewalPlayer.h"

namespace pennant {

/// Offers a player 1, 3 or 5 more seasons and sends the renewal. It stays open when that is refused.
class PlayerContractPopup : public CommonOffSeasonPopup {
public:
    /// Where the renewal is sent from: the off-season's round of renewals, or a player's profile.
    enum class Type { OffSeason, Roster };
    using Signed = Callback<void(const JSONNode& answer)>;

    /// `onSigned` gets the renewal's answer when the player has seen the message that follows it.
    PlayerContractPopup(RenewalPlayer player, Type type, Signed onSigned);

private:
    void setUp() override;
    void onAppeared() override;
    void onChosen(int seasons) override;
    void requestRenewal(int seasons);
    void processContract(const JSONNode& answer);

    RenewalPlayer player_;
    Type type_;
    Signed onSigned_;
};

}  // namespace pennant
