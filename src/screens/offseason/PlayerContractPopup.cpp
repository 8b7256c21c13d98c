/*
 * Offers a player new terms, asks once more and sends the renewal. The chosen term travels through
 * the question into one of two requests. Success refreshes the top bar, closes the popup and shows
 * a message, after which the caller's callback gets the answer.
 */
#include "screens/offseason/PlayerContractPopup.h"

#include <algorithm>

#include "api/GameApi.h"
#include "platform/PlayGames.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr TextId kOffer{41};
constexpr TextId kAskRenew{42};
constexpr TextId kSigned{153};

constexpr int kShortestTerm = 1;

}  // namespace

PlayerContractPopup::PlayerContractPopup(RenewalPlayer player, Type type, Signed onSigned)
    : player_(std::move(player)), type_(type), onSigned_(std::move(onSigned)) {}

void PlayerContractPopup::setUp() {
    Prices prices;
    // Prices are matched by term, not by position. If only 1 and 5 seasons have a price, the
    // middle entry stays empty instead of becoming 0.
    for (int seasons = kShortestTerm; std::optional<int> & price : prices) {
        const auto offered = player_.renewalPrices.find(seasons);
        if (offered != player_.renewalPrices.end()) price = offered->second.contractDcAp;
        seasons += kSeasonsStep;
    }
    offer(text(kOffer, nameInQuestions(player_)), kShortestTerm, prices);
    // His first contract was no renewal; a club that sent no count has renewed nothing.
    renewalLabel_.setText(
        fillText(renewalLabel_.text(), std::max<std::int64_t>(player_.teamPlayer.contractCnt - 1, 0)));
}

void PlayerContractPopup::onAppeared() {
    renewalLabel_.show();
    mentLabel_.show();
}

void PlayerContractPopup::onChosen(int seasons) {
    askYesNo(text(kAskRenew, nameInQuestions(player_), seasons), {this, [this, seasons] { requestRenewal(seasons); }});
}

void PlayerContractPopup::requestRenewal(int seasons) {
    // Both requests take the same arguments and share one handler, so the type decides nothing but
    // which is sent.
    const auto send = type_ == Type::Roster ? GameApi::renewalRosterPlayer : GameApi::playerRenewal;
    send(player_.teamPlayer.playerId, seasons, {this, &PlayerContractPopup::processContract});
}

void PlayerContractPopup::processContract(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::PlayerContract);
    closePopup();
    // The message outlives this popup; the callback still lapses with its own target.
    showMessage(text(kSigned), Callback<>::untracked([onSigned = onSigned_, answer] { onSigned(answer); }));
}

}  // namespace pennant
