/*
 * Works a whole Live card: it swaps and fills the front, has the back filled, turns the card over
 * and opens its popup. The static functions find the flip node and its two faces by tag on each
 * call, so they keep nothing between calls. Filling a card can replace its front node, so whatever
 * is set on the front, such as the badge for today's game, has to come afterwards. The object
 * functions share two caches, one of cards and one of statistics; a popup combines them, and asks
 * the server first when the card is not cached.
 */
#include "screens/live/cards/LivePlayerCardController.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/LiveGameApi.h"
#include "layouts/live/card_faces.h"
#include "layouts/live/cards.h"
#include "model/ClubTable.h"
#include "model/ImagePath.h"
#include "screens/live/cards/BackPlayerCardController.h"
#include "screens/live/cards/FrontPlayerCardController.h"
#include "screens/live/model/CardGrade.h"
#include "screens/live/popups/PlayerCardPopup.h"
#include "services/CCBFileController.h"
#include "stage/Sprite.h"
#include "widget/QorFlipActionNode.h"
#include "widget/ResourceController.h"

namespace pennant {
namespace {

namespace Card = layouts::LiveCard;
/// Only a middle front shows whether its player plays today.
namespace Face = layouts::CardFront;

// Each caller checks the result for null before using it.
QorFlipActionNode* flipNodeOf(View card) {
    return card.child(Card::kFlip).as<QorFlipActionNode>();
}

// The new front is loaded before the old one goes, so a failed load leaves the card as it was. It
// takes over the tag and position of the old front, which must be read before the removal, and is
// visible only if the flip node says that the front is showing.
void changeFrontNodeByGrade(View card, const std::string& path) {
    QorFlipActionNode* flipNode = flipNodeOf(card);
    const View old = card.child(Card::kFlip, Card::kFront);
    const View front = old && flipNode ? CCBFileController::GetInstance()->loadPath(path, nullptr) : nullptr;
    if (!front) return;
    front.setTag(Card::kFront).setPosition(old.position()).setVisible(flipNode->isFrontShowing());
    old.remove();
    card.child(Card::kFlip).add(front);

    // A turn under way went with the old front; the back must not be left at an angle.
    const View back = card.child(Card::kFlip, Card::kBack).stopAllActions().setVisible(!flipNode->isFrontShowing());
    if (back && flipNode->getFlipping()) back.node()->setCamera({});
    // This comes last, when the new front is in place under its tag.
    flipNode->setFlipNode();
}

}  // namespace

// The empty suffix tells a whole card from its front: a big card is "Live_pc_2.ccbi", its normal
// front "Live_pc_2_1.ccbi".
std::string LivePlayerCardController::getPlayerCardPathByCardType(LiveCardType type) {
    return FrontPlayerCardController::layoutPath("Live_pc", type, "");
}

void LivePlayerCardController::setPlayerCard(View card, const LivePlayerSet& set, LiveCardType type) {
    const std::string path =
        set.livePlayer ? FrontPlayerCardController::getFrontCCBIPath(set.livePlayer->playerType, type) : "";
    // An empty path, from a missing card or an unknown grade, skips only the front; the back is
    // still filled.
    if (!path.empty()) {
        changeFrontNodeByGrade(card, path);
        // The front is looked up again here because the call above may have replaced it.
        FrontPlayerCardController::setFrontPlayerCard(getFrontPlayerCardNode(card), set, type);
    }
    BackPlayerCardController::setBackPlayerCard(card.child(Card::kFlip, Card::kBack), set, type);
    // Filling a middle card takes its focus away, so a caller who wants it must call `focusing`
    // afterwards.
    if (type == LiveCardType::Middle) focusing(card, false);
}

void LivePlayerCardController::setGradeBackGround(View card, const std::string& grade, LiveCardType type,
                                                  const std::string& teamCode) {
    FrontPlayerCardController::setGradeBackGround(getFrontPlayerCardNode(card), grade, type, teamCode);
}

View LivePlayerCardController::getFrontPlayerCardNode(View card) {
    return card.child(Card::kFlip, Card::kFront);
}

void LivePlayerCardController::animFrontIn(View card) {
    FrontPlayerCardController::runAnim(getFrontPlayerCardNode(card), "in");
}

void LivePlayerCardController::animFrontGradeBackGround(View card, LiveCardType type) {
    FrontPlayerCardController::animGradeBackGround(getFrontPlayerCardNode(card), type);
}

void LivePlayerCardController::flip(View card) {
    if (QorFlipActionNode* flipNode = flipNodeOf(card); flipNode && !flipNode->getFlipping()) flipNode->flip();
}

// The back is filled even when `flip` then does nothing because a turn is under way.
void LivePlayerCardController::turnOver(View card, const LivePlayerSet& set) {
    BackPlayerCardController::setBackPlayerCard(card.child(Card::kFlip, Card::kBack), set, LiveCardType::Big);
    flip(card);
}

// The side kept by the flip node and the visibility of the faces must agree, since `getFront` and
// `setDimmed` go by the flip node. That is why both are set here.
void LivePlayerCardController::showFace(View card, bool front) {
    QorFlipActionNode* flipNode = flipNodeOf(card);
    if (!flipNode) return;
    flipNode->setFront(front, false);
    card.child(Card::kFlip, Card::kFront).setVisible(front);
    card.child(Card::kFlip, Card::kBack).setVisible(!front);
}

bool LivePlayerCardController::isFlipping(View card) {
    const QorFlipActionNode* flipNode = flipNodeOf(card);
    return flipNode && flipNode->getFlipping();
}

// A card without a flip node answers false, just like one that shows its back.
bool LivePlayerCardController::getFront(View card) {
    const QorFlipActionNode* flipNode = flipNodeOf(card);
    return flipNode && flipNode->isFrontShowing();
}

// The side is read once, at the time of the call.
void LivePlayerCardController::setDimmed(View card, int opacity) {
    card.child(Card::kFrontDimmer).setVisible(getFront(card)).setOpacity(opacity);
    card.child(Card::kBackDimmer).setVisible(!getFront(card)).setOpacity(opacity);
}

void LivePlayerCardController::focusing(View card, bool on) {
    card.child(Card::kFocus).setVisible(on);
}

// The button's parent keeps the tag that finds it, as the button takes the caller's.
void LivePlayerCardController::setPlayerCardBtn(View card, int tag) {
    card.child(Card::kButton).show().at(0).setTag(tag);
}

void LivePlayerCardController::setNoEarnedLp(View card, bool on) {
    FrontPlayerCardController::setNoEarnedLp(getFrontPlayerCardNode(card), on);
}

void LivePlayerCardController::setStatusForGame(View card, const LiveGameDay& day, const LivePlayerSet& set) {
    constexpr std::string_view kStarting = "0", kNoGame = "1", kInjured = "2";
    std::string_view status;
    if (set.livePlayer) {
        // The checks run from the weakest status to the strongest, and a later one overwrites an
        // earlier one: a starting pitcher who is also on the injured list ends with "0". Each
        // check has its own key: the team code, the person id and the player id.
        if (set.kdxPlayer && day.checkNoGame(set.kdxPlayer->teamCode)) status = kNoGame;
        if (day.checkInjuires(set.livePlayer->personId)) status = kInjured;
        if (day.checkStartPitcher(set.livePlayer->kdxPlayerId)) status = kStarting;
    }
    getFrontPlayerCardNode(card).find(Face::kStatusBadge).select(status);
}

void LivePlayerCardController::setPlayerImage(View sprite, const std::string& imgPath) {
    auto* photo = sprite.as<Sprite>();
    if (!photo) return;
    // One sprite can show one player after another, so what is held for it is released first, even
    // if no new photo follows.
    ResourceController::GetInstance()->releaseResource(photo);
    const std::string file = getFullImgPath(imgPath);
    if (file.empty()) return;
    // A path that comes back unchanged is taken as a photo still to be downloaded; a different one
    // names a file that can be shown at once.
    if (file == imgPath) {
        ResourceController::GetInstance()->requestDownloadPerson(photo, imgPath);
    } else {
        sprite.setImage(file);
    }
}

void LivePlayerCardController::setSimplePlayerImage(View sprite, const std::string& imgPath) {
    setPlayerImage(sprite.setImage("packaging/common/image/person/00.png"), imgPath);
}

// Clubs are told by number, and a number that is not listed comes out as "NL". A new American
// League club therefore has to be added to the list.
std::string LivePlayerCardController::getLeagueCodeByTeamCode(const std::string& teamCode) {
    constexpr int kAlClubIds[] = {3, 4, 6, 8, 10, 11, 12, 13, 17, 19, 20, 24, 27, 28, 29};
    return std::ranges::count(kAlClubIds, TeamController::getTeamCodeToInt(teamCode)) > 0 ? "AL" : "NL";
}

// Replaces what was remembered for the player; a set without a card is ignored.
void LivePlayerCardController::setPlayerCardBackInfo(const LivePlayerSet& set) {
    if (set.livePlayer) backs_[set.livePlayer->kdxPlayerId] = set.stats;
}

void LivePlayerCardController::requestPlayerCardBackInfo(std::int64_t kdxPlayerId,
                                                         Callback<void(const LiveStats&)> onAnswer) {
    LiveGameApi::getPlayerCardBackInfo(kdxPlayerId, {this, [this, kdxPlayerId, onAnswer](const JSONNode& answer) {
                                                         const LiveStats stats(answer);
                                                         // The statistics are stored before the caller hears
                                                         // of them, so `onAnswer` can already rely on
                                                         // `withBackInfo`.
                                                         backs_[kdxPlayerId] = stats;
                                                         onAnswer(stats);
                                                     }});
}

// Works on its own copy, so the caller's set does not change. If nothing is remembered, the
// statistics already in the set stay.
LivePlayerSet LivePlayerCardController::withBackInfo(LivePlayerSet set) const {
    const auto found = set.livePlayer ? backs_.find(set.livePlayer->kdxPlayerId) : backs_.end();
    if (found != backs_.end()) set.stats = found->second;
    return set;
}

// For a normal grade, a card of the same player and grade will do, whatever its id; a special one
// must match by card id. The loop reads `livePlayer` unchecked, which holds because
// `showPlayerCardPopup` stores a card only when the answer has one.
const LivePlayerSet* LivePlayerCardController::findCard(std::int64_t kdxPlayerId, const std::string& grade,
                                                        std::int64_t playerId) const {
    for (const auto& [id, set] : cards_) {
        const bool isWanted = checkIsNormalGrade(grade) ? set.livePlayer->playerType == grade : id == playerId;
        if (isWanted && set.livePlayer->kdxPlayerId == kdxPlayerId) return &set;
    }
    return nullptr;
}

void LivePlayerCardController::showPlayerCardPopup(std::int64_t kdxPlayerId, const std::string& grade,
                                                   std::int64_t playerId, int count) {
    // Known and newly fetched cards both end here. The statistics are added to the popup's copy,
    // not to the cached set.
    const auto open = [this, count](const LivePlayerSet& set) {
        PlayerCardPopup::create(withBackInfo(set), this, count);
    };
    if (const LivePlayerSet* known = findCard(kdxPlayerId, grade, playerId)) return open(*known);

    const auto processPlayerCardInfo = [this, open](const JSONNode& answer) {
        const GetLivePlayer card(answer);
        // An answer without a card stores nothing and opens nothing, so the next call asks again.
        if (card.player) open(cards_[card.player->playerId] = LivePlayerSet(card.player, card.kdxPlayer));
    };
    LiveGameApi::getPlayerCardInfo(kdxPlayerId, grade, {this, processPlayerCardInfo});
}

}  // namespace pennant
