#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

inline constexpr const char* kDefaultManagerPortrait = "packaging/common/image/manager/0.png";

/// The manager whom every club starts with, who cannot be kept on, and the stand-in after a release.
inline constexpr int kFirstManagerId = 10;
inline constexpr int kInterimManagerId = 20;

/// A field manager, hired or for hire.
struct ManagerCandidate {
    ManagerCandidate() = default;
    explicit ManagerCandidate(const JSONNode& json);

    /// One of the two managers whom a club gets when it has hired none.
    bool isDefault() const { return managerId == kFirstManagerId || managerId == kInterimManagerId; }

    int managerId = 0;
    std::string name;
    int managerGrade = 0;
    /// The prices of the three contract lengths.
    std::array<int, 3> payments{};
    /// The codes of up to three coaching styles.
    std::vector<std::string> bonuses;
    /// The strategy styles as texts; an empty one is none.
    std::array<std::string, 3> buffs;
    /// An image that is on the device.
    std::string portrait = kDefaultManagerPortrait;
};

/// The club's manager with his contract and records, from a "teamManager" object.
struct MyManager {
    MyManager() = default;
    explicit MyManager(const JSONNode& json);

    int teamId = 0;
    int contractServiceTime = 0;
    /// How often the contract was renewed.
    int contractCnt = 0;
    int playSeason = 0;
    int totalPlaySeason = 0;
    int winCnt = 0;
    int loseCnt = 0;
    int winPercent = 0;
    /// League titles, and final series won.
    int csWin = 0;
    int wsWin = 0;
    int ladderWinCnt = 0;
    int ladderLoseCnt = 0;
    int ladderWinPercent = 0;
    /// Null when the answer has none.
    std::shared_ptr<ManagerCandidate> manager;
};

}  // namespace pennant
