#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Player.h"

namespace pennant {

/// The steps of a trade. `Position` exists only on the screen.
enum class TradeStatus { Register, Club, Position, Offers, Negotiating, Agreed, Payment };

/// The grades that the club may search for.
struct TradeRangePlayerTpye {
    enum class Access { Open, LevelTooLow, NotOffered };
    /// Grades as numbers: bronze is 1 and platinum 4.
    static constexpr int kGradeCount = 4;

    TradeRangePlayerTpye() = default;
    explicit TradeRangePlayerTpye(const JSONNode& json);

    int levelFor(int grade) const;
    Access accessTo(int grade, int clubLevel) const;
    /// The highest open grade; bronze when there is none.
    int bestGrade(int clubLevel) const;

    std::vector<std::string> supportPlayerTypes;
    std::string maxPlayerType;
    std::map<std::string, int> levelByGrade;
};

/// A player whom the other club offers.
struct TradePlayer {
    explicit TradePlayer(const JSONNode& json);

    bool isNegotiable() const { return status != "RED"; }
    bool showsPrice() const { return tradeMsgCode != "MSG4"; }

    Player player;
    std::string status;
    /// "MAX" when the added price is an upper bound.
    std::string priceType;
    int price = 0;
    std::string tradeMsgCode;
};

struct TradeNegotiation {
    explicit TradeNegotiation(const JSONNode& json);

    /// The players whom the club gives, by id.
    std::map<int, SimplePlayer> players;
    std::optional<Player> choicePlayer;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int ap = 0;
};

/// The state of the club's trade; only the members of its status are filled.
struct Trade {
    Trade() = default;
    explicit Trade(const JSONNode& json);

    TradeStatus getTradeStatus() const;
    /// Null when there is no such offer.
    const TradePlayer* getTradePlayer(int playerId) const;
    /// The player whom the club is to get, or null.
    const Player* choicePlayer() const;

    /// Seconds.
    int tradePeriod = 0;
    std::string tradeStatus;
    int teamPlayerBoxLimit = 0;
    int teamPlayerBoxCnt = 0;
    std::map<int, Player> boxPlayers;
    TradeRangePlayerTpye range;
    std::map<int, TradePlayer> offers;
    std::optional<TradeNegotiation> negotiation;
};

/// Which of the box's players the club puts into the trade.
struct TradeSelection {
    static constexpr std::size_t kSlotCount = 4;

    TradeSelection() = default;
    explicit TradeSelection(const Trade& trade);

    /// Moves a player to the end of the other list; nothing when the slots are full.
    void toggle(int playerId);

    std::vector<int> inBox;
    std::vector<int> registered;
};

/// The search's code for a position button; empty for an unknown one. Any outfielder is searched as "CF".
std::string getPositionToStr(int index);

}  // namespace pennant
