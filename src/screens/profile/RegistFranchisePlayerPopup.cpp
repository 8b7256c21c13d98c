/*
 * Plays the arrival of a franchise player as a chain of animations in which a cue from one
 * timeline starts the next. The stars come first, then the fixed bonus is counted up on all rows
 * together, then the random points fall on one row at a time, and at last the overall changes and
 * the OK button appears. The constructor sets the counters that the cues use up: `countUp_` for
 * the fixed bonus and `pointsLeft_` for the random one. `values_` holds the abilities as currently
 * shown, so it has to rise in step with both.
 */
#include "screens/profile/RegistFranchisePlayerPopup.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "layouts/profile/franchise.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/profile/PlayerProfileController.h"
#include "services/Texts.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

/// The pitchers' rows are made like the fielders'.
namespace StatRow = layouts::ProfileStatProgressFielder;
namespace BonusColumn = layouts::BonusSheet;
namespace Effect = layouts::FranchiseOverall;
namespace Bonus = layouts::BonusPoint;
constexpr TextId kGradeTitle{2410};

constexpr std::array kNumerals{"I", "II", "III", "IV", "V"};
constexpr float kStarInterval = 0.2f;
constexpr float kCountUpDelay = 1;
constexpr float kBonusInterval = 0.5f;

}  // namespace

// `countUp_` is initialised from `grade_` and so must stay declared after it. The abilities come
// from the copy without bonuses, whereas the random points are read from the player as passed in,
// who still has them. `abilityRowsOf` may yield no more than `kRowCount` abilities, since the loop
// doesn't check the row.
RegistFranchisePlayerPopup::RegistFranchisePlayerPopup(const TeamPlayer& player)
    : Popup("server/ccbi/popup/RegistFranchisePlayerPopup.ccbi"),
      player_(PlayerController::removeFranchisePlusStat(player)),
      gain_(PlayerController::getFranchiseRandomStat(player) + player.fchiseBuff),
      grade_(PlayerProfileController::getFranchiseStarForProfile(player.playerId, PROFILE_MY_ROSTER)),
      countUp_(grade_) {
    for (int row = 0; const Ability ability : PlayerController::abilityRowsOf(player)) {
        values_[row] = player_.abilities[ability];
        pointsLeft_[row++] = player.franchiseBonus[ability];
    }
}

void RegistFranchisePlayerPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTitleLabel", title_);
    bind.member("pCcbiPlayerNode", playerNode_);
    bind.member("pCcbiPlayerProfileNode", profile_);
    bind.member("pCcbiStatBoxEffectNode", statBox_);
    bind.member("pCcbiBonusStatGrid", bonusGrid_);
    bind.member("pCcbiPlayerStatSwitch", categorySwitch_);
    bind.member("pCcbiOverallEffectNode", overallEffect_);
    bind.member("pCcbiPlusStatNode", plusStatEffect_);
    bind.member("pCcbiRandomStartStartNode", randomStartEffect_);
    bind.member("pCcbiBtnOk", okButton_);

    bind.timeline("ccbiAnimAppearedPlayerProfilePopup", [this] { playerNode_.show().play("in"); });
    bind.timeline("ccbiAnimAppearedStar", &RegistFranchisePlayerPopup::showStars);
    declareFixedBonusCues(bind);
    declareRandomBonusCues(bind);
    bind.timeline("ccbiAnimStartBonusStatSide", [this] { plusStatEffect_.play("fran_bonus"); });
    bind.timeline("ccbiAnimFinishedBonusStatSide", [this] { overallEffect_.play("in"); });
    // The end of the chain. The button is hidden in `setUp` for a grade of 1 or more, so this cue
    // is what lets the user confirm.
    bind.timeline("ccbiAnimFinishedChangeOverall", [this] {
        PlayerProfileController::setPotentialOverall(profile_, player_.potentialOverall + gain_);
        root().play("finish");
        okButton_.show();
    });
}

