/*
 * Enters the ladder's four scene classes in the scene table, each under its own scene index, so
 * that a scene can be reached by index without naming its class.
 */
#include "screens/ladder/Feature.h"

#include "screens/ladder/LadderEnterScene.h"
#include "screens/ladder/LadderMainScene.h"
#include "screens/ladder/LadderRecordScene.h"
#include "screens/ladder/LeaderBoardScene.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLadderFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<LadderEnterScene>(SceneIndex::LadderEnter);
    scenes.add<LadderMainScene>(SceneIndex::LadderMain);
    scenes.add<LadderRecordScene>(SceneIndex::LadderRecord);
    scenes.add<LeaderBoardScene>(SceneIndex::LeaderBoard);
}

}  // namespace pennant
