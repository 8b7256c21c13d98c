#include "model/GamePlayer.h"


#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {

GameTeam::GameTeam(const JSONNode& json) : teamId(json["teamId"].asInt()), teamName(json["teamName"].asString()), teamCode(json["teamCode"].asString()), divisionCode(json["divisionCode"].asString()), leagueCode(json["leagueCode"].asString()) {}

GamePlayer::GamePlayer(const JSONNode& json) : playerId(json["playerId"].asInt()), playerType(json["playerType"].asString()), fullName(json["fullName"].asString()), name(json["name"].asString()), teamCode(json["teamCode"].asString()), overall(json["overall"].asInt()), pitcherPos(json["pitcherPos"].asString()), pos(json["pos"].asString()), playerCategory(json["playerCategory"].asString()), imgPath(json["imgPath"].asString()), playerPos(json["playerPos"].asString()), skillCode1(nullableText(json["skillCode1"])), skillCode2(nullableText(json["skillCode2"])), fchiseStarCnt(json["fchiseStarCnt"].asInt()), peakYear(json["peakYear"].asInt()) {
if (playerCategory == "PITCHER") {
playerPos = pitcherPos;
} else if (playerPos.empty() && pos != "null") {
playerPos = pos;
}
}

PlayerLevelUp::PlayerLevelUp(const JSONNode& json) : playerId(json["playerId"].asInt()), cost(json["cost"].asInt(1)), prevNativeOverall(json["prevNativeOverall"].asInt(1)), nativeOverall(json["nativeOverall"].asInt(1)) {
for (const Ability ability : kAllAbilities) abilityUps[ability] = json[abilityKey(ability) + "Up"].asBool();
if (json.has("player")) player.emplace(json["player"]);
}

}  // namespace pennant