// One round for each grade. With grade 3 the first cue lowers `countUp_` to 2 and the labels read
// "(+1)"; the rounds repeat until it is 0. The white cue has to come once in each round, or the
// abilities end up out of step with the plus labels.
void RegistFranchisePlayerPopup::declareFixedBonusCues(Bindings& bind) {
    for (const char* cue : {"ccbiAnimPlusStatIn", "ccbiAnimChangePlusStat"}) {
        bind.timeline(cue, [this] {
            --countUp_;
            applyPlayerPlusStat();
        });
    }
    bind.timeline("ccbiAnimDefaultStatLabelColorWhite", [this] {
        for (std::int64_t& value : values_) ++value;
        showAbilities(false);
    });
    bind.timeline("ccbiAnimDefaultStatLabelColorDefault", [this] { showAbilities(true); });
    // Points still to count replay the round; at 0 the chain moves on to the side panel.
    bind.timeline("ccbiAnimFinishedDefaultStatUp",
                  [this] { countUp_ >= 1 ? statRows_.play("stat_play") : plusStatEffect_.show().play("fran_stat"); });
    bind.timeline("ccbiAnimFinishedDefaultStatSide", [this] {
        randomStartEffect_.show().play("in");
        for (int row = 0; row < kRowCount; ++row) plusLabel(row).hide();
    });
}

void RegistFranchisePlayerPopup::declareRandomBonusCues(Bindings& bind) {
    bind.timeline("ccbiAnimFinishedRandomBonusStart", [this] {
        randomStartEffect_.hide();
        statRows_.play(kDefaultTimeline);
        for (int row = 0; row < kRowCount; ++row) bonusNode(row).play("bonus_in");
        scheduleBonusStep();
    });
    // The number on the bonus node stands in for the row's own label, which is hidden meanwhile
    // but already gets the new value, ready for the cue that shows it again.
    bind.timeline("ccbiAnimStartChangeBonusStatLabel", [this](View bonus) {
        abilityLabel(currentRow_).hide();
        bonus.label(Bonus::kNumber).setNumber(++values_[currentRow_]);
        showAbilities(true);
    });
    bind.timeline("ccbiAnimFinishedChangeBonusStatLabel", [this] { abilityLabel(currentRow_).show(); });
    // The next step is scheduled only now, so a single row is in motion at a time and
    // `currentRow_` still names it when the label cues arrive.
    bind.timeline("ccbiAnimFinishedProgress", [this](View bonus) {
        bonus.play("bonus_replay");
        scheduleBonusStep();
    });
}

void RegistFranchisePlayerPopup::setUp() {
    // Grades 1 to 5 have a numeral, so grade 3 reads "III"; outside that range the index would
    // leave the array.
    const bool hasNumeral = grade_ >= 1 && grade_ <= std::ssize(kNumerals);
    title_.setText(text(kGradeTitle, hasNumeral ? kNumerals[grade_ - 1] : ""));
    for (const View& part : {playerNode_, statBox_, plusStatEffect_, randomStartEffect_, overallEffect_}) part.hide();
    // Below grade 1 the rows never play "in", so the chain that would show the button doesn't
    // start; it is offered at once.
    okButton_.setVisible(grade_ < 1);
    applyStatSide();
    applyPlayerProfile();
}

// Runs before any cue, while `pointsLeft_` still holds the full random bonus; the grid therefore
// shows totals and isn't updated as the points are used up.
void RegistFranchisePlayerPopup::applyStatSide() {
    categorySwitch_.select(player_.playerCategory);
    for (int row = 0; row < kRowCount; ++row) {
        bonusGrid_.label(row, BonusColumn::kFixedBonus).setText(fmt::format("+{}", grade_));
        bonusGrid_.label(row, BonusColumn::kRandomBonus)
            .setText(pointsLeft_[row] < 1 ? "" : fmt::format("+{}", pointsLeft_[row]));
    }
}

