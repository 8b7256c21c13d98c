#pragma once

#include <optional>
#include <string>

#include "model/Ladder.h"
#include "player/RewardComponent.h"
#include "screens/ladder/LadderRules.h"
#include "screens/ladder/LadderTabScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The club's tier beside its match-ups or, once the season is over, beside the season's reward.
class LadderMainScene : public LadderTabScene {
public:
    /// Names the tier's panel for the tutorial overlay to light.
    void getTutorialLadderNode();

    void onClickedBottomBtn(int tag) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    bool isSeasonOver() const { return ladder_.mode == "REWARD"; }
    void showMatchUps();
    void showMatchUp(View look, const MainMatchTeamInfo& matchUp);
    void applyRewardTier(const LeaderNextSeasonGrade& next);
    void applyRewardItem(const Reward& reward);
    void nextRewardAni();

    void onClickedStartBtn(bool playForce);
    void processPrepare(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);
    void onClickedOkBtn();
    void processReward(const JSONNode& answer);
    void processRewardList(const JSONNode& answer);

    // The opening, which shows how the tier has changed since the last visit; in LadderMainSceneOpening.cpp.
    void declareOpening(Bindings& bind);
    void onOpened() override;
    LadderTier presentTier() const { return tierOf(team_.ladderGradeCode, team_.subGrade); }
    void rememberTier() const;
    void changeLadderGrade();
    void ccbTierOnCallback();
    void ccbiFinishedOpenAnim();
    void applyBall();
    void nextBallAnim();

    View year_, seasonNo_, daysLeft1_, daysLeft2_, leagueClass_;
    View gradePanel_, gradeSwitch_, rank_, ratingPoint_, winningStreak_, battlePoint_, maxBallGrid_, ballGrid_;
    View mainSwitch_, emptySwitch_, matchUpMenu_, nextSeasonTier_, rewardGrid_;
    View slotNode_, tierNode_;

    Ladder ladder_;
    LadderTeam team_;
    LadderGrade grade_;
    int selectedMatchUp_ = -1;
    int rewardsShown_ = 0;
    BallChange balls_;
    RewardComponent rewardChain_;
    TouchBlock block_;
};

}  // namespace pennant
