/*
 * Reads clubs, players and a player's growth from match answers. Most fields are copied one for
 * one; the position to show is settled at the end, from fields that must already be set.
 */
#include "model/GamePlayer.h"

#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {

GameTeam::GameTeam(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      teamName(json["teamName"].asText()),
      teamCode(json["teamCode"].asText()),
      divisionCode(json["divisionCode"].asText()),
      leagueCode(json["leagueCode"].asText()) {}

GamePlayer::GamePlayer(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      playerType(json["playerType"].asText()),
      fullName(json["fullName"].asText()),
      name(json["name"].asText()),
      teamCode(json["teamCode"].asText()),
      overall(json["overall"].asInt()),
      pitcherPos(json["pitcherPos"].asText()),
      pos(json["pos"].asText()),
      playerCategory(json["playerCategory"].asText()),
      imgPath(json["imgPath"].asText()),
      playerPos(json["playerPos"].asText()),
      skillCode1(nullableText(json["skillCode1"])),
      skillCode2(nullableText(json["skillCode2"])),
      fchiseStarCnt(json["fchiseStarCnt"].asInt()),
      peakYear(json["peakYear"].asInt()) {
    // A pitcher's role replaces whatever playerPos the server sent. Other players keep a filled
    // playerPos and fall back to pos only when it is empty. The text "null" in pos counts as no
    // position, so playerPos then stays empty.
    if (playerCategory == "PITCHER") {
        playerPos = pitcherPos;
    } else if (playerPos.empty() && pos != "null") {
        playerPos = pos;
    }
}

PlayerLevelUp::PlayerLevelUp(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      cost(json["cost"].asInt(1)),
      prevNativeOverall(json["prevNativeOverall"].asInt(1)),
      nativeOverall(json["nativeOverall"].asInt(1)) {
    // A flag's key is the ability's own key followed by "Up", so an ability added to kAllAbilities
    // is read without a change here.
    for (const Ability ability : kAllAbilities) abilityUps[ability] = json[abilityKey(ability) + "Up"].asBool();
    player = optionalOf<GamePlayer>(json["player"]);
}

}  // namespace pennant
