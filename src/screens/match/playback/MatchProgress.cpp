/*
 * Keeps the score sheet position of the playback: which club bats, the inning, and for each club
 * its place in the batting order, its pitcher and its count of pitching changes. The lists of the
 * result stay as they came; lookups answer 0 or null where an entry is missing. A pitching change
 * takes two steps, announcePitcher and then takeTheMound, and both act on the club that is
 * fielding at that moment, so the half-inning must not change between them.
 */
#include "screens/match/playback/MatchProgress.h"

#include <algorithm>

#include "base/Find.h"
#include "playengine/Field.h"

namespace pennant {

namespace {

constexpr std::array<std::string_view, kLineUpPlaceCount> kPositions{"P",  "C",  "B1", "B2", "B3",
                                                                     "SS", "LF", "CF", "RF", "DH"};

/// The pitcher's place for a text that names no other.
int getPosidx(std::string_view position) {
    const auto found = std::ranges::find(kPositions, position);
    return found == kPositions.end() ? field::kPitcher : static_cast<int>(found - kPositions.begin());
}

int pitcherAt(const GameSide& side, size_t turn) {
    return turn < side.pitcherIds.size() ? side.pitcherIds[turn] : 0;
}

}  // namespace

// The argument has been moved from by the time isUserHome_ is set, so that reads result_, which is
// declared before it.
MatchProgress::MatchProgress(GameResult result, int myTeamId)
    : result_(std::move(result)), isUserHome_(result_.home.team.teamId == myTeamId) {
    for (const TeamType club : {TeamType::Away, TeamType::Home}) stateOf(club).pitcherId = pitcherAt(side(club), 0);
}

// kPitcherIndex is -1 and passes the range test because std::ssize is signed; the pitcher test
// then comes before startings[index] is read. A place with id 0 belongs to the pitcher, so after a
// change the new pitcher bats there.
int MatchProgress::getPlayerId(int index, TeamType club) const {
    const std::vector<StartingInfo>& startings = side(club).startings;
    if (index >= std::ssize(startings)) return 0;
    return index == kPitcherIndex || startings[index].playerId == 0 ? stateOf(club).pitcherId
                                                                    : startings[index].playerId;
}

const GamePlayer* MatchProgress::findPlayer(int playerId, TeamType club) const {
    return findIn(side(club).players, playerId);
}

std::array<int, kLineUpPlaceCount> MatchProgress::lineUp(TeamType club) const {
    const int starter = pitcherAt(side(club), 0);
    std::array<int, kLineUpPlaceCount> playerIds{starter};
    for (const auto& [position, playerId] : side(club).startings) {
        const int place = getPosidx(position);
        // A missing id stands for the starting pitcher, except at DH, where it must stay 0 to say
        // that there is none.
        if (playerId != 0 || place != kDesignatedHitterPlace) playerIds[place] = playerId != 0 ? playerId : starter;
    }
    // With a designated hitter the mound belongs to the starter, even if an entry with an unknown
    // position has just landed there.
    if (playerIds[kDesignatedHitterPlace] != 0) playerIds[field::kPitcher] = starter;
    return playerIds;
}

int MatchProgress::getPlayerIdForChristMasEvent(int fielder, TeamType club) const {
    const std::vector<StartingInfo>& startings = side(club).startings;
    const auto starter = std::ranges::find(startings, kPositions[fielder], &StartingInfo::pos);
    return fielder == field::kPitcher || starter == startings.end() ? 0 : starter->playerId;
}

bool MatchProgress::wearsCostume(int playerId, TeamType club) const {
    constexpr std::string_view kCostumeSkill = "CANDY_CANE";
    const GamePlayer& player = side(club).player(playerId);
    return player.skillCode1 == kCostumeSkill || player.skillCode2 == kCostumeSkill;
}

// Wraps within the batting club's own order: after index 8 comes 0. The other club's index is
// untouched, so it resumes where it stopped.
void MatchProgress::nextBatter() {
    int& index = stateOf(batting_).battingIndex;
    index = (index + 1) % kBattersInOrder;
    isNewBatter_ = true;
}

void MatchProgress::nextHalfInning() {
    // Tested before the sides swap, since an inning is over only when the home club has batted.
    if (batting_ == TeamType::Home) ++inning_;
    batting_ = fielding();
    isNewBatter_ = true;
}

void MatchProgress::announcePitcher(int playerId) {
    newPitcherId_ = playerId;
    ++stateOf(fielding()).pitcherChanges;
}

// With pitchers 11, 14 and 19 listed, a first change that names a stranger raises the count to 1
// and yields 14.
int MatchProgress::duePitcherId() const {
    if (findPlayer(newPitcherId_, fielding())) return newPitcherId_;
    return pitcherAt(side(fielding()), stateOf(fielding()).pitcherChanges);
}

void MatchProgress::takeTheMound() {
    if (const int playerId = duePitcherId()) stateOf(fielding()).pitcherId = playerId;
}

const char* sideName(TeamType club) {
    return club == TeamType::Home ? "HOME" : "AWAY";
}

}  // namespace pennant
