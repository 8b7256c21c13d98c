/*
 * Writes player data into the child views of a list row, and a count with its limit into a head
 * count label. `applyPlayerInfo` fills a whole row and leaves the identity part to
 * `fillPlayerIdentity`, which can also be used alone with ready-made position and hand texts.
 */
#include "screens/roster/PlayerRow.h"

#include <algorithm>

#include "layouts/roster/components.h"
#include "player/PlayerController.h"
#include "services/QorUtils.h"

namespace pennant {
namespace {

namespace Row = layouts::PlayerRow;
namespace HeadCount = layouts::HeadCount;

}  // namespace

View showHeadCount(View label, int count, int limit) {
    label.label(HeadCount::kLimit).setText(QorUtils::MakeComma(limit));
    return label.label(HeadCount::kCount).setText(QorUtils::MakeComma(count));
}

void stripePlayerRow(View row, int index) {
    // Indexes 0, 2 and 4 show the stripe, 1 and 3 hide it.
    row.child(Row::kStripe).setVisible(index % 2 == 0);
}

void fillPlayerIdentity(View row, const TeamPlayer& player, const std::string& position, const std::string& hand) {
    row.child(Row::kGrade).select(PlayerController::gradeLetter(player.playerType));
    row.label(Row::kOverall, Row::kMain).setNumber(player.overall);
    row.label(Row::kOverall, Row::kAside).setText("/" + std::to_string(player.potentialOverall));
    row.label(Row::kName).setText(player.name);
    row.label(Row::kPosition, Row::kMain).setText(position);
    row.label(Row::kPosition, Row::kAside).setText(hand);
}

void applyPlayerInfo(View row, const TeamPlayer& player, const TeamRoster& roster, PlayerInfoType type) {
    row.setTag(player.playerId).child(Row::kButton).button().setTag(player.playerId);
    fillPlayerIdentity(row, player, shownPosition(player, roster), shownHand(player));
    // The comparison yields 0 or 1, which picks the mark's state for a player outside or inside
    // the line-up.
    row.child(Row::kLineUpMark).select(std::ranges::count(roster.rosterIds, player.playerId) > 0);

    const PlayerRecords records = recordsOf(roster, player.playerId, type);
    // Pitchers and fielders have different figures, so the first key depends on both the player
    // and the page. The columns then take consecutive keys: a first key of 12 would fill them from
    // 12 to 17.
    const int firstKey = firstSortKey(!PlayerController::isFielder(player), columnSetOf(type));
    for (int column = 0; column < kStatColumnCount; ++column)
        row.label(Row::kFigures, column).setText(figureOf(firstKey + column, player, records).text);
}

}  // namespace pennant
