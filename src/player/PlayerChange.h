#pragma once

#include "base/Json.h"

namespace pennant {

/// What a player's profile, or an exchange of two cards, tells the screen that opened it.
struct PlayerChange {
    enum class Kind { Recovered, Renewed, RosterSaved, ExchangeShown, Released, Retired, SkillsChanged };

    Kind kind = Kind::Recovered;
    int playerId = 0;
    /// Of `SkillsChanged`: the slot that took a skill, 1 or 2.
    int skillSlot = 0;
    /// The answer that made the change; empty for `ExchangeShown`.
    JSONNode answer;
};

}  // namespace pennant
