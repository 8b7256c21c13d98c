/*
 * Reads the server's answers on attendance, one for a new club's first days and one for the
 * monthly calendar, into plain values that the popups show. Rewards and images are keyed by day
 * number, so their order in the answer does not matter.
 */
#include "screens/rewards/Attendance.h"

#include "model/MyTeam.h"
#include "model/Reading.h"

namespace pennant {

AttendanceNewUserReward::AttendanceNewUserReward(const JSONNode& json)
    : day(json["day"].asInt()), descr(json["descr"].asText()), itemPath(json["itemPath"].asText()) {}

AttendanceNewUser::AttendanceNewUser(const JSONNode& answer)
    : reward(optionalOf<Reward>(answer["result"]["reward"])),
      day(answer["result"]["day"].asInt()),
      team(sharedIfFilled<MyTeam>(answer["team"])) {
    // If a day comes twice, its first entry stays.
    for (const auto& entry : listOf<AttendanceNewUserReward>(answer["result"]["attendanceNuReward"]))
        days.emplace(entry.day, entry);
}

Attendance::Attendance(const JSONNode& result)
    : month(result["month"].asInt()),
      day(result["day"].asInt()),
      maxDay(result["maxDay"].asInt()),
      reward(optionalOf<Reward>(result["reward"])) {
    for (const JSONNode& entry : result["rewardImgPaths"])
        rewardImgPaths[entry["first"].asInt()] = nullableText(entry["second"]);
}

std::string Attendance::imageOf(int someDay) const {
    const auto found = rewardImgPaths.find(someDay);
    // An empty path counts as no picture, just like a day that is not listed.
    const bool hasImage = found != rewardImgPaths.end() && !found->second.empty();
    return hasImage ? found->second : "packaging/common/image/item/ATA_AP_1000.png";
}

}  // namespace pennant
