/*
 * Collects the user's cards of one player and lets a tap pick one, reporting its id through
 * onChosen_ before closing. The constructor gathers the sets, setUp lays them out in a plain or a
 * scrolling grid, and the button tags link each card back to its set.
 */
#include "screens/live/roster/PlayerSubstitutionGradePopup.h"

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/model/CardGrade.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

enum TypeCase { kFewCards = 1, kManyCards = 2 };
// Six cards still use the plain grid; a seventh switches to the scrolling one.
constexpr std::size_t kCardsThatFit = 6;

}  // namespace

PlayerSubstitutionGradePopup::PlayerSubstitutionGradePopup(const LivePlayerListSet& collection,
                                                           std::int64_t kdxPlayerId, ChoiceHandler onChosen)
    : LivePopup("server/ccbi/Live/Popup/PlayerSubstitutionGradePopup.ccbi"), onChosen_(std::move(onChosen)) {
    for (const auto& card : cardsOfPlayer(collection, kdxPlayerId)) {
        sets_.push_back(collection.getLivePlayerSetByPlayerId(card->playerId));
    }
}

void PlayerSubstitutionGradePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTypeSwitch", typeSwitch_);
    bind.member("pCcbiPlayerCardGrid", grid_);
    bind.member("pCcbiPlayerCardScrollGrid", scrollGrid_);
    bind.button("onClickedPlayerCard", [this](Node* sender) {
        // The tag is the index setUp gave the card, so sets_ must keep its order while the popup
        // is open.
        onChosen_(sets_.at(sender->tag()).livePlayer->playerId);
        closePopup();
    });
}

void PlayerSubstitutionGradePopup::setUp() {
    const bool fits = sets_.size() <= kCardsThatFit;
    const View grid = fits ? grid_ : scrollGrid_;
    typeSwitch_.select(fits ? kFewCards : kManyCards);
    for (int index = 0; const LivePlayerSet& set : sets_) {
        const View card = addRow(grid, Cards::getPlayerCardPathByCardType(LiveCardType::Middle));
        Cards::setPlayerCard(card, set, LiveCardType::Middle);
        Cards::setPlayerCardBtn(card, index++);
        Cards::animFrontGradeBackGround(card, LiveCardType::Middle);
    }
    refreshList(grid);
}

void PlayerSubstitutionGradePopup::onTouchEnded(const Touch& touch) {
    // A touch that ends outside the switch node closes the popup without a choice, and so does any
    // touch if that node was not bound.
    if (!typeSwitch_ || !typeSwitch_.node()->containsWorldPoint(touch.location)) closePopup();
}

}  // namespace pennant
