/*
 * Turns the JSON of the startup and sign-in answers into plain structs, so that the screens never
 * look up keys themselves. Each constructor reads its fields once, and an argument to asInt or
 * asText is the value used when the answer has none. The club list is also sorted and freed of
 * duplicates here.
 */
#include "screens/startup/SignInModels.h"

#include <map>

#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {

StartUp::StartUp(const JSONNode& answer)
    : voskRewardCash(answer["voskRewardCash"].asInt()),
      tutorialPlayerId(answer["tutorialPlayerId"].asInt(20407902)),
      tutorialSkillCode(answer["tutorialSkillCode"].asText("CONTACT_HITTER_1")) {}

// Takes the whole answer and goes down to "constants" itself, so callers must not pass the inner
// object.
Constants::Constants(const JSONNode& answer) {
    const JSONNode constants = answer["constants"];
    policyUrl = constants["VANTRO_POLICY_URL"].asText();
    photoUrl = constants["PHOTO_URL"].asText();
    extendMaxEnergy = constants["EXTEND_MAX_ENERGY"].asInt(10);
    extendMaxTicket = constants["EXTEND_MAX_TICKET"].asInt(5);
    franchisePlayerMax = constants["FRANCHISE_PLAYER_MAX"].asInt(250);
    franchisePlayerStackMax = constants["FRANCHISE_PLAYER_STACK_MAX"].asInt(20);
}

AccountTeam::AccountTeam(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      lv(json["lv"].asInt()),
      overall(json["overall"].asInt()),
      country(json["country"].asText()),
      teamName(json["teamName"].asText()),
      teamCode(json["teamCode"].asText()),
      lastLoginDateStr(json["lastLoginDateStr"].asText()) {
    // A missing date can arrive as the word "null"; cleared, it lets the account popup hide its
    // date line with a plain empty test.
    if (lastLoginDateStr == "null") lastLoginDateStr.clear();
}

// A club that is not filled in stays nullopt, and its button is then hidden in the popup.
Account::Account(const JSONNode& params)
    : team1(optionalIfFilled<AccountTeam>(params["team1"])), team2(optionalIfFilled<AccountTeam>(params["team2"])) {}

SelectTeam::SelectTeam(const JSONNode& json)
    : teamCode(json["teamCode"].asText()),
      leagueCode(json["leagueCode"].asText()),
      divisionCode(json["divisionCode"].asText()),
      name(json["name"].asText()),
      listOrder(json["listOrder"].asInt()),
      foundedIn(json["foundedIn"].asInt()),
      ballPark(json["ballPark"].asText()),
      championCnt(json["championCnt"].asInt()) {}

// The map does both jobs: its keys sort the clubs and hold each order once. Orders 3, 1, 3 give
// two clubs, the one with 1 and then the later one with 3.
std::vector<SelectTeam> selectTeamList(const JSONNode& realTeams) {
    std::map<int, SelectTeam> byOrder;
    for (const SelectTeam& club : listOf<SelectTeam>(realTeams)) byOrder.insert_or_assign(club.listOrder, club);
    std::vector<SelectTeam> clubs;
    for (const auto& [order, club] : byOrder) clubs.push_back(club);
    return clubs;
}

}  // namespace pennant
