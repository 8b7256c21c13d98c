#include "screens/league/Feature.h"

#include "screens/league/LeadersScene.h"
#include "screens/league/LeagueMainScene.h"
#include "screens/league/LeagueResultScene.h"
#include "screens/league/LeagueSeasonPreviewScene.h"
#include "screens/league/SelectLeagueScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLeagueFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<SelectLeagueScene>(SceneIndex::SelectLeague);
    scenes.add<LeagueSeasonPreviewScene>(SceneIndex::LeagueSeasonPreview);
    scenes.add<LeagueMainScene>(SceneIndex::LeagueMain);
    scenes.add<LeadersScene>(SceneIndex::Leaders);
    scenes.add<LeagueResultScene>(SceneIndex::LeagueResult);
}

}  // namespace pennant
