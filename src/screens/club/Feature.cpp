/*
 * Ties the club's scene classes to their SceneIndex values in the shared scene table.
 */
#include "screens/club/Feature.h"

#include "screens/club/MainScene.h"
#include "screens/club/ManagerRoomScene.h"
#include "screens/club/schedule/ScheduleScene.h"
#include "screens/club/team/FranchiseScene.h"
#include "screens/club/team/ManagerInfoScene.h"
#include "screens/club/team/SkillScene.h"
#include "screens/club/team/TeamHistoryScene.h"
#include "screens/club/team/TeamInfoScene.h"
#include "screens/club/team/TeamLobbyScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

// Other screens name their destination by index alone, as the lobby does with
// SceneIndex::TeamLobby, so the class behind an index can be changed here without touching them.
// The openers stay unused because only scenes are registered.
void registerClubFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<MainScene>(SceneIndex::Main);
    scenes.add<TeamLobbyScene>(SceneIndex::TeamLobby);
    scenes.add<TeamInfoScene>(SceneIndex::TeamInfo);
    scenes.add<TeamHistoryScene>(SceneIndex::TeamHistory);
    scenes.add<ManagerInfoScene>(SceneIndex::ManagerInfo);
    scenes.add<FranchiseScene>(SceneIndex::Franchise);
    scenes.add<SkillScene>(SceneIndex::Skill);
    scenes.add<ManagerRoomScene>(SceneIndex::ManagerRoom);
    scenes.add<ScheduleScene>(SceneIndex::Schedule);
}

}  // namespace pennant
