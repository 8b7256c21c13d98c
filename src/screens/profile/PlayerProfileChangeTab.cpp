/*
 * Lets the profile swap its player for another from a grid of candidates, working on substitution_
 * until the roster is saved. A tapped card goes straight to checkSubstitution(), but an
 * unregistered candidate is registered first, then the roster is saved and reloaded, and the swap
 * comes after that. The continuation of these steps waits in afterSave_, while busy_ follows the
 * requests.
 */
#include "api/GameApi.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "player/RosterController.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/profile/RegistFranchisePlayerPopup.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Screen.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr TextId kAlreadyInLineUp{24};

}  // namespace

bool PlayerProfilePopup::showsSubstitute() const {
    // A firstPlayerId of 0 or less counts as no substitution, whoever is shown.
    return roster_ && substitution_.firstPlayerId > 0 && player_->playerId != substitution_.firstPlayerId;
}

void PlayerProfilePopup::applyChangeInfo() {
    // A filled candidate list is kept, so the grid is not rebuilt until processModifyRoster() has
    // emptied the list.
    if (!candidateGrid_ || !roster_ || !substitution_.candidates.empty()) return;
    substitution_.findCandidates(*roster_, *player_);
    const std::size_t count = substitution_.candidates.size();
    candidateGrid_.removeAllChildren();
    for (std::size_t card = 0; card < count; ++card) addRow(candidateGrid_, kSmallCardLayout);
    refreshList(candidateGrid_);
    noCandidates_.setVisible(count == 0);
    applyPlayerCards();
    if (count > 0) TutorialController::setProfileSubstitutionPlayerNode(this, candidateGrid_.at(0));
}

void PlayerProfilePopup::applyPlayerCards() {
    // Cards and candidates are matched by position, so nothing is dressed while their counts
    // differ.
    if (candidateGrid_.childCount() != std::ssize(substitution_.candidates)) return;
    for (int index = 0; const auto& candidate : substitution_.candidates) {
        const View card = candidateGrid_.at(index++).setTag(candidate->playerId);
        const CardDressing dressing{.detail = true,
                                    .tag = candidate->playerId,
                                    .onTap = {this, [this, candidate] { onClickedPlayerCard(candidate); }}};
        // An unregistered candidate is dressed from his catalogue entry, so his condition has to
        // be set separately.
        if (candidate->condition == kUnregistered) {
            dressCard(card, candidate->catalogue(), dressing);
            PlayerCardController::setCondition(card, kUnregistered);
        } else {
            dressCard(card, *candidate, dressing);
        }
    }
}

void PlayerProfilePopup::onClickedPlayerCard(const std::shared_ptr<TeamPlayer>& candidate) {
    if (candidate->playerId < 1) return;
    if (candidate->condition == kUnregistered)
        askToRegister(*candidate, {this, [this, candidate] { requestRegistPlayer(*candidate); }});
    else
        checkSubstitution(candidate->playerId);
}

void PlayerProfilePopup::checkSubstitution(int id) {
    if (!roster_ || id < 1) return;
    if (substitution_.checkEqualPlayer(*roster_, *player_, id)) {
        showMessage(text(kAlreadyInLineUp));
        return;
    }
    TutorialController::profileCompletedSubstitution();
    // A null result leaves the shown player and the cards as they were.
    auto substitute = substitution_.substitute(player_, id);
    if (!substitute) return;
    applyPlayerCards();
    showChangedPlayer(std::move(substitute));
    TutorialController::checkTutorialProfile();
    replayRetireButton();
}

void PlayerProfilePopup::requestRegistPlayer(const TeamPlayer& candidate) {
    const int id = candidate.playerId;
    const bool isFranchiseStar = PlayerController::checkScoutFranchisePlayerStar(id, candidate.playerType) > 0;
    afterSave_ = {this, [this, id, isFranchiseStar] {
                      checkSubstitution(id);
                      // checkSubstitution() may have refused the swap, so the franchise popup
                      // opens only if he is now the player shown.
                      if (isFranchiseStar && player_->playerId == id) openPopup<RegistFranchisePlayerPopup>(*player_);
                  }};
    busy_ = GameApi::registPlayerRegister({id}, answerTo(&PlayerProfilePopup::processRegist));
}

void PlayerProfilePopup::processRegist(const JSONNode&) {
    // Empties afterSave_, which requestModifyRoster() fills again with the same callback.
    requestModifyRoster(true, afterSave_.take());
}

void PlayerProfilePopup::requestModifyRoster(bool reload, Callback<> then) {
    reloadAfterSave_ = reload;
    afterSave_ = std::move(then);
    busy_ = CommonRosterController::requestRoster(substitution_.working,
                                                  answerTo(&PlayerProfilePopup::processModifyRoster));
}

void PlayerProfilePopup::processModifyRoster(const JSONNode& answer) {
    if (!std::exchange(busy_, false)) return;
    // With reload the answer becomes the roster, and emptying the candidates lets
    // applyChangeInfo() list them afresh. If the player is missing from the new roster, the card
    // and the candidates stay.
    if (reloadAfterSave_) {
        roster_ = std::make_shared<TeamRoster>(answer);
        if (auto saved = roster_->find(player_->playerId)) {
            substitution_.candidates.clear();
            showChangedPlayer(std::move(saved));
        }
    }
    substitution_.markSaved(*player_);
    report(PlayerChange::Kind::RosterSaved, player_->playerId, answer);
    // Runs last, since it may start another substitution or close the popup and needs the saved
    // state in place.
    afterSave_.take()();
}

void PlayerProfilePopup::closeAfterSave() {
    closeProfileTutorial();
    closePopup();
    // Set after closing, so that the tutorial aims at the current screen and no longer at the
    // popup.
    TutorialController::setTarget(Screen::current());
    TutorialController::checkTutorial(kTutorialRoster);
}

}  // namespace pennant
