#pragma once

#include <optional>
#include <vector>

#include "playengine/BEngineReplayData.h"
#include "screens/match/playback/BoostSlots.h"
#include "screens/match/playback/ClubPanel.h"
#include "screens/match/playback/ParkView.h"
#include "screens/match/playback/PlayCalls.h"
#include "screens/match/playback/ScoreBoard.h"
#include "shell/CommonScene.h"

namespace pennant {

/// Replays a match that the server has played: the two line-ups, then one record after another on the play engine.
class GamePlayScene : public CommonScene {
public:
    /// While the flag is set the match stands still.
    void setTouchedAndroidBackBtn(bool isPaused) { isPaused_ = isPaused; }

    void update(float dt) override;

private:
    enum class State {
        Created,
        AwayLineUp,
        HomeLineUp,
        InterfaceEntering,
        InningBanner,
        Playing,
        Finished,
        PitcherChangeDue,
        PitcherChange,
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    /// The timeline of the current stage has ended.
    void cbEnd();
    void setUpPlayingInterface();

    void run();
    void clearLastPlay();
    void autoPlayScriptProc();
    void animActionSkills(const ReplayRecord& record);
    void restSkillNotices();
    void batterView(bool advancesBatter);
    void inningChange();
    void finish();

    void setPitcherUi();
    void setBatterUi();
    void setPitcherChangeInfo();
    void cbPitcherChange2();
    void animFranchiseChangePitcher();

    void cbSpeed();
    void cbCrash();
    void cbResultEnd();

    ClubPanel& panelOf(TeamType club) { return club == TeamType::Home ? *homePanel_ : *awayPanel_; }

    MatchProgress match_;
    BEngine engine_;
    std::vector<ReplayRecord> records_;
    size_t nextRecord_ = 0;
    State state_ = State::Created;
    bool isPaused_ = false;
    /// Frames that the engine has stood idle since the last play.
    int idleFrames_ = 0;
    Pace pace_;
    /// What the speed button asks for; it takes effect with the next record.
    Pace pendingPace_;
    bool batterSwings_ = false;

    View lineUp_;
    View ui_;
    View speedBanner_;
    ParkView park_;
    // These come with the playing interface, after the line-ups.
    std::optional<PlayCalls> calls_;
    std::optional<ScoreBoard> board_;
    std::optional<ClubPanel> awayPanel_;
    std::optional<ClubPanel> homePanel_;
    std::optional<BoostSlots> boosts_;
};

}  // namespace pennant
