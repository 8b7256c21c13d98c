#pragma once

#include <array>
#include <map>

#include "screens/league/LeagueModels.h"

// What the awards and the season's reward are made of.
namespace pennant {

class Random;
struct LeagueTeam;

constexpr int kSeasonHonoursHelp = 19;

/// A player who is singled out for his season, with his figures as the server formats them.
struct HonouredPlayer {
    HonouredPlayer() = default;
    explicit HonouredPlayer(const JSONNode& json);

    /// Null when the answer names none.
    std::shared_ptr<TeamPlayer> teamPlayer;
    std::string teamCode;
    std::string avgStr;
    std::string hrStr;
    std::string rbiStr;
    std::string winStr;
    std::string eraStr;
    std::string ipStr;
};

/// One place of an award.
struct AwardPlayer : HonouredPlayer {
    explicit AwardPlayer(const JSONNode& json);

    int rank = 0;
    bool myPlayer = false;
    std::string teamName;
    GamePlayer player;
};

enum class AwardType { MostValuable = 0, BestPitcher = 1 };

struct Award {
    /// By rank.
    using Places = std::map<int, AwardPlayer>;

    Award() = default;
    explicit Award(const JSONNode& json);

    const Places& of(AwardType type) const { return type == AwardType::MostValuable ? mvpPlayers : kavPlayers; }

    Places mvpPlayers;
    Places kavPlayers;
    int mvpRewardAp = 0;
    int kavRewardAp = 0;
};

/// The best of the user's club.
struct BestPlayer : HonouredPlayer {
    BestPlayer() = default;
    explicit BestPlayer(const JSONNode& json);

    /// The text of the figure label with this tag; nothing where his category has no figure.
    std::optional<std::string> figure(int tag) const;

    std::string opsStr;
    std::optional<SimplePlayer> player;
};

/// The number of a text on how the season went. `club` is the user's row of the standings, or null.
int chooseSeasonComment(const LeagueGrades& grade, const LeagueTeam* club, int leagueRank, Random& random);

}  // namespace pennant
