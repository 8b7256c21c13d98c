/*
 * Reads the answer that starts a match into plain values for the screens shown before it.
 * GameLoadingInfo builds both sides from one node, telling them apart by key prefix, and then
 * files the boosts under their ids. A side's team, ladder standing and pitcher are optionals, so a
 * reader must test them before use.
 */
#include "model/GameLoadingInfo.h"

#include "model/ImagePath.h"
#include "model/Reading.h"
#include "model/Skill.h"

namespace pennant {

GameLadderTeam::GameLadderTeam(const JSONNode& json)
    : ladderGroupCode(json["ladderGroupCode"].asText()),
      ladderGradeCode(json["ladderGradeCode"].asText()),
      subGrade(json["subGrade"].asInt()),
      point(json["point"].asInt()),
      rank(json["rank"].asInt()) {}

GameTip::GameTip(const JSONNode& json) : text(json["gameTip"].asText()) {}

BoostItem::BoostItem(const JSONNode& json)
    : itemId(json["itemId"].asInt()),
      name(json["name"].asText()),
      descr(json["descr"].asText()),
      paymentType(json["paymentType"].asText()),
      payment(json["payment"].asInt()),
      imgPath(getFullImgPath(json["imgPath"].asText())) {}

// The image name is kept as the server sent it, whereas a boost's goes through getFullImgPath
// while it is read.
GameLoadingPlayer::GameLoadingPlayer(const JSONNode& json)
    : name(json["name"].asText()),
      pos(json["pos"].asText()),
      playerId(json["playerId"].asInt()),
      teamCode(json["teamCode"].asText()),
      overall(json["overall"].asInt()),
      throwHand(json["throwHand"].asText()),
      battingHand(json["battingHand"].asText()),
      playerType(json["playerType"].asText()),
      imgPath(json["imgPath"].asText()),
      spNo(json["spNo"].asInt(1)),
      skill1(sharedIfFilled<Skill>(json["skill1"])),
      skill2(sharedIfFilled<Skill>(json["skill2"])),
      fchiseBuff(json["fchiseBuff"].asInt()),
      fchiseRegCnt(json["fchiseRegCnt"].asInt()),
      peakYear(json["peakYear"].asInt()) {}

// With "away" the keys are "awayTeam", "awayLadderTeam", "awayDivisionRank" and
// "awayStartingPitcher".
GameLoadingSide::GameLoadingSide(const JSONNode& json, const std::string& side)
    : team(optionalIfFilled<GameTeam>(json[side + "Team"])),
      ladderTeam(optionalIfFilled<GameLadderTeam>(json[side + "LadderTeam"])),
      divisionRank(json[side + "DivisionRank"].asInt()),
      startingPitcher(optionalOf<GameLoadingPlayer>(json[side + "StartingPitcher"])) {}

GameLoadingInfo::GameLoadingInfo(const JSONNode& json) : away(json, "away"), home(json, "home") {
    // Of two items with the same id, try_emplace keeps the first. The map key comes from the same
    // field as the item's own itemId, so the two agree.
    for (const JSONNode& item : json["teamBoostingItems"]) boostItems.try_emplace(item["itemId"].asInt(), item);
}

}  // namespace pennant
