#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/ApiCallback.h"
#include "model/MyTeam.h"
#include "model/Skill.h"
#include "player/PlayerChange.h"
#include "player/Roster.h"

namespace pennant {

/// The two halves of the roster screen. On the field, slot 9 stands for the next starting pitcher.
enum class RosterView { Field, Staff };

/// What the screens that show a line-up share.
namespace CommonRosterController {

/// "C", "1B"… "CP" for a slot; for any other number, the player's own position.
std::string getFixedPosition(int slot, const std::string& ownPosition);
/// The first index that holds the player, or -1.
int getRosterPlayerIndex(const std::vector<int>& ids, int playerId);

/// The "roster" field of a save; empty when the answer listed an id twice.
std::string getRoster(const Roster& roster);
/// A batting order as a field of a save, however long it is.
std::string getResultOrder(const std::vector<int>& order, const Roster& roster);
/// The same, but empty unless the order has nine entries.
std::string getOrder(const std::vector<int>& order, const Roster& roster);
/// Gives a player the skill that a mount answer put in the changed slot; his other slot stays as it is. After a save,
/// a profile and its screen each have a roster of their own.
void takeMountedSkill(Roster& roster, const PlayerChange& change);
/// Saves the line-up and both orders.
bool requestRoster(const Roster& roster, const ApiCallback& callback);

}  // namespace CommonRosterController

/// A line-up being edited: who may move where, and what a move does.
class RosterController {
public:
    RosterController() = default;
    explicit RosterController(const JSONNode& answer) { setRoster(answer); }

    /// Takes the line-up, the club and its skills from the answer of the user's roster or of another club's.
    void setRoster(const JSONNode& answer);

    /// Never null; shared with the profile popup, and replaced by `setRoster`.
    const std::shared_ptr<TeamRoster>& getTeamRoster() const { return roster_; }
    const MyTeam& team() const { return team_; }
    bool getUseDh() const { return roster_->useDh || roster_->dualOrderOpen; }
    /// The DH's slot was empty in the answer, so the next starting pitcher bats.
    bool getPitcherDh() const { return pitcherDh_; }
    /// An empty slot shows the next starting pitcher. Null when the club does not have the slot's player.
    std::shared_ptr<TeamPlayer> getPlayerInfo(int slot, RosterView view) const;

    /// Whether the player in slot `source` may stand in slot `target`.
    bool checkPossiblePlayer(int target, RosterView view, int source) const;
    /// Whether each of two players may take the other's slot.
    bool canExchange(int a, int b, RosterView view) const;
    /// Exchanges two slots and sets `modified`. A new DH leaves his place in the order without DH to the old one.
    void changeStartingPlayerInfo(int a, int b);
    /// Puts `newId` where `oldId` stands, if he does.
    void changeNoDhOrder(int newId, int oldId);

    /// Takes the "player" of an answer, if it has one, as the player of that id.
    void setPlayerInfo(const JSONNode& answer, int playerId);
    /// His slot keeps his id until the next answer.
    void removeRetirePlayerForRoster(int playerId) { roster_->playersById.erase(playerId); }

    /// Null until an answer has brought the club's skills.
    std::shared_ptr<SkillInfo> skillInfo;
    /// Slots were exchanged since the last save.
    bool modified = false;

private:
    std::shared_ptr<TeamRoster> roster_ = std::make_shared<TeamRoster>();
    MyTeam team_;
    bool pitcherDh_ = false;
};

}  // namespace pennant
