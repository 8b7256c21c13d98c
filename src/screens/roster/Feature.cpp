/*
 * Enters four roster scene classes in the scene table, each under its own SceneIndex, so that the
 * index is what ties a scene to its class.
 */
#include "screens/roster/Feature.h"

#include "screens/roster/BattingOrderScene.h"
#include "screens/roster/PlayerListScene.h"
#include "screens/roster/PlayerRegisterScene.h"
#include "screens/roster/RosterScene.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerRosterFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<RosterScene>(SceneIndex::Roster);
    scenes.add<BattingOrderScene>(SceneIndex::BattingOrder);
    scenes.add<PlayerListScene>(SceneIndex::PlayerList);
    scenes.add<PlayerRegisterScene>(SceneIndex::PlayerRegister);
}

}  // namespace pennant
