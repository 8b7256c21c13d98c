#pragma once

#include <vector>

#include "screens/live/standings/LiveStanding.h"
#include "shell/LiveCommonScene.h"

namespace pennant {

/// The standings of both leagues, division by division.
class LiveStandingScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void applyLeagueByDivision(View list, const LiveStanding::League& league, const std::string& code);

    View grid_;
    /// Each list with the number of its rows that come in one by one.
    std::vector<std::pair<View, int>> reveals_;
};

}  // namespace pennant