void RegistFranchisePlayerPopup::applyPlayerProfile() {
    using namespace PlayerProfileController;
    // Has to come first: the ability and plus labels set next are looked up inside these rows.
    statRows_ = loadInto(statBox_, fmt::format("server/ccbi/popup/regist_franchise/ProfileStatProgress{}.ccbi",
                                               PlayerController::isFielder(player_) ? "Fielder" : "Pitcher"));
    showAbilities(true);
    applyPlayerPlusStat();
    overallEffect_.label(Effect::kBefore).setNumber(player_.overall);
    overallEffect_.label(Effect::kAfter).setNumber(player_.overall + gain_);

    showPlayer(profile_, player_, PROFILE_CANDIDATE, userClubCode());
    setVisibleOverall(profile_, false);
    // Potential and stars start without the bonus; `showStars` and the last cue raise them later.
    setPotentialOverall(profile_, player_.potentialOverall);
    setFailContract(profile_, false);
    setFranchiseStar(profile_, 0);
}

void RegistFranchisePlayerPopup::showStars() {
    using namespace PlayerProfileController;
    overallEffect_.show();
    setFranchiseStar(profile_, shownFranchiseStars(player_, PROFILE_MY_ROSTER));
    // Handed to the star animation as its callback, so that counting follows the stars. The extra
    // delay of a second applies to the rows, not to the box around them.
    const auto countUp = [this] {
        statBox_.show();
        if (grade_ >= 1) statRows_.playWith("in", {.delay = kCountUpDelay});
    };
    animFranchiseStar(profile_, "in", kStarInterval, {this, countUp});
}

void RegistFranchisePlayerPopup::applyPlayerPlusStat() {
    // Grade 3 with 2 still to count gives "(+1)". Before the first cue the result is 0 and the
    // labels stay hidden.
    const int counted = grade_ - countUp_;
    for (int row = 0; row < kRowCount; ++row)
        plusLabel(row).setText(fmt::format("(+{})", counted)).setVisible(counted > 0);
}

void RegistFranchisePlayerPopup::showAbilities(bool coloured) {
    for (int row = 0; row < kRowCount; ++row) {
        const Color color = coloured ? PlayerController::getStatColor(static_cast<int>(values_[row])) : kWhite;
        abilityLabel(row).setNumber(values_[row]).setColor(color);
    }
}

void RegistFranchisePlayerPopup::scheduleBonusStep() {
    after(kBonusInterval, [this] { ccbiAnimFinishedBonusStat(); });
}

// The point is taken off here, before its animation, while the shown value rises later on a cue.
// With no points left in any row, the rows leave and the root goes on to "bonus".
void RegistFranchisePlayerPopup::ccbiAnimFinishedBonusStat() {
    if (const int row = getRandomBonusStatIndex(); row >= 0) {
        currentRow_ = row;
        --pointsLeft_[row];
        bonusNode(row).play("bonus_play_");
        return;
    }
    statRows_.play("out");
    root().play("bonus");
    for (int row = 0; row < kRowCount; ++row) bonusNode(row).play("fran_0%");
}

// Starts at a random row and walks on past empty ones, wrapping round. From row 4, with points in
// row 1 alone, it tries 4, 5, 0 and 1. A remaining point is thus always found, and -1 means that
// all rows are used up.
int RegistFranchisePlayerPopup::getRandomBonusStatIndex() const {
    const int first = Random::shared().below(kRowCount);
    for (int offset = 0; offset < kRowCount; ++offset) {
        if (const int row = (first + offset) % kRowCount; pointsLeft_[row] > 0) return row;
    }
    return -1;
}

View RegistFranchisePlayerPopup::abilityLabel(int row) const {
    return statRows_.label(row, StatRow::kFigures, StatRow::kAbility);
}

View RegistFranchisePlayerPopup::plusLabel(int row) const {
    return statRows_.label(row, StatRow::kFigures, StatRow::kPlus);
}

View RegistFranchisePlayerPopup::bonusNode(int row) const {
    return statRows_.child(row, StatRow::kBonusPoint);
}

}  // namespace pennant
