/*
 * Steps through the retiring players by an index that OK advances, and leaves for the league scene
 * once the list is used up.
 */
#include "screens/profile/RetirePlayerPopup.h"

#include "player/PlayerCardController.h"
#include "shell/SceneMgr.h"

namespace pennant {

RetirePlayerPopup::RetirePlayerPopup(MyRetirePlayer retiring)
    : Popup("server/ccbi/popup/RetirePlayerPopup.ccbi"), retiring_(std::move(retiring)) {}

void RetirePlayerPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerCardNode", card_);
    bind.button("onClickedOk", &RetirePlayerPopup::onClickedOk);
    bind.timeline("ccbiFinishedAppearPopup", [this] { root().play("franchise_play"); });
}

void RetirePlayerPopup::applyPlayerCard() {
    // An empty list hides the card, and the first OK then moves on.
    const bool hasPlayer = index_ < retiring_.players.size();
    card_.setVisible(hasPlayer);
    if (hasPlayer) dressCard(card_, *retiring_.players[index_], {.type = CardType::Large, .teamSpirit = false});
}

void RetirePlayerPopup::onClickedOk() {
    // Advances before the test: with two players, the first OK shows the second card and the
    // second OK leaves.
    if (++index_ < retiring_.players.size())
        applyPlayerCard();
    else
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed);
}

}  // namespace pennant
