#pragma once

#include <array>

#include "model/TeamPlayer.h"
#include "shell/Popup.h"

namespace pennant {

/// Presents a franchise player who has joined the roster. His abilities rise by his grade, then by his random bonus
/// a point at a time, and his overall follows. The screen behind it learns of the end through the close callback.
class RegistFranchisePlayerPopup : public Popup {
public:
    explicit RegistFranchisePlayerPopup(const TeamPlayer& player);

private:
    static constexpr int kRowCount = 6;

    void declareBindings(Bindings& bind) override;
    void declareFixedBonusCues(Bindings& bind);
    void declareRandomBonusCues(Bindings& bind);
    void setUp() override;
    void applyStatSide();
    void applyPlayerProfile();
    void showStars();
    void applyPlayerPlusStat();
    void showAbilities(bool coloured);
    void scheduleBonusStep();
    void ccbiAnimFinishedBonusStat();
    /// A row that has points left to get; -1 when none has.
    int getRandomBonusStatIndex() const;
    View abilityLabel(int row) const;
    View plusLabel(int row) const;
    View bonusNode(int row) const;

    /// As he was without his bonuses.
    TeamPlayer player_;
    /// What the bonuses add to his overall and his potential.
    int gain_;
    int grade_;
    /// Points of the fixed bonus that have not been counted up yet.
    int countUp_;
    /// By row: the value shown, and the random points still to come.
    std::array<std::int64_t, kRowCount> values_{};
    std::array<int, kRowCount> pointsLeft_{};
    int currentRow_ = 0;

    View title_, playerNode_, profile_, statBox_, statRows_, bonusGrid_, categorySwitch_;
    View overallEffect_, plusStatEffect_, randomStartEffect_, okButton_;
};

}  // namespace pennant
