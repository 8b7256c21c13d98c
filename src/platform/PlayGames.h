#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennant {

/// An activity that Play Games counts, at five thresholds.
enum class AchievementTag {
    Unused,
    CombineSkill,
    FreeAgentScout,
    TradeScout,
    PlayerContract,
    Franchise,
    AppointManager
};

inline constexpr std::array kAchievementTagsInUse{AchievementTag::CombineSkill, AchievementTag::FreeAgentScout,
                                                  AchievementTag::TradeScout,   AchievementTag::PlayerContract,
                                                  AchievementTag::Franchise,    AchievementTag::AppointManager};

/// Mirrors the game's activities as Play Games achievements.
namespace GooglePlayGameServiceController {
/// The tag's five ids; none for an unknown tag.
std::vector<std::string> getAchievementProductIds(AchievementTag tag);
/// Counts the activity once more in all five of its achievements.
void unLockOrIncrementAchievement(AchievementTag tag);
}  // namespace GooglePlayGameServiceController

namespace gs {
void pgsLogin();
void showAchievements();
void unLockAchievementList(const std::vector<std::string>& ids);
void incrementAchievementList(const std::vector<std::string>& ids);
/// Unlocks the achievements of every tag in use, one list per tag.
void unLockAllAchievement();
}  // namespace gs

}  // namespace pennant
