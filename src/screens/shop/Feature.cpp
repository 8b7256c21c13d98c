/*
 * Ties the two shop scenes to their scene indexes, so that others can open them by index.
 */
#include "screens/shop/Feature.h"

#include "screens/shop/ShopLobbyScene.h"
#include "screens/shop/ShopScene.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerShopFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<ShopLobbyScene>(SceneIndex::ShopLobby);
    scenes.add<ShopScene>(SceneIndex::Shop);
}

}  // namespace pennant
