/*
 * Reads one ranking entry from its JSON object; each key is spelled exactly like the member it
 * fills, so renaming one needs care.
 */
#include "screens/live/ranking/RankPlayer.h"

#include "base/Json.h"

namespace pennant {

RankPlayer::RankPlayer(const JSONNode& json)
    : name(json["name"].asText()),
      teamCode(json["teamCode"].asText()),
      imgPath(json["imgPath"].asText()),
      playerType(json["playerType"].asText()),
      kdxPlayerId(json["kdxPlayerId"].asInt64()),
      rank(json["rank"].asInt()),
      point(json["point"].asInt()),
      cost(json["cost"].asInt()) {}

}  // namespace pennant
