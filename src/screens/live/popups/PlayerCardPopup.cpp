/*
 * Shows one large card in one of two modes, told apart by whether rosterCards_ is set. Opened with
 * a controller, the popup fetches missing statistics on a touch and turns the card when they
 * arrive. Opened from the roster it has no controller, so a touch simply flips the card, and a
 * substitution button is offered that update keeps in step with the roster's lock. The answer to a
 * substitution request closes the popup and goes to the handler.
 */
#include "screens/live/popups/PlayerCardPopup.h"

#include "api/LiveGameApi.h"
#include "screens/live/popups/PlayerSpecPopup.h"
#include "shell/LiveCommonScene.h"
#include "shell/LiveSceneManager.h"
#include "widget/QorCompositeLabel.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

constexpr const char* kLayout = "server/ccbi/Live/Popup/PlayerCardPopup.ccbi";

// Counts as locked unless the roster is the current scene and its bottom bar says otherwise. The
// null test comes first because the bottom bar is read through `screen`.
bool isRosterLocked() {
    auto* screen = Screen::current<LiveCommonScene>();
    return !screen || liveSceneMgr().getCurrentSceneIndex() != LiveSceneIndex::Roster || screen->bottomBar().isLocked();
}

}  // namespace

PlayerCardPopup* PlayerCardPopup::create(LivePlayerSet set, LivePlayerCardController* controller, int count) {
    return openPopup<PlayerCardPopup>(std::move(set), controller, count);
}

PlayerCardPopup* PlayerCardPopup::create(const LivePlayerListSet& rosterCards, std::int64_t playerId,
                                         SubstitutesHandler onSubstitutes) {
    return openPopup<PlayerCardPopup>(rosterCards, playerId, std::move(onSubstitutes));
}

// rosterCards_ stays empty, which makes setUp remove the substitution part.
PlayerCardPopup::PlayerCardPopup(LivePlayerSet set, LivePlayerCardController* controller, int count)
    : LivePopup(kLayout), set_(std::move(set)), controller_(controller), count_(count) {}

// controller_ stays empty and count_ stays 0, so nothing is fetched and the count node is hidden.
PlayerCardPopup::PlayerCardPopup(const LivePlayerListSet& rosterCards, std::int64_t playerId,
                                 SubstitutesHandler onSubstitutes)
    : LivePopup(kLayout),
      set_(rosterCards.getLivePlayerSetByPlayerId(playerId)),
      rosterCards_(rosterCards),
      onSubstitutes_(std::move(onSubstitutes)) {}

void PlayerCardPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerCardNode", card_);
    bind.member("pCcbiCntNode", countNode_);
    bind.member("pCcbiCntLabel", countLabel_);
    bind.member("pCcbiSubstitutionNode", substitutionNode_);
    bind.member("pCcbiBtnSubstitution", substitutionButton_);
    bind.member("pCcbiLockedNode", lockedNode_);
    bind.button("onClickedPlayerCard", &PlayerCardPopup::onClickedPlayerCard);
    bind.button("onClickedSpec", [this] { PlayerSpecPopup::request(this, set_.kdxPlayer); });
    bind.button("onClickedSubstitution", [this] {
        LiveGameApi::getMySubstitutionPlayers({this, &PlayerCardPopup::processSubstitutionPlayers});
    });
    // Touches, blocked in onOpened, are let through only when this timeline callback comes.
    bind.timeline("ccbEndAni", [this] {
        Cards::animFrontGradeBackGround(card_, LiveCardType::Big);
        block_.lift();
    });
}

void PlayerCardPopup::setUp() {
    // Outside the roster mode a card without a player closes the popup; onClickedPlayerCard relies
    // on this when it reads livePlayer.
    if (!set_.livePlayer && !rosterCards_) return closePopup();
    Cards::setPlayerCard(card_, set_, LiveCardType::Big);
    countNode_.setVisible(count_ > 0);
    countLabel_.setNumber(count_);
    if (rosterCards_) {
        scheduleUpdate();
        // Run once by hand, so that the lock is right from the start and not only from the next
        // frame.
        update(0);
    } else {
        // The parent has to be looked up before the node is removed, as it could not be reached
        // through the node afterwards. It is repainted because it has lost one of its parts.
        auto* buttons = substitutionNode_.parent().as<QorCompositeLabel>();
        substitutionNode_.remove();
        if (buttons) buttons->repaint();
    }
}

void PlayerCardPopup::onOpened() {
    block_.block();
    root().play("in");
    Cards::animFrontIn(card_);
}

// Runs as long as the popup is open, since the lock can change meanwhile. The visibility of
// lockedNode_ serves as the remembered state, so the nodes are touched only when it changes.
void PlayerCardPopup::update(float) {
    const bool locked = isRosterLocked();
    if (locked == lockedNode_.isVisible()) return;
    lockedNode_.setVisible(locked);
    substitutionButton_.setEnabled(!locked);
}

void PlayerCardPopup::onClickedPlayerCard() {
    // A request is needed only when the front is showing and the statistics are missing. Turning
    // back to the front, or a card without a controller, goes straight to flip.
    if (controller_ && Cards::getFront(card_) &&
        !controller_->checkExsitPlayerCardBackInfo(set_.livePlayer->kdxPlayerId)) {
        controller_->requestPlayerCardBackInfo(set_.livePlayer->kdxPlayerId,
                                               {this, &PlayerCardPopup::processPlayerCardBackInfo});
    } else {
        Cards::flip(card_);
    }
}

// The statistics are stored in set_ first, because turnOver is given the whole set.
void PlayerCardPopup::processPlayerCardBackInfo(const LiveStats& stats) {
    set_.stats = stats;
    Cards::turnOver(card_, set_);
}

void PlayerCardPopup::processSubstitutionPlayers(const JSONNode& answer) {
    closePopup();
    // Without candidates the roster's own cards can still trade places.
    LivePlayerListSet substitutes;
    if (answer["substitutePlayers"].isObject()) {
        substitutes = LivePlayerListSet(answer["substitutePlayers"]);
        // rosterCards_ has a value here: in the other mode setUp has removed the button that leads
        // to this request.
        substitutes.takeStatsOf(*rosterCards_);
    }
    onSubstitutes_(substitutes);
}

}  // namespace pennant
