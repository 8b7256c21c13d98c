#pragma once

#include <string>

#include "model/Ability.h"

namespace pennant {

class JSONNode;

/// A figure against right-handers and against left-handers.
struct Split {
    Split() = default;
    /// Reads the keys `stem` + "R" and `stem` + "L".
    Split(const JSONNode& json, const std::string& stem);

    int right = 0;
    int left = 0;
};

/// The catalogue record of one baseball player.
struct Player {
    Player() = default;
    explicit Player(const JSONNode& json);
    virtual ~Player() = default;

    /// The id by which requests name him: the catalogue's, or the club's for a `TeamPlayer`.
    virtual int getPlayerId() const { return catalogueId; }

    // The catalogue's figures, which a `TeamPlayer` keeps beside the club's own under the plain names.
    int catalogueId = 0;
    int catalogueOverall = 0;
    int cataloguePotential = 0;
    int catalogueGrowthTime = 0;
    Abilities catalogueAbilities;

    int personId = 0;
    std::string photoCode;
    int cost = 0;
    std::string teamCode;
    std::string fullName;
    /// The short name shown on cards.
    std::string name;
    std::string pitchableYN;
    std::string pitcherPos;
    /// "C", "SS", "SP"...; the bases may come as "B1" to "B3", in either case.
    std::string playerPos;
    /// "FIELDER" or "PITCHER".
    std::string playerCategory;
    /// The grade letter: "B", "S", "G" or "P".
    std::string playerType;
    int baseGoldenTime = 0;
    std::string imgPath;
    std::string pickYN;
    Abilities potentials;
    std::string throwHand;
    std::string battingHand;
    bool pitcher = false;

    // The fielding rating at each position.
    int fldC = 0;
    int fldB1 = 0;
    int fldB2 = 0;
    int fldB3 = 0;
    int fldSs = 0;
    int fldRf = 0;
    int fldCf = 0;
    int fldLf = 0;
    int fldP = 0;

    // The server's advanced values: those of a pitcher, those of a batter, and the arm of either.
    Split advMov;
    Split advLoc;
    Split advAllowHr;
    Split advOslg;
    int advFldHoldRunner = 0;
    Split advCon;
    Split advPow;
    Split advEye;
    int advPowGap = 0;
    int advPowHr = 0;
    int advSpdSb = 0;
    int advSpdBr = 0;
    int advFldArmIf = 0;
    int advFldArmOf = 0;

    // The rates from which the profile computes its advanced abilities.
    Split batHit;
    Split batSlg;
    Split batHr;
    Split batBb;
    Split batK;
    Split batFogo;
    Split batLd;
    Split batSh;
    Split batSf;
    int batClu = 0;
    int batBr = 0;
    int batSba = 0;
    int batSb = 0;
    Split pitHit;
    Split pitBb;
    Split pitHr;
    Split pitSlg;
    Split pitK;

    /// Career years; 0 when unknown.
    int startYear = 0;
    int endYear = 0;
    int peakYear = 0;

    /// Whether the player passes the player list's filter.
    bool optionChecked = false;
};

/// The short record of leader boards, best players and trade negotiations.
struct SimplePlayer {
    SimplePlayer() = default;
    explicit SimplePlayer(const JSONNode& json);

    int playerId = 0;
    std::string playerType;
    std::string pitcherPos;
    std::string name;
    std::string fullName;
    std::string imgPath;
    int overall = 0;
    std::string teamCode;
    std::string playerPos;
    int peakYear = 0;
};

}  // namespace pennant
