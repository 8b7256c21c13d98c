#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/Reward.h"

namespace pennant {

struct MyTeam;

struct AttendanceNewUserReward {
    explicit AttendanceNewUserReward(const JSONNode& json);

    int day = 0;
    std::string descr;
    std::string itemPath;
};

/// The run of rewards for a new club's first days.
struct AttendanceNewUser {
    explicit AttendanceNewUser(const JSONNode& answer);

    std::map<int, AttendanceNewUserReward> days;
    /// Today's, already granted.
    std::optional<Reward> reward;
    int day = 0;
    std::shared_ptr<MyTeam> team;
};

/// The month's calendar of rewards.
struct Attendance {
    explicit Attendance(const JSONNode& result);

    /// The picture of a day's reward; a day without one shows the usual reward.
    std::string imageOf(int someDay) const;

    int month = 0;
    /// Today, from 1.
    int day = 0;
    int maxDay = 0;
    /// Today's, already granted.
    std::optional<Reward> reward;
    std::map<int, std::string> rewardImgPaths;
};

}  // namespace pennant
