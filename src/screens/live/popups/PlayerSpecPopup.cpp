/*
 * Shows a player's records as a bar graph and, for the selected bar, the statistics and points of
 * that game. request fetches the report and opens the popup on its last record. A touched bar
 * changes selected_, and applyPlayerPointInfo then rewrites the date, the rows and the totals from
 * it. The record names a game by date and number, while the details are looked up in report_;
 * without a game, dashes take their place. After opening, the total is counted up a step a frame,
 * with touches blocked until it is reached.
 */
#include "screens/live/popups/PlayerSpecPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/LiveGameApi.h"
#include "base/Find.h"
#include "layouts/live/card_popups.h"
#include "screens/live/cards/PointGraph.h"
#include "services/LiveGameContext.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "widget/QorBarGraph.h"

namespace pennant {
namespace {

namespace Slot = layouts::Record_slot_1;
namespace Report = layouts::PlayerSpecPopup;
enum class Role { Batter = 1, Pitcher = 2 };

constexpr int kGraphHeadroom = 70;
constexpr TextId kFielding = liveText(26, 5);
constexpr TextId kBatting = liveText(26, 6);
constexpr TextId kPitching = liveText(26, 7);
constexpr TextId kPointUnit = liveText(999, 28);

/// Labels that are words rather than abbreviations.
constexpr std::pair<SpecType, TextId> kWordLabels[] = {
    {SpecType::BatFc, liveText(999, 40)},      {SpecType::BatPickoff, liveText(999, 41)},
    {SpecType::FldPickoff, liveText(999, 41)}, {SpecType::PitBk, liveText(999, 42)},
    {SpecType::FeatPg, liveText(999, 43)},     {SpecType::FeatNh, liveText(999, 44)},
    {SpecType::FeatCh, liveText(999, 45)},     {SpecType::FeatGs, liveText(999, 46)},
};

/// A row's label in the player's language.
std::string statName(SpecType type) {
    // Types without an entry keep the name from Spec; an entry is needed only where that name
    // should give way to a translated word.
    const auto* word = findIf(kWordLabels, [&](const auto& entry) { return entry.first == type; });
    return word ? text(word->second) : Spec::getSpecName(type);
}

}  // namespace

void PlayerSpecPopup::request(Node* owner, std::shared_ptr<KDXPlayer> player) {
    if (!player) return;
    // The lambda keeps its own share of the player, so position and name are still there when the
    // answer arrives.
    const auto processSpec = [player](const JSONNode& answer) {
        openPopup<PlayerSpecPopup>(Spec(answer), player->playerPos, player->fullName);
    };
    LiveGameApi::getPlayerSpec(player->kdxPlayerId, {owner, processSpec});
}

// Steps by a tenth of the points until 10 or fewer are left, then by ones. For 127 that is 12 at a
// time up to 120, then 121 to 127; -127 runs the same way downwards. The clamp keeps it from
// overshooting. The count is meant to start from 0: a gap above 10 then means at least 11 points,
// so the tenth is never 0 and the count cannot stall.
int PlayerSpecPopup::countUpStep(int shown, int points) {
    constexpr int kSingleSteps = 10;
    // Taken in 64 bits, because the difference of two ints may not fit into one.
    const std::int64_t gap = std::int64_t{points} - shown;
    const std::int64_t step = std::abs(gap) <= kSingleSteps ? 1 : std::abs(points / 10);
    return static_cast<int>(shown + std::clamp(gap, -step, step));
}

// Members are initialised in the order of their declaration, so report_ has to be declared before
// records_, and records_ before selected_. records_ reads the member and not the parameter, which
// has been moved from by then.
PlayerSpecPopup::PlayerSpecPopup(Spec report, std::string position, std::string fullName)
    : LivePopup("server/ccbi/Live/Popup/PlayerSpecPopup.ccbi"),
      report_(std::move(report)),
      position_(std::move(position)),
      fullName_(std::move(fullName)),
      records_(seasonRecords(report_, LiveGameContext::GetInstance()->liveRecentDateId)),
      selected_(records_.empty() ? MyRecordInfo() : records_.back()) {}

void PlayerSpecPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiFirstDetailGrid", detailGrids_[0]);
    bind.member("pCcbiSecondDetailGrid", detailGrids_[1]);
    bind.member("pCcbiThirdDetailGrid", detailGrids_[2]);
    bind.member("pCcbiDefenseFirstGrid", defenseGrids_[0]);
    bind.member("pCcbiDefenseSecondGrid", defenseGrids_[1]);
    bind.member("pCcbiPositionSwitch", positionSwitch_);
    bind.member("pCcbiPlayerNameLabel", nameLabel_);
    bind.member("pCcbiDateLabel", dateLabel_);
    bind.member("pCcbiTotalPointLabel", totalLabel_);
    bind.member("pCcbiBonusCompositeLabel", bonusLine_);
    bind.member("pCcbiTotalPointCompositeLabel", splitLine_);
    bind.member("pCcbiPointGraph", graph_);
    bind.timeline("ccbLpStartAni", [this] { countUp(0); });
}

