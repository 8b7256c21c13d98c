/*
 * Fills the scene table with the league's screens, from the choice of a league through the regular
 * season to the post-season and its rewards. Each entry pairs a scene type with the index that
 * other code names when it moves, as the league's start button does with
 * sceneMgr().ServerDataSetAndMoveScene. The scenes' types matter only here, so a screen can be
 * swapped for another by changing its one line.
 */
#include "screens/league/Feature.h"

#include "screens/league/LeadersScene.h"
#include "screens/league/LeagueMainScene.h"
#include "screens/league/LeagueResultScene.h"
#include "screens/league/LeagueSeasonPreviewScene.h"
#include "screens/league/SelectLeagueScene.h"
#include "screens/league/postseason/AwardScene.h"
#include "screens/league/postseason/BracketScenes.h"
#include "screens/league/postseason/ChampionDirectScene.h"
#include "screens/league/postseason/PostSeasonMainScene.h"
#include "screens/league/postseason/SeasonRewardScene.h"
#include "screens/league/postseason/TitleHolderScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLeagueFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<SelectLeagueScene>(SceneIndex::SelectLeague);
    scenes.add<LeagueSeasonPreviewScene>(SceneIndex::LeagueSeasonPreview);
    scenes.add<LeagueMainScene>(SceneIndex::LeagueMain);
    scenes.add<LeadersScene>(SceneIndex::Leaders);
    scenes.add<LeagueResultScene>(SceneIndex::LeagueResult);
    scenes.add<PostSeasonMainScene>(SceneIndex::PostSeasonMain);
    scenes.add<PostSeasonMatchScene>(SceneIndex::PostSeasonMatch);
    scenes.add<WorldSeriesMatchScene>(SceneIndex::WorldSeriesMatch);
    scenes.add<ChampionDirectScene>(SceneIndex::ChampionDirect);
    scenes.add<TitleHolderScene>(SceneIndex::TitleHolder);
    scenes.add<AwardScene>(SceneIndex::Award);
    scenes.add<SeasonRewardScene>(SceneIndex::SeasonReward);
}

}  // namespace pennant
