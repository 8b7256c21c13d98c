/*
 * Turns the answer for a finished match into values that the result screens can query. GameResult
 * builds its two sides from the same node, each reading the keys with its own prefix. A side
 * stores players and stat lines by player id, while its fielder, pitcher and starting lists hold
 * only ids. Readers walk those lists and resolve each id through the side's lookups, which cope
 * with an id that has no entry.
 */
#include "model/GameResult.h"

#include <iterator>

#include "base/Json.h"
#include "model/ImagePath.h"
#include "model/Reading.h"
#include "model/Reward.h"

namespace pennant {

namespace {

template <class T>
const T& foundOrBlank(const std::map<int, T>& models, int playerId) {
    // There is one blank per type, built on first use and kept until the program ends, so a
    // reference to it stays valid. A found record is returned by reference too, and that one lasts
    // only as long as its map entry.
    static const T kBlank;
    const auto found = models.find(playerId);
    return found == models.end() ? kBlank : found->second;
}

}  // namespace

GameScoreBoard::GameScoreBoard(const JSONNode& json)
    : run(json["run"].asInt()), hit(json["hit"].asInt()), error(json["error"].asInt()), bb(json["bb"].asInt()) {}

StartingInfo::StartingInfo(const JSONNode& json) : pos(json["pos"].asText()), playerId(json["playerId"].asInt()) {}

GameRecords::GameRecords(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      inning(json["inning"].asInt()),
      run(json["run"].asInt()),
      dir(json["dir"].asText()) {}

GameSkill::GameSkill(const JSONNode& json)
    : skillCode(json["skillCode"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())),
      descr(json["descr"].asText()),
      title(json["title"].asText()) {}

GameBoosting::GameBoosting(const JSONNode& json)
    : itemAttrCode(json["itemAttrCode"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())),
      msg(json["msg"].asText()),
      name(json["name"].asText()),
      descr(json["descr"].asText()) {}

// Innings are the exception to the flat layout: for "home" they come from "homeInnings" inside
// "scoreBoard". The rating falls back to kNoPoint, not 0, so that a match without one can be told
// from a rating of zero.
GameSide::GameSide(const JSONNode& json, const std::string& side)
    : team(json[side + "Team"]),
      score(json[side + "Score"].asInt()),
      innings(listOf<GameScoreBoard>(json["scoreBoard"][side + "Innings"])),
      players(mapOf(json[side + "Players"], &GamePlayer::playerId)),
      gameStats(mapOf(json[side + "GameStats"], &PlayerRecords::playerId)),
      seasonStats(mapOf(json[side + "SeasonStats"], &PlayerRecords::playerId)),
      cpId(json[side + "CpId"].asInt()),
      fielderIds(intsOf(json[side + "FielderIds"])),
      pitcherIds(intsOf(json[side + "PitcherIds"])),
      startings(listOf<StartingInfo>(json[side + "Startings"])),
      point(json[side + "Point"].asInt(kNoPoint)),
      pointDelta(json[side + "PointDelta"].asInt()),
      boxScore(json[side + "BoxScoreStats"]) {}

const GamePlayer& GameSide::player(int playerId) const {
    return foundOrBlank(players, playerId);
}

const PlayerRecords& GameSide::gameStatsOf(int playerId) const {
    return foundOrBlank(gameStats, playerId);
}

const PlayerRecords& GameSide::seasonStatsOf(int playerId) const {
    return foundOrBlank(seasonStats, playerId);
}

// The away reward is looked at first, and the home one is read only when that is empty, so a
// single reward is kept even if both are filled.
GameResult::GameResult(const JSONNode& json)
    : home(json, "home"),
      away(json, "away"),
      momPlayerId(json["momPlayerId"].asInt()),
      gameType(json["gameType"].asText()),
      winStatus(json["winStatus"].asText()),
      reward(sharedIfFilled<Reward>(json[json["rewardForAway"].empty() ? "rewardForHome" : "rewardForAway"])),
      homeruns(listOf<GameRecords>(json["homeruns"])),
      stealBases(listOf<GameRecords>(json["stealBases"])),
      replayData(json["replayData"].asText()),
      playerLvUps(listOf<PlayerLevelUp>(json["playerLvUps"])),
      boostingItems(listOf<GameBoosting>(json["boostingItems"])) {
    // When a code occurs twice, the later skill replaces the earlier one. The map also sorts the
    // skills by code, which sets the order that getSkillListPtr counts in.
    for (const GameSkill& skill : listOf<GameSkill>(json["skills"])) skills.insert_or_assign(skill.skillCode, skill);
}

// The range test comes before std::next, which must not step past the end. With codes "B" and "A"
// read in that order, index 0 gives "A", 1 gives "B" and 2 gives null. The pointer refers into
// this result's map and must not outlive it.
const GameSkill* GameResult::getSkillListPtr(int index) const {
    return index >= 0 && index < std::ssize(skills) ? &std::next(skills.begin(), index)->second : nullptr;
}

}  // namespace pennant
