#pragma once

#include <string>
#include <vector>

#include "stage/Geometry.h"

namespace pennant {

class JSONNode;

/// One club of the league, or one that a club used to be.
struct Club {
    explicit Club(const JSONNode& json);

    std::string code;
    std::string name;
    /// "AL" or "NL".
    std::string league;
    /// "WEST", "CENTRAL" or "EAST"; empty for a former club.
    std::string division;
    Color color;
    /// For a former club, the code under which it plays today, if it does.
    std::string successor;
};

/// The 30 clubs in the alphabetical order of their codes.
const std::vector<Club>& allClubs();
/// One of the 30, or null.
const Club* findClub(const std::string& code);
/// One of the 30 or a former club, or null.
const Club* findClubEver(const std::string& code);

/// Club codes and what follows from them; widget/TeamController.h adds the logos.
namespace TeamController {

/// The club's id, 1 to 30 in the order of `allClubs`; -1 for any other text.
int getTeamCodeToInt(const std::string& code);
/// The code at an index of the trade search; empty outside 1 to 34.
/// 1-15: the first league's west, central and east; 18-32: the second league; each followed by two former clubs.
std::string getTradeTeamCodeToStr(int index);
/// Whether a player is at home in a club: he played for it, under its present or its former code.
bool checkTeamSpirit(const std::string& teamCode, const std::string& playerTeamCode);
/// The name of the logo on a player's card, which shows whether he has team spirit with the club.
std::string cardLogoName(const std::string& teamCode, const std::string& playerTeamCode);

}  // namespace TeamController

}  // namespace pennant
