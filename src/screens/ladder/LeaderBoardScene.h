#pragma once

#include <set>

#include "model/Ladder.h"
#include "screens/ladder/LadderTabScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The clubs of the user's ladder group, one board per grade, this season or last; and the group's past winners.
class LeaderBoardScene : public LadderTabScene {
private:
    /// Also the tags of the tabs.
    enum class RankingType { Current, Previous, Winners };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    int ownGradeIndex() const;
    void changeRankingType(RankingType type, int gradeIndex);
    /// Shows a board, fetching it unless it has been loaded for the present ranking type.
    void chooseBoard(int gradeIndex);
    void processOther(const JSONNode& answer);
    void changeLadderGradeStr();
    void showBoard();
    void applyTeamInfo(View row, const LadderTeam& club, bool isPlain) const;
    View scrollView() const;
    /// Ends the shown list above the user's own row, while that is pinned below it.
    void fitBoard();

    View tierSwitch_, ownRow_, boardSwitch_, othersButton_, seasonSwitch_, typeTabs_, currentDisabled_;
    LadderTeam ownTeam_;
    /// The clubs of the latest answer.
    LeaderTeamList clubs_;
    RankingType type_ = RankingType::Current;
    int gradeIndex_ = 0;
    std::set<int> loadedBoards_;
    StagedReveal reveal_;
};

}  // namespace pennant
