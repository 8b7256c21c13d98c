#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// The answer of "/startup".
struct StartUp {
    explicit StartUp(const JSONNode& answer);

    /// What linking a platform account pays.
    int voskRewardCash;
    int tutorialPlayerId;
    std::string tutorialSkillCode;
};

/// The server's constants, from a whole sign-in answer.
struct Constants {
    explicit Constants(const JSONNode& answer);

    std::string policyUrl;
    std::string photoUrl;
    int extendMaxEnergy;
    int extendMaxTicket;
    int franchisePlayerMax;
    int franchisePlayerStackMax;
};

/// One of the two clubs between which a guest who links an account must choose.
struct AccountTeam {
    explicit AccountTeam(const JSONNode& json);

    int teamId;
    int lv;
    int overall;
    std::string country;
    std::string teamName;
    std::string teamCode;
    /// Empty when the server knows of no sign-in.
    std::string lastLoginDateStr;
};

/// The parameters of "KESH_TRANSITION": the guest's club and the account's.
struct Account {
    explicit Account(const JSONNode& params);

    std::optional<AccountTeam> team1;
    std::optional<AccountTeam> team2;
};

/// A league club whose colours a new user may take.
struct SelectTeam {
    explicit SelectTeam(const JSONNode& json);

    std::string teamCode;
    std::string leagueCode;
    std::string divisionCode;
    std::string name;
    int listOrder;
    int foundedIn;
    std::string ballPark;
    int championCnt;
};

/// The clubs by ascending list order; of two with the same order the later one counts.
std::vector<SelectTeam> selectTeamList(const JSONNode& realTeams);

}  // namespace pennant
