#pragma once

#include <map>

#include "model/Player.h"
#include "screens/offseason/OffSeasonStepScene.h"

namespace pennant {

struct NonTenderFAPlayer {
    Player player;
    /// The club has signed him.
    bool isChosen = false;
};

/// The players whom other clubs have let go.
struct NonTenderFA {
    static constexpr int kMostSignings = 2;

    NonTenderFA() = default;
    explicit NonTenderFA(const JSONNode& league);

    /// In AP; 0 for a cost that has no price.
    int priceOf(const Player& player) const;
    bool isFull() const;

    std::map<int, int> pricesByCost;
    /// By player id.
    std::map<int, NonTenderFAPlayer> players;
};

/// The last step: up to two free agents may be signed, for three seasons each.
class NonTenderFAScene : public OffSeasonStepScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onShown() override;

    void fillCell(View cell, const NonTenderFAPlayer& agent);
    void onClickedDraftPlayer(Node* button);
    void requestContract(int playerId);

    NonTenderFA market_;
    /// By player id.
    std::map<int, View> cells_;
    View grid_, emptyNote_;
};

}  // namespace pennant
