#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// A skill that a club can mount on a player.
struct Skill {
    Skill() = default;
    explicit Skill(const JSONNode& json, int id = kUnlisted);

    /// The id of a skill outside the club's list: mounted, on sale or rewarded.
    static constexpr int kUnlisted = -1;

    /// Its index in the club's skill list.
    int id = kUnlisted;
    std::string skillCode;
    int grade = 0;
    /// The first letter of the player category that may use it.
    std::string skillPlayerCat;
    /// "ALL", "OF", "IF" or one position code.
    std::string skillPlayerPos;
    std::string title;
    std::string descr;
    std::string imgPath;
    /// Whether the player being edited may mount it.
    bool mountable = true;
};

/// One entry of the club's skill list.
struct PlayerSkill {
    PlayerSkill(const JSONNode& json, int id);

    /// Copies owned and not mounted.
    int cnt = 0;
    /// Never null.
    std::shared_ptr<Skill> skill;
};

/// The club's skill list, from the array of its entries.
struct SkillInfo {
    SkillInfo() = default;
    explicit SkillInfo(const JSONNode& json);

    std::vector<PlayerSkill> skills;
};

/// Skills bought or rewarded, from their array.
struct BuySkillList {
    BuySkillList() = default;
    explicit BuySkillList(const JSONNode& json);

    std::vector<std::shared_ptr<Skill>> skills;
};

}  // namespace pennant
