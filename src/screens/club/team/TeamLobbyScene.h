#pragma once

#include <array>

#include "shell/CommonScene.h"

namespace pennant {

/// The entrance to a club's screens: the user's own, or the one being visited.
class TeamLobbyScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void showVisitedClub(const JSONNode& answer);
    void applySkillLock();
    void unlockSkills();
    void onClickedTeam(Node* sender);

    /// By their buttons' tags. The first leads to the user's skills, or to another club's roster.
    std::array<View, 5> doors_;
    bool isOtherTeam_ = false;
};

}  // namespace pennant
