#pragma once

#include <memory>

#include "screens/match/result/ResultRewards.h"
#include "shell/CommonScene.h"

namespace pennant {

/// The result of the match that has just been watched, with its rewards, and the box score on a second page.
class CommonGameResultScene : public CommonScene {
public:
    /// Leaves, after the club's level-up if one is due. The tutorial presses it too.
    void onClickedOkBtn();
    void onClickedBottomBtn(int tag) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void showBoxScore();
    void moveNextScene();

    std::shared_ptr<GameResult> result_;
    bool isFriendMatch_ = false;
    bool hasAskedForLevelUp_ = false;
    ResultRewards rewards_{*this};
    View pages_;
    /// Empty until it is first shown.
    View boxScore_;
};

}  // namespace pennant
