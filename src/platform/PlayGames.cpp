/*
 * Translates achievement tags into blocks of five ids from the host's configuration and passes
 * lists of ids to its Play Games service.
 */
#include "platform/PlayGames.h"

#include "platform/Host.h"

namespace pennant {
namespace {

constexpr std::size_t kIdsPerTag = 5;

}  // namespace

std::vector<std::string> GooglePlayGameServiceController::getAchievementProductIds(AchievementTag tag) {
    if (tag < AchievementTag::Unused || tag > AchievementTag::AppointManager) return {};
    const std::vector<std::string>& ids = host().config().achievementIds;
    // The tag's value picks the block: CombineSkill is 1 and gets ids 5 to 9, AppointManager is 6
    // and gets 30 to 34.
    const std::size_t first = static_cast<std::size_t>(tag) * kIdsPerTag;
    // A list too short for the whole block yields no ids rather than some of them.
    if (first + kIdsPerTag > ids.size()) return {};
    return {&ids[first], &ids[first] + kIdsPerTag};
}

void GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag tag) {
    gs::incrementAchievementList(getAchievementProductIds(tag));
}

void gs::pgsLogin() {
    host().playGames().signIn();
}

void gs::showAchievements() {
    host().playGames().showAchievements();
}

void gs::unLockAchievementList(const std::vector<std::string>& ids) {
    host().playGames().unlock(ids);
}

void gs::incrementAchievementList(const std::vector<std::string>& ids) {
    host().playGames().increment(ids);
}

void gs::unLockAllAchievement() {
    for (const auto tag : kAchievementTagsInUse) {
        unLockAchievementList(GooglePlayGameServiceController::getAchievementProductIds(tag));
    }
}

}  // namespace pennant
