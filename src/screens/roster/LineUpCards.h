#pragma once

#include <vector>

#include "player/PlayerCardController.h"
#include "player/RosterController.h"

namespace pennant {

/// How a card moves while the line-up is being changed.
namespace CardMotion {

/// The chosen card pulses.
void startAnimSelectedPlayer(View card);
void stopAnimSelectedPlayer(View card);
/// A card that the chosen one may change places with hops.
void startAnimSecondSelectedPlayer(View card);
/// The two cards jump to each other's places, whatever their parents; `onLanded` follows.
void startAnimChangePlayer(View first, View second, Callback<> onLanded);

}  // namespace CardMotion

/// The cards of the roster screen. Each stays with its slot, which is its tag; an exchange redraws them.
class LineUpCards {
public:
    explicit LineUpCards(const RosterController& lineUp) : lineUp_(lineUp) {}

    /// Takes the cards from the nodes of the two views and notes their places.
    void attach(View field, View staff, const Callback<void(Node*)>& onTap);
    /// On the field, slot 9 is the card of the next starting pitcher. Empty for a slot that the view lacks.
    View card(int slot, RosterView view) const;
    /// Where the card of a slot of the field belongs.
    Vec2 placeOnField(int slot) const;
    bool hasCardAt(Vec2 world, RosterView view) const;

    void draw() const;
    void setGleaming(bool gleaming) const;
    void showFranchiseStars() const;

    /// Marks a card and those it may change places with; the others take no taps.
    void select(int slot, RosterView view) const;
    /// Puts every card at rest in its place.
    void clearSelection() const;

private:
    struct Place {
        View card;
        int slot = 0;
        RosterView view = RosterView::Field;
        Vec2 position;
    };

    const RosterController& lineUp_;
    std::vector<Place> places_;
};

}  // namespace pennant
