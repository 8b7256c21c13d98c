#pragma once

#include <vector>

#include "screens/startup/SignInModels.h"
#include "shell/CommonScene.h"

namespace pennant {

class QorCoverPageScroll;

/// Where a user without a club picks one from a carousel. Its answer holds "realTeams".
class SelectTeamScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void checkStartMove();
    void checkTeamCoverScroll(int page);
    void describeClub(int page);
    void onClickedStart();
    /// Null for a page that does not exist.
    const SelectTeam* clubAt(int page) const;

    /// One for each page of the carousel.
    std::vector<SelectTeam> clubs_;
    bool moving_ = false;

    Ref<QorCoverPageScroll> carousel_;
    View league_;
    View city_;
    View nickname_;
    View startButton_;
};

}  // namespace pennant
