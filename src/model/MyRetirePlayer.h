#pragma once

#include <memory>
#include <vector>

#include "base/Json.h"
#include "model/TeamPlayer.h"

namespace pennant {

/// The players who retire at the end of a season and become franchise players.
struct MyRetirePlayer {
    explicit MyRetirePlayer(const JSONNode& answer) {
        if (const JSONNode list = answer["fchiseTeamPlayers"]; list.isArray()) players = sharedListOf<TeamPlayer>(list);
    }

    std::vector<std::shared_ptr<TeamPlayer>> players;
};

}  // namespace pennant
