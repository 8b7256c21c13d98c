#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api/ApiCallback.h"
#include "player/PlayerChange.h"
#include "player/RewardComponent.h"
#include "player/Roster.h"
#include "screens/profile/PlayerProfileType.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"

namespace pennant {

/// At most `maxBytes` of UTF-8, never ending inside a character.
std::string cutAtCharacter(const std::string& text, std::size_t maxBytes);

/// The card of a player's profile and the actions under it: recover, renew, retire, release and register.
/// What they change is reported to the screen that opened it, answer and all.
class CommonPlayerProfile : public Popup {
public:
    /// Who hears of each change, until the player has left the club.
    void reportChangesTo(Callback<void(const PlayerChange&)> listener) { onChanged_ = std::move(listener); }
    /// Asks whether to move the player from the box to the roster.
    void onClickedRegist();
    /// A touch beside the popup closes it, once the first-run tutorial is over.
    bool onTouchBegan(const Touch& touch) override;

protected:
    CommonPlayerProfile(std::shared_ptr<TeamPlayer> player, PlayerProfileType type, std::string clubCode,
                        std::shared_ptr<TeamRoster> roster);

    void declareBindings(Bindings& bind) override;
    /// Makes him the player shown.
    virtual void applyPlayerInfo(std::shared_ptr<TeamPlayer> player);
    /// The same for a popup that is already open.
    void showChangedPlayer(std::shared_ptr<TeamPlayer> player);
    /// Called once he has left the club as a franchise player, before the popup closes.
    virtual void onRetired() = 0;

    void applySkill();
    /// The question before a player of the box joins the roster.
    static void askToRegister(const Player& player, Callback<> onYes);
    bool isStarting() const { return roster_ && roster_->isInLineUp(player_->playerId); }
    void report(PlayerChange::Kind kind, int playerId, const JSONNode& answer, int skillSlot = 0);

    /// Who gets an answer; an error clears the busy mark and goes on to the standard popup.
    template <class Profile>
    ApiCallback answerTo(void (Profile::*handler)(const JSONNode&)) {
        return {static_cast<Profile*>(this), handler, [this] { return busy_ = false; }};
    }

    const PlayerProfileType type_;
    /// Never null.
    std::shared_ptr<TeamPlayer> player_;
    /// The opener's; may be null.
    std::shared_ptr<TeamRoster> roster_;
    /// A request is on its way, and the popup waits for it.
    bool busy_ = false;
    bool detailOpen_ = false;

    View profile_, subButtons_, closeButton_;
    std::array<View, 2> skillBoxes_;
    View frames_;

private:
    void processRecoverInfo(const JSONNode& answer);
    void recoverYes();
    void processRecover(const JSONNode& answer);
    void processRenewalInfo(const JSONNode& answer);
    void completedRenewal(const JSONNode& answer);
    void takeChangedPlayer(PlayerChange::Kind kind, const JSONNode& answer);
    /// Hides the profile; the callback shows it again.
    Callback<> stepAside();

    void onClickedRetire();
    void processRegisterFranchise(const JSONNode& answer);
    void confirmRegisterFranchisePlayer(const std::optional<Reward>& reward);
    void onClickedRelease();
    void releaseOk();
    void processRelease(const JSONNode& answer);
    void registOk();

    std::string clubCode_;
    Callback<void(const PlayerChange&)> onChanged_;
    RewardComponent rewards_;
    View abilities_, wideFrame_;
};

}  // namespace pennant
