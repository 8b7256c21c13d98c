/*
 * Turns the JSON of Live cards and of the real players behind them into plain structs. Each
 * constructor reads its fields once, and nested objects are built through sharedOf and listOf, so
 * one list answer yields the whole tree of cards and players.
 */
#include "model/LivePlayer.h"

#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {

// The name parts come from the nested "person" object. fullName is built from members declared
// before it, so firstName and personLastName must stay above it in the struct. Without a first
// name it is the last name alone, with no leading space.
KDXPlayer::KDXPlayer(const JSONNode& json)
    : kdxPlayerId(json["kdxPlayerId"].asInt64()),
      personId(json["personId"].asInt()),
      cost(json["cost"].asInt()),
      uniformNumber(json["uniformNumber"].asInt()),
      lastName(json["lastName"].asText()),
      playerPos(json["playerPos"].asText()),
      teamCode(json["teamCode"].asText()),
      spYN(json["spYN"].asText("N")),
      firstName(nullableText(json["person"]["firstName"])),
      name(nullableText(json["person"]["name"])),
      personLastName(nullableText(json["person"]["lastName"])),
      fullName(firstName.empty() ? personLastName : firstName + " " + personLastName),
      imgPath(nullableText(json["imgPath"])) {
    // Swaps "B2" to "2B", the spelling that kLiveSlots uses; other positions stay as they came.
    if (playerPos == "B1" || playerPos == "B2" || playerPos == "B3") playerPos = {playerPos[1], 'B'};
}

LivePlayer::LivePlayer(const JSONNode& json)
    : playerId(json["playerId"].asInt64()),
      kdxPlayerId(json["kdxPlayerId"].asInt64()),
      personId(json["personId"].asInt()),
      multiplyPercent(json["multiplyPercent"].asInt()),
      defaultMultiplyPercent(json["defaultMultiplyPercent"].asInt()),
      multiplyStartDateId(json["multiplyStartDateId"].asInt()),
      multiplyEndDateId(json["multiplyEndDateId"].asInt()),
      playerType(json["playerType"].asText()),
      imgPath(json["imgPath"].asText()),
      kdxPlayer(sharedOf<KDXPlayer>(json["kdxPlayer"])) {}

GetLivePlayer::GetLivePlayer(const JSONNode& json)
    : player(sharedOf<LivePlayer>(json["player"])), kdxPlayer(sharedOf<KDXPlayer>(json["kdxPlayer"])) {}

GetLivePlayerList::GetLivePlayerList(const JSONNode& json) : playerGets(listOf<GetLivePlayer>(json["playerGets"])) {}

}  // namespace pennant
