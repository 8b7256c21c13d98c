/*
 * A context left in the bottom bar wins; without one, playMode chooses between the ladder's tabs
 * and its reward tabs.
 */
#include "screens/ladder/LadderTabScene.h"

#include "shell/TopScene.h"

namespace pennant {

void LadderTabScene::showLadderTabs() {
    const int handed = bottomBar().getBottomPlag();
    const int ofSeason = topBar().ladder.playMode ? kLadderContext : kLadderRewardContext;
    bottomBar().setContext(handed != kNoContext ? handed : ofSeason);
}

}  // namespace pennant
