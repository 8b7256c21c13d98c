#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/GamePlayer.h"

namespace pennant {

struct Skill;

/// A club's standing on the ladder.
struct GameLadderTeam {
    GameLadderTeam() = default;
    explicit GameLadderTeam(const JSONNode& json);

    std::string ladderGroupCode;
    std::string ladderGradeCode;
    int subGrade = 0;
    int point = 0;
    int rank = 0;
};

/// What is shown while the server plays a match, from the answer that starts it.
struct GameTip {
    explicit GameTip(const JSONNode& json);

    std::string text;
};

/// A boost on sale for one match.
struct BoostItem {
    explicit BoostItem(const JSONNode& json);

    int itemId = 0;
    std::string name;
    /// May hold backslash-n for line breaks.
    std::string descr;
    /// The currency, such as "AP".
    std::string paymentType;
    int payment = 0;
    std::string imgPath;
};

/// A starting pitcher as the screens before a match show him.
struct GameLoadingPlayer {
    explicit GameLoadingPlayer(const JSONNode& json);

    std::string name;
    std::string pos;
    int playerId = 0;
    std::string teamCode;
    int overall = 0;
    std::string throwHand;
    std::string battingHand;
    std::string playerType;
    std::string imgPath;
    /// His place in the rotation, from 0.
    int spNo = 1;
    /// Null for a free slot.
    std::shared_ptr<Skill> skill1;
    std::shared_ptr<Skill> skill2;
    int fchiseBuff = 0;
    int fchiseRegCnt = 0;
    int peakYear = 0;
};

/// One of the two clubs of a coming match.
struct GameLoadingSide {
    GameLoadingSide() = default;
    /// Reads the keys that begin with `side`, "home" or "away".
    GameLoadingSide(const JSONNode& json, const std::string& side);

    std::optional<GameTeam> team;
    std::optional<GameLadderTeam> ladderTeam;
    /// 0 for none.
    int divisionRank = 0;
    std::optional<GameLoadingPlayer> startingPitcher;
};

/// A coming match, from the "gameInfo" object of an answer.
struct GameLoadingInfo {
    GameLoadingInfo() = default;
    explicit GameLoadingInfo(const JSONNode& json);

    GameLoadingSide away;
    GameLoadingSide home;
    /// By item id.
    std::map<int, BoostItem> boostItems;
};

}  // namespace pennant
