/*
 * Builds a market of free agents from the league's answer, shows a cell for each and sends the
 * signings. The market and the cells are maps under the same key, the player's catalogue id, which
 * is also the tag of his button. A tap thus leads from the tag to the agent, the question and the
 * request, and the answer marks both the agent and his cell. The number of signed agents decides
 * whether another tap is refused and whether leaving asks first.
 */
#include "screens/offseason/NonTenderFAScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/offseason/steps.h"
#include "player/PlayerCardController.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr const char* kCardLayout = "server/ccbi/off_season/nontender_card.ccbi";
constexpr TextId kAskLeaveUnsigned{82};
constexpr TextId kAskToSign{805};
constexpr TextId kNoSigningsLeft{821};

namespace Cell = layouts::nontender_card;
namespace Price = layouts::ApPrice;

}  // namespace

NonTenderFA::NonTenderFA(const JSONNode& league) {
    for (const JSONNode& price : league["priceInfos"]) {
        // An entry without a cost has no key to be found by and is skipped. Of two entries with
        // the same cost, the later one counts.
        if (price.has("cost")) pricesByCost[price["cost"].asInt()] = price["nonTenderContractAp"].asInt();
    }
    for (const JSONNode& entry : league["playerList"]) {
        const Player player(entry["player"]);
        // Signings that the server already knows of arrive as chosen, so they count towards the
        // limit from the start.
        players[player.catalogueId] = {player, entry["teamChoiceYN"].isYes()};
    }
}

int NonTenderFA::priceOf(const Player& player) const {
    const auto price = pricesByCost.find(player.cost);
    return price == pricesByCost.end() ? 0 : price->second;
}

// Counts the flags anew on each call, so there is no separate counter to keep in step. With the
// limit of 2, one signed agent gives false and two give true.
bool NonTenderFA::isFull() const {
    return std::ranges::count_if(players, [](const auto& entry) { return entry.second.isChosen; }) >= kMostSignings;
}

void NonTenderFAScene::declareBindings(Bindings& bind) {
    bind.member("ccbiPlayerGrid", grid_);
    bind.member("pCcbiEmptyNode", emptyNote_);
    bind.button("onClickedDraftPlayer", &NonTenderFAScene::onClickedDraftPlayer);
    bind.button("onClickedOkBtn", [this] { proceed(market_.isFull(), kAskLeaveUnsigned); });
}

void NonTenderFAScene::setUp(const JSONNode& answer) {
    // The market has to be in place before the cells are filled, because fillCell asks it for each
    // price.
    market_ = NonTenderFA(answer);
    emptyNote_.setVisible(market_.players.empty());
    for (const auto& [playerId, agent] : market_.players) fillCell(addRow(grid_, kCardLayout), agent);
    refreshList(grid_);
}

void NonTenderFAScene::fillCell(View cell, const NonTenderFAPlayer& agent) {
    const Player& player = agent.player;
    cells_[player.catalogueId] = cell;

    const View card = cell.child(Cell::kCard);
    PlayerCardController::setPlayerCard(card, player, CardType::Large, userClubCode());
    PlayerCardController::clearTeamSpirit(card);
    // Captures the player by value, so a later tap does not depend on the reference passed in
    // here.
    const auto showProfile = [player] {
        openPopup<PlayerProfilePopup>(std::make_shared<TeamPlayer>(player), PROFILE_CANDIDATE, userClubCode());
    };
    PlayerCardController::onTap(card, {this, showProfile});

    cell.label(Cell::kPriceLine, Price::kPrice).setText(QorUtils::MakeComma(market_.priceOf(player)));
    // Selecting false turns to page 0, whose button gets the id as its tag even if the agent is
    // already signed. The next line then turns to the page that fits his state.
    cell.child(Cell::kChosenSwitch).select(false).child(0).button().setTag(player.catalogueId);
    cell.child(Cell::kChosenSwitch).select(agent.isChosen);
}

void NonTenderFAScene::onShown() {
    for (const auto& [playerId, cell] : cells_) {
        PlayerCardController::animBackEffect(cell.child(Cell::kCard));
        PlayerCardController::animFranchise(cell.child(Cell::kCard));
    }
}

void NonTenderFAScene::onClickedDraftPlayer(Node* button) {
    if (market_.isFull()) {
        showMessage(text(kNoSigningsLeft));
        return;
    }
    const int playerId = button->tag();
    const auto agent = market_.players.find(playerId);
    // A tag that matches no agent is ignored.
    if (agent == market_.players.end()) return;

    const Player& player = agent->second.player;
    const std::string price = QorUtils::MakeComma(market_.priceOf(player));
    // The text for this language names the price before the player, so the arguments swap places.
    const bool priceComesFirst = LanguageController::getCurrentLanguage() == "TW";
    askYesNo(priceComesFirst ? text(kAskToSign, price, player.name) : text(kAskToSign, player.name, price),
             {this, [this, playerId] { requestContract(playerId); }});
}

void NonTenderFAScene::requestContract(int playerId) {
    const auto processRenewal = [this, playerId](const JSONNode& answer) {
        // Marked only once the answer is in, so a refused request uses up none of the signings.
        market_.players[playerId].isChosen = true;
        cells_[playerId].child(Cell::kChosenSwitch).select(true);
        topBar().UpdateAllData(answer, true);
    };
    GameApi::nonTenderFARenewal(playerId, {this, processRenewal});
}

}  // namespace pennant
