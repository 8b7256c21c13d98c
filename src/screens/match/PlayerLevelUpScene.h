#pragma once

#include <vector>

#include "shell/CommonScene.h"

namespace pennant {

struct PlayerLevelUp;

/// Presents the players who grew in the match, then goes on to the league by itself.
class PlayerLevelUpScene : public CommonScene {
public:
    /// Refreshes the club and closes the screen; the tutorial calls it when it has been read.
    void requestTeamInfo();

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    /// Says whether the overall of a player with a card rose.
    bool applyLvUpPlayerList(const std::vector<PlayerLevelUp>& levelUps);
    void applyLvUpPlayerInfo(View cell, const PlayerLevelUp& levelUp);
    void cCbFinishedCallback();
    void processRequest(const JSONNode& answer);
    void playClosing();

    View grid_;
    std::vector<View> cards_;
};

}  // namespace pennant
