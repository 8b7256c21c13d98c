/*
 * Fills the shop's front panels and leads to the tab that is tapped. Touches are blocked until the
 * opening animation reports its end.
 */
#include "screens/shop/ShopLobbyScene.h"

#include "layouts/shop/shop.h"
#include "screens/shop/Shop.h"
#include "shell/HandOver.h"
#include "shell/Presenters.h"

namespace pennant {
namespace {

namespace Front = layouts::ShopFront;

}  // namespace

void ShopLobbyScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiAp", panels_[kShopTabAp]);
    bind.member("pCcbiTeam", panels_[kShopTabTeam]);
    bind.member("pCcbiSkill", panels_[kShopTabSkill]);
    // ShopScene divides by the same unit to get the tab back, and finds a remainder of 0.
    bind.button("onClickedTabButton", [this](Node* tab) { leaveTo(SceneIndex::Shop, tab->tag() * kShopTabUnit); });
    bind.timeline("endAniCallback", [this] { opening_.lift(); });
}

void ShopLobbyScene::setUp(const JSONNode& answer) {
    const Shop shop(answer);
    for (const auto& [tab, panel] : panels_) {
        panel.child(Front::kFace).select(tab);
        panel.child(Front::kButton).button().setTag(tab);
        showShopBadges(panel.child(Front::kBadges), shop.badgesOf(tab), *this);
    }
}

void ShopLobbyScene::onOpened() {
    // The block is set before the animation starts, because the animation's end callback lifts it.
    opening_.block();
    playOpening();
}

}  // namespace pennant
