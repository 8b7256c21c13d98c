#pragma once

#include <array>

#include "playengine/BEngine.h"
#include "screens/match/playback/MatchProgress.h"
#include "screens/match/playback/Pace.h"

namespace pennant {

class LayoutOwner;

/// The score board, and the banners for a new half inning, a run and a home run.
class ScoreBoard {
public:
    /// Loads the banners into `owner` and answers their timelines; `ui` is the playing interface.
    ScoreBoard(LayoutOwner& owner, View ui, const MatchProgress& match, const BEngine& engine, const Pace& pace);

    /// Once a frame: shows the engine's runs and outs, and starts the banners that they call for.
    void update();
    void slideIn();
    void setBallStrikeCountLabel(int balls, int strikes);
    /// Shows the half inning on the board and starts its banner, whose end calls "cbEnd".
    void announceHalfInning();
    void hideInningBanner();
    /// A new record starts.
    void startPlay();

private:
    void setScoreLabel(TeamType club, int total);
    void setOutCntSwitch(int outs);
    /// Puts the half inning on the board and returns its name.
    std::string showInning();
    void addScoreAniStart(TeamType club, int previousTotal);
    void homerunAniStart();
    void endHomeRun();
    void cbScoreStartEnd();
    void cbStartEnd();
    /// Writes a club's logo and name; the user's club is named in gold.
    void showClub(View logo, View name, TeamType club) const;
    int& totalOf(TeamType club) { return totals_[static_cast<int>(club)]; }

    const MatchProgress& match_;
    const BEngine& engine_;
    const Pace& pace_;
    View board_;
    View inningLabel_;
    View outLamps_;
    View homeRunBanner_;
    View scoreBanner_;
    View inningBanner_;

    std::array<int, 2> totals_{};
    int outsShown_ = 0;
    TeamType lastScorer_ = TeamType::Away;
    int scoresThisPlay_ = 0;
    bool isHomeRunPlay_ = false;
    bool isHomeRunShowing_ = false;
    bool isFirstScoreOfHomeRun_ = false;
    int runnersAtHomeRun_ = 0;
};

}  // namespace pennant
