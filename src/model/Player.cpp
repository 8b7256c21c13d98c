/*
 * Reads a player's full catalogue record, and the shorter one that lists use. Player takes its
 * common figures in the initialiser list and then, by the pitcher flag, the advanced values of one
 * role. Figures that depend on the opponent's hand come in pairs, which Split reads from two keys.
 * SimplePlayer stands apart and shares no base with Player, though many of its keys are the same.
 */
#include "model/Player.h"

#include "base/Json.h"

namespace pennant {

// The stem "batHit" reads "batHitR" and "batHitL". The stem must match the JSON key in case too.
Split::Split(const JSONNode& json, const std::string& stem)
    : right(json[stem + "R"].asInt()), left(json[stem + "L"].asInt()) {}

// The JSON's "playerId", "overall" and "growthTime" land in the catalogue fields, which leaves the
// plain names free for a derived type. The bat and pit rates are read for everyone, whatever the
// role. playerPos is stored as it comes, so bases may still read "B1" here, unlike in KDXPlayer.
Player::Player(const JSONNode& json)
    : catalogueId(json["playerId"].asInt()),
      catalogueOverall(json["overall"].asInt()),
      cataloguePotential(json["potentialOverall"].asInt()),
      catalogueGrowthTime(json["growthTime"].asInt()),
      catalogueAbilities(readAbilities(json)),
      personId(json["personId"].asInt()),
      photoCode(json["photoCode"].asText()),
      cost(json["cost"].asInt()),
      teamCode(json["teamCode"].asText()),
      fullName(json["fullName"].asText()),
      name(json["name"].asText()),
      pitchableYN(json["pitchableYN"].asText()),
      pitcherPos(json["pitcherPos"].asText()),
      playerPos(json["playerPos"].asText()),
      playerCategory(json["playerCategory"].asText()),
      playerType(json["playerType"].asText()),
      baseGoldenTime(json["baseGoldenTime"].asInt()),
      imgPath(json["imgPath"].asText()),
      pickYN(json["pickYN"].asText()),
      potentials(readAbilities(json, "po")),
      throwHand(json["throwHand"].asText()),
      battingHand(json["battingHand"].asText()),
      pitcher(json["pitcher"].asBool()),
      fldC(json["fldC"].asInt()),
      fldB1(json["fldB1"].asInt()),
      fldB2(json["fldB2"].asInt()),
      fldB3(json["fldB3"].asInt()),
      fldSs(json["fldSs"].asInt()),
      fldRf(json["fldRf"].asInt()),
      fldCf(json["fldCf"].asInt()),
      fldLf(json["fldLf"].asInt()),
      fldP(json["fldP"].asInt()),
      advFldArmIf(json["advFldArmIf"].asInt()),
      advFldArmOf(json["advFldArmOf"].asInt()),
      batHit(json, "batHit"),
      batSlg(json, "batSlg"),
      batHr(json, "batHr"),
      batBb(json, "batBb"),
      batK(json, "batK"),
      batFogo(json, "batFogo"),
      batLd(json, "batLd"),
      batSh(json, "batSh"),
      batSf(json, "batSf"),
      batClu(json["batClu"].asInt()),
      batBr(json["batBr"].asInt()),
      batSba(json["batSba"].asInt()),
      batSb(json["batSb"].asInt()),
      pitHit(json, "pitHit"),
      pitBb(json, "pitBb"),
      pitHr(json, "pitHr"),
      pitSlg(json, "pitSlg"),
      pitK(json, "pitK"),
      startYear(json["startYear"].asInt()),
      endYear(json["endYear"].asInt()),
      peakYear(json["peakYear"].asInt()) {
    // Only one role's advanced values are read and the other's stay 0, so code that shows them
    // must look at pitcher first: a 0 in a batter's advMov means not read, not a rating. The two
    // arm values belong to both roles and are therefore read above.
    if (pitcher) {
        advMov = Split(json, "advMov");
        advLoc = Split(json, "advLoc");
        advAllowHr = Split(json, "advAllowHr");
        advOslg = Split(json, "advOslg");
        advFldHoldRunner = json["advFldHoldRunner"].asInt();
    } else {
        advCon = Split(json, "advCon");
        advPow = Split(json, "advPow");
        advEye = Split(json, "advEye");
        advPowGap = json["advPowGap"].asInt();
        advPowHr = json["advPowHr"].asInt();
        advSpdSb = json["advSpdSb"].asInt();
        advSpdBr = json["advSpdBr"].asInt();
    }
}

SimplePlayer::SimplePlayer(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      playerType(json["playerType"].asText()),
      pitcherPos(json["pitcherPos"].asText()),
      name(json["name"].asText()),
      fullName(json["fullName"].asText()),
      imgPath(json["imgPath"].asText()),
      overall(json["overall"].asInt()),
      teamCode(json["teamCode"].asText()),
      playerPos(json["playerPos"].asText()),
      peakYear(json["peakYear"].asInt()) {}

}  // namespace pennant