void PlayerSpecPopup::setUp() {
    nameLabel_.setText(fmt::format("{}, {}", fullName_, position_));
    // Exactly "P" means a pitcher; any other position is treated as a batter.
    positionSwitch_.select(position_ == "P" ? Role::Pitcher : Role::Batter);
    applyPlayerPointInfo();
    if (auto* graph = graph_.as<QorBarGraph>()) {
        graph->setIsChanged({this, &PlayerSpecPopup::changePointGraph});
        showPointGraph(*graph, records_, kGraphHeadroom, BarLabels::DayAbove);
    }
}

void PlayerSpecPopup::onOpened() {
    // Lifted at the end of countUp, which the timeline "ccbLpStartAni" starts.
    block_.block();
    root().play("in");
    // setUp has already written the full total, so it is put back to 0 for the count. Without a
    // game there is nothing to count, and the text stays.
    if (selectedGame()) showTotal(0);
    for (const View& grid : {detailGrids_[0], detailGrids_[1], detailGrids_[2], defenseGrids_[0], defenseGrids_[1]}) {
        for (const View& slot : grid.children()) slot.play("in");
    }
}

const DetailStats* PlayerSpecPopup::selectedGame() const {
    // Without records selected_ is only a default value and must not be looked up. Callers have to
    // be ready for null.
    return records_.empty() ? nullptr : report_.findGame(selected_.dateId, selected_.gameNo);
}

void PlayerSpecPopup::changePointGraph(int bar) {
    // Ignores bars outside the records and the one already selected, which would only rebuild the
    // same rows.
    if (bar < 0 || bar >= std::ssize(records_) || records_[bar] == selected_) return;
    selected_ = records_[bar];
    applyPlayerPointInfo();
}

void PlayerSpecPopup::applyPlayerPointInfo() {
    dateLabel_.setText(records_.empty() ? "-"
                                        : SimpleDate::getDateFormatStr(selected_.dateId, SimpleDateType::MonthDayWeek));
    applyDetailList(selectedGame());
    applyPlayerTotalPoint(selectedGame());
}

void PlayerSpecPopup::applyDetailList(const DetailStats* game) {
    const auto fill = [&](View grid, const std::vector<SpecType>& types) {
        // The rows of the game shown before are dropped, as the list is built anew for each
        // selection.
        grid.removeAllChildren();
        for (const SpecType type : types) {
            const View slot = addRow(grid, "server/ccbi/Live/Popup/record/Record_slot_1.ccbi");
            // Without a game the rows are still there, with "-" as the count and no points.
            const SpecRow row = game ? report_.rowOf(*game, type) : SpecRow{"-", std::nullopt};
            slot.label(Slot::kStatName).setText(statName(type));
            slot.label(Slot::kCount).setText(row.count);
            // A row without points stays blank, which tells it from a row that earned 0.
            slot.label(Slot::kPoints).setText(row.points ? signedPointsText(*row.points) : "");
            slot.label(Slot::kPoints).setColor(pointsColor(row.points.value_or(0)));
        }
        refreshList(grid);
        grid.parent().setVisible(!types.empty());
    };
    // The position played in this game decides the columns, and it may differ from the player's
    // usual one, which is used only when there is no game.
    const SpecColumns columns = specColumnsFor(game ? game->playerPos : position_);
    for (std::size_t i = 0; i < detailGrids_.size(); ++i) fill(detailGrids_[i], columns.detail[i]);
    for (std::size_t i = 0; i < defenseGrids_.size(); ++i) fill(defenseGrids_[i], columns.defense[i]);
}

void PlayerSpecPopup::applyPlayerTotalPoint(const DetailStats* game) {
    const SpecTotals totals = game ? report_.totalsOf(*game, &statName) : SpecTotals();
    bonusLine_.setVisible(totals.bonus > 0).label(Report::kBonusText).setText(totals.bonusText);

    const int points = game ? game->lp : kNoPoints;
    showTotal(points);
    totalLabel_.setColor(pointsColor(points));

    const auto part = [](TextId name, bool isShown, std::int64_t value) {
        // The sign is always written: 5 gives " +5" and 0 gives " +0", while a part that is not
        // shown gives " -".
        return text(name) + (isShown ? fmt::format(" {:+}", value) : " -");
    };
    splitLine_.label(Report::kMainPart).setText(part(position_ == "P" ? kPitching : kBatting, game, totals.main));
    // The main part is shown for any game, even at 0, but fielding of 0 reads as "-".
    splitLine_.label(Report::kFieldingPart).setText(part(kFielding, totals.fielding != 0, totals.fielding));
}

// Leaves the colour alone, so during the count the total already has the colour of the final
// points.
void PlayerSpecPopup::showTotal(int points) {
    totalLabel_.setText(signedPointsText(points) + " " + text(kPointUnit));
}

void PlayerSpecPopup::countUp(int shown) {
    const DetailStats* game = selectedGame();
    if (game) showTotal(shown);
    // Also the way out when there is no game or it earned 0: the block is lifted on the first
    // call.
    if (!game || shown == game->lp) return block_.lift();
    // Each step waits for the next frame, so every intermediate total gets drawn.
    atNextFrame([this, next = countUpStep(shown, game->lp)] { countUp(next); });
}

}  // namespace pennant
