/*
 * Keeps a list of the roster screen's cards with their resting places, and draws, marks and
 * animates them from it. attach() must run first, as it fills places_, which the other methods of
 * LineUpCards walk or index. select() starts endless actions and dims cards, and clearSelection()
 * undoes that as well as the moves of a swap. CardMotion holds the movements themselves and works
 * on the views it is handed, without state of its own.
 */
#include "screens/roster/LineUpCards.h"

#include <algorithm>

#include "stage/Actions.h"
#include "stage/Opacity.h"

namespace pennant {

using namespace PlayerCardController;

namespace {

constexpr int kRefusedOpacity = 110;
/// Lets the second card of a swap land first, whichever of the two is updated first.
constexpr float kLandingPause = 0.02f;
/// How high the two cards of a swap arc, one over and one under the other.
constexpr float kSwapArc = 70;
constexpr float kSwapSeconds = 0.3f;

ActionPtr jumpOnto(const Node& card, const Node& other, float height) {
    // Positions count from the parent, and the two cards may have different ones, so the goal goes
    // through world coordinates into this card's own parent.
    const Vec2 target = card.parent()->toLocal(other.worldPosition());
    return actions::eased(Ease::In, actions::jumpTo(kSwapSeconds, target, height, 1));
}

}  // namespace

namespace CardMotion {

void startAnimSelectedPlayer(View card) {
    card.runAction(actions::forever(actions::sequence(actions::scaleTo(0.3f, 1.05f), actions::scaleTo(0.3f, 0.95f))));
}

void stopAnimSelectedPlayer(View card) {
    card.stopAllActions().setScale(1);
}

void startAnimSecondSelectedPlayer(View card) {
    card.runAction(actions::forever(actions::jumpTo(0.5f, card.position(), 10, 1)));
}

void startAnimChangePlayer(View first, View second, Callback<> onLanded) {
    // Without a parent there is no space to jump in, but the callback still runs so that the
    // caller's exchange goes on.
    if (!first.parent() || !second.parent()) return onLanded();
    for (const View& card : {second, first}) card.stopAllActions().node()->setZOrder(1);
    second.runAction(jumpOnto(*second.node(), *first.node(), kSwapArc));
    // Only the first card reports: 0.3 s of flight and 0.02 s of pause make 0.32 s, by when the
    // second has had its 0.3 s.
    first.runAction(actions::sequence(jumpOnto(*first.node(), *second.node(), -kSwapArc), actions::delay(kLandingPause),
                                      actions::call([onLanded] { onLanded(); })));
}

}  // namespace CardMotion

void LineUpCards::attach(View field, View staff, const Callback<void(Node*)>& onTapped) {
    // The slot kSlotFirstStarter is added twice, once per view, so a slot alone doesn't name a
    // card.
    const auto add = [&](View card, int slot, RosterView view) {
        places_.push_back({card, slot, view, card.position()});
        onTap(card, onTapped);
        setBtnTag(card, slot);
    };
    for (int slot = 0; slot <= kSlotFirstStarter; ++slot) add(field.child(slot), slot, RosterView::Field);
    for (int slot = kSlotFirstStarter; slot < kRosterSlotCount; ++slot) add(staff.child(slot), slot, RosterView::Staff);
}

View LineUpCards::card(int slot, RosterView view) const {
    for (const Place& place : places_) {
        if (place.slot == slot && place.view == view) return place.card;
    }
    return {};
}

Vec2 LineUpCards::placeOnField(int slot) const {
    // The field's cards are added first and from slot 0, so up to kSlotFirstStarter the index
    // equals the slot; a higher slot would reach a staff card.
    return places_.at(slot).position;
}

bool LineUpCards::hasCardAt(Vec2 world, RosterView view) const {
    return std::ranges::any_of(places_, [&](const Place& place) {
        return place.view == view && place.card.isVisible() && place.card.node()->containsWorldPoint(world);
    });
}

void LineUpCards::draw() const {
    for (const Place& place : places_) {
        const auto player = lineUp_.getPlayerInfo(place.slot, place.view);
        if (player) {
            setPlayerCard(place.card, *player, CardType::Small, lineUp_.team().teamCode, true);
            setFeeling(place.card, player->feeling);
        } else {
            setEmptyCard(place.card);
        }
        setPosition(place.card, CommonRosterController::getFixedPosition(place.slot, {}),
                    player ? player->playerType : "S");
    }
}

void LineUpCards::setGleaming(bool gleaming) const {
    for (const Place& place : places_) (gleaming ? animBackEffect : animNone)(place.card);
}

void LineUpCards::showFranchiseStars() const {
    for (const Place& place : places_) animFranchise(place.card);
}

void LineUpCards::select(int slot, RosterView view) const {
    for (const Place& place : places_) {
        if (place.view != view) continue;
        if (place.slot == slot) {
            CardMotion::startAnimSelectedPlayer(place.card);
        } else if (lineUp_.canExchange(slot, place.slot, view)) {
            CardMotion::startAnimSecondSelectedPlayer(place.card);
        } else {
            setBtn(place.card.setOpacity(kRefusedOpacity), false);
        }
    }
}

void LineUpCards::clearSelection() const {
    for (const Place& place : places_) {
        if (!place.card) continue;
        CardMotion::stopAnimSelectedPlayer(place.card);
        // A hop may be cut off in mid-air and a swap leaves each card in the other's place, so
        // stopping the actions isn't enough; the noted position is put back.
        place.card.setPosition(place.position).setOpacity(kOpaque).node()->setZOrder(0);
        setBtn(place.card, true);
    }
}

}  // namespace pennant
