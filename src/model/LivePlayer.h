#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// A real league player, as Live cards show him.
struct KDXPlayer {
    KDXPlayer() = default;
    explicit KDXPlayer(const JSONNode& json);

    std::int64_t kdxPlayerId = 0;
    int personId = 0;
    int cost = 0;
    int uniformNumber = 0;
    std::string lastName;
    /// The bases are "1B", "2B" and "3B".
    std::string playerPos;
    std::string teamCode;
    std::string spYN;
    std::string firstName;
    std::string name;
    std::string personLastName;
    std::string fullName;
    /// Empty when there is no photo.
    std::string imgPath;
};

/// A Live card that the user owns or is offered.
struct LivePlayer {
    LivePlayer() = default;
    explicit LivePlayer(const JSONNode& json);

    /// The card's own id.
    std::int64_t playerId = 0;
    std::int64_t kdxPlayerId = 0;
    int personId = 0;
    /// The multiplier between the two dates below; 100 is x1.0.
    int multiplyPercent = 0;
    int defaultMultiplyPercent = 0;
    int multiplyStartDateId = 0;
    int multiplyEndDateId = 0;
    /// The card's grade.
    std::string playerType;
    std::string imgPath;
    /// Null when the answer lists the real players apart.
    std::shared_ptr<KDXPlayer> kdxPlayer;
};

/// One obtained card; either half is null when the answer lacks it.
struct GetLivePlayer {
    GetLivePlayer() = default;
    explicit GetLivePlayer(const JSONNode& json);

    std::shared_ptr<LivePlayer> player;
    std::shared_ptr<KDXPlayer> kdxPlayer;
};

/// The cards of a pack, bought or rewarded.
struct GetLivePlayerList {
    GetLivePlayerList() = default;
    explicit GetLivePlayerList(const JSONNode& json);

    std::vector<GetLivePlayer> playerGets;
};

}  // namespace pennant
