/*
 * Enters the scout lobby and the three screens it leads to in the scene table, under the indexes
 * that the lobby's buttons pass to `leaveTo`.
 */
#include "screens/scout/Feature.h"

#include "screens/scout/ScoutLobbyScene.h"
#include "screens/scout/draft/DraftScene.h"
#include "screens/scout/market/FAMarketScene.h"
#include "screens/scout/trade/TradeScene.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerScoutFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<ScoutLobbyScene>(SceneIndex::ScoutLobby);
    scenes.add<DraftScene>(SceneIndex::Draft);
    scenes.add<FAMarketScene>(SceneIndex::FAMarket);
    scenes.add<TradeScene>(SceneIndex::Trade);
}

}  // namespace pennant
