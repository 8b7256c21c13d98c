#pragma once

#include <optional>
#include <vector>

#include "api/ApiCallback.h"
#include "model/GameLoadingInfo.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// Shows the two clubs and the boosts on sale, starts the match and waits until the server has played it.
class GameLoadingScene : public CommonScene, public ApiCallbackProtocol {
public:
    /// The tutorial presses it without a sender.
    void onClickedStartBtn(Node* sender = nullptr);
    /// The tutorial's boost has been pressed: switches it on.
    void onClickedBoost(Node* cell);

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;
    void process(const JSONNode& answer) override;
    bool processError(const std::string& code, const JSONNode& params) override;

    bool isLeagueMatch() const { return myTeamId_.has_value(); }
    void setTeamInfo(const std::string& side, const GameLoadingSide& club);
    void applyBoost(const std::map<int, BoostItem>& items);
    std::vector<int> chosenBoosts() const;
    void ccbEndCallback();
    void schedulePoll();
    void requestGameCurrent();
    void onFinishedLoading(const JSONNode& answer);

    /// Only a league match is prepared with the user's club.
    std::optional<int> myTeamId_;
    int checkDelay_ = 0;
    View boostGrid_;
    TouchBlock opening_;
};

}  // namespace pennant
