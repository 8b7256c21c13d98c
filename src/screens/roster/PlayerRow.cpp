#include "screens/roster/PlayerRow.h"

#include <algorithm>

#include "player/PlayerController.h"
#include "services/QorUtils.h"

namespace pennant {
namespace {

/// In each of the row's two composite labels.
enum PairTag { kMain, kAside };
enum HeadCountTag { kCount, kLimit };

}  // namespace

View showHeadCount(View label, int count, int limit) {
    label.label(kLimit).setText(QorUtils::MakeComma(limit));
    return label.label(kCount).setText(QorUtils::MakeComma(count));
}

void stripePlayerRow(View row, int index) {
    row.child(kRowStripe).setVisible(index % 2 == 0);
}

void fillPlayerIdentity(View row, const TeamPlayer& player, const std::string& position, const std::string& hand) {
    row.child(kRowGrade).select(PlayerController::gradeLetter(player.playerType));
    row.label(kRowOverall, kMain).setNumber(player.overall);
    row.label(kRowOverall, kAside).setText("/" + std::to_string(player.potentialOverall));
    row.label(kRowName).setText(player.name);
    row.label(kRowPosition, kMain).setText(position);
    row.label(kRowPosition, kAside).setText(hand);
}

void applyPlayerInfo(View row, const TeamPlayer& player, const TeamRoster& roster, PlayerInfoType type) {
    row.setTag(player.playerId).child(kRowButton).button().setTag(player.playerId);
    fillPlayerIdentity(row, player, shownPosition(player, roster), shownHand(player));
    row.child(kRowLineUpMark).select(std::ranges::count(roster.rosterIds, player.playerId) > 0);

    const PlayerRecords records = recordsOf(roster, player.playerId, type);
    const int firstKey = firstSortKey(!PlayerController::isFielder(player), columnSetOf(type));
    for (int column = 0; column < kStatColumnCount; ++column)
        row.label(kRowFigures, column).setText(figureOf(firstKey + column, player, records).text);
}

}  // namespace pennant
