/*
 * Holds a club's players and derives from them the sorted, filtered list that a screen shows.
 * reset() takes the roster, sortPlayer() reorders the roster's own fielders or pitchers, and
 * applyFilter() then copies those who pass into listed_. Since listed_ is a derived list of
 * pointers, a method that alters the players or their order ends by running the filter again. A
 * change to the public filter takes effect only at the next such run.
 */
#include "screens/roster/PlayerListController.h"

#include <algorithm>

#include "model/ClubTable.h"

namespace pennant {
namespace {

constexpr std::array kPositions{"C", "1B", "2B", "3B", "SS", "LF", "RF", "CF", "DH", "SP", "RP", "CP"};
constexpr std::array kHands{"L", "R", "S"};
constexpr std::array kGrades{"B", "S", "G", "P"};
constexpr std::array kGrowthStates{"GROW", "GOLDEN", "DECLINE"};
/// The highest rating of each of the filter's ranges.
constexpr std::array kRatingRanges{10, 15, 20, 25, 30};

/// Counting from 1; 0 for a word that the list lacks.
int numberIn(const auto& words, const std::string& word) {
    const auto found = std::find(words.begin(), words.end(), word);
    return found == words.end() ? 0 : static_cast<int>(found - words.begin()) + 1;
}

int rangeOf(int rating) {
    // Rating 10 gives 1, 12 gives 2 as 15 is the first limit not below it, and 0 or 31 gives 0.
    if (rating < 1 || rating > kRatingRanges.back()) return 0;
    return static_cast<int>(std::ranges::lower_bound(kRatingRanges, rating) - kRatingRanges.begin()) + 1;
}

int clubNumber(const std::string& code) {
    const Club* own = findClub(code);
    if (!own) return 0;
    const auto place = [](const Club& club) { return std::tie(club.league, club.division, club.code); };
    // Counting the clubs up to and including this one gives a rank from 1, so 0 stays free for an
    // unknown code.
    return static_cast<int>(
        std::ranges::count_if(allClubs(), [&](const Club& club) { return place(club) <= place(*own); }));
}

}  // namespace

PlayerFilter::PlayerFilter() {
    for (auto& group : options) group.set();
}

bool PlayerFilter::checkedOptionPlayer(const TeamPlayer& player) const {
    // Entry 0 is looked at first, and the number is worked out only if it is off. An unknown value
    // also counts as entry 0, so it passes only when everyone does.
    const auto passes = [&](Group group, auto entry) { return options[group][0] || options[group][entry()]; };
    return passes(kOverall, [&] { return rangeOf(player.overall); }) &&
           passes(kPotential, [&] { return rangeOf(player.potentialOverall); }) &&
           passes(kClub, [&] { return clubNumber(player.teamCode); }) &&
           passes(kGrade, [&] { return numberIn(kGrades, player.playerType); }) &&
           passes(kGrowth, [&] { return numberIn(kGrowthStates, player.growState); });
}

void PlayerListController::reset(const JSONNode& answer) {
    roster_ = std::make_shared<TeamRoster>(answer);
    applyFilter();
}

void PlayerListController::changePlayerType(bool pitchers) {
    pitchers_ = pitchers;
    infoType_ = PlayerInfoType::Abilities;
    // With the directions cleared, the sort below starts from false, descending, and leaves the
    // next sort by overall ascending.
    sortAscending_.clear();
    sortPlayer(kByOverall);
}

void PlayerListController::changePlayerInfoType(bool next) {
    // Going back adds 4 rather than -1, which keeps the remainder from going negative: (0 + 4) % 5
    // = 4.
    const int step = next ? 1 : kPlayerInfoTypeCount - 1;
    infoType_ = static_cast<PlayerInfoType>((static_cast<int>(infoType_) + step) % kPlayerInfoTypeCount);
}

double PlayerListController::sortValue(int key, const TeamPlayer& player) const {
    if (key == kByName) return static_cast<unsigned char>(player.name[0]);
    if (key == kByPosition) {
        // The position weighs four times the hand, so the hand only parts equal positions: 1B with
        // L is 2 * 4 + 1 = 9, C with S is 1 * 4 + 3 = 7.
        return numberIn(kPositions, shownPosition(player, *roster_)) * (std::ssize(kHands) + 1.0) +
               numberIn(kHands, shownHand(player));
    }
    return figureOf(key, player, recordsOf(*roster_, player.playerId, infoType_)).value;
}

void PlayerListController::sortPlayer(int key) {
    bool& ascending = sortAscending_[{infoType_ >= PlayerInfoType::Ladder, key}];
    Players& players = playersOfType();
    std::vector<double> values;
    for (const auto& player : players) values.push_back(sortValue(key, *player));

    // An exchange sort, which also settles the order of equals.
    for (std::size_t i = 0; i < players.size(); ++i) {
        for (std::size_t j = i + 1; j < players.size(); ++j) {
            if (ascending ? values[i] <= values[j] : values[i] >= values[j]) continue;
            std::swap(values[i], values[j]);
            std::swap(players[i], players[j]);
        }
    }
    ascending = !ascending;
    applyFilter();
}

void PlayerListController::applyFilter() {
    listed_.clear();
    for (const auto& player : playersOfType()) {
        player->optionChecked = filter.checkedOptionPlayer(*player);
        if (player->optionChecked) listed_.push_back(player);
    }
}

void PlayerListController::updatePlayerData(const std::shared_ptr<TeamPlayer>& player) {
    // Without this test, the assignment below would add a stranger to the map.
    if (!roster_->find(player->playerId)) return;
    roster_->playersById[player->playerId] = player;
    for (Players* players : {&roster_->fielders, &roster_->pitchers})
        std::ranges::replace(*players, player->playerId, player, &TeamPlayer::playerId);
    applyFilter();
}

bool PlayerListController::removePlayer(int playerId) {
    const auto isHe = [&](const auto& player) { return player->playerId == playerId; };
    // A player whom the filter hides isn't in listed_ and so isn't removed.
    if (playerId <= 0 || std::ranges::none_of(listed_, isHe)) return false;
    std::erase_if(playersOfType(), isHe);
    roster_->playersById.erase(playerId);
    --roster_->playerCount;
    applyFilter();
    return true;
}

}  // namespace pennant
