#pragma once

#include <optional>
#include <string>

namespace pennant {

class JSONNode;

struct LvUpItem {
    explicit LvUpItem(const JSONNode& json);

    std::string itemAttrCode;
    std::string imgPath;
    std::string name;
    std::string descr;
};

/// What the club gets for its next level.
struct LvUpReward {
    explicit LvUpReward(const JSONNode& json);

    std::optional<LvUpItem> item;
    int energy = 0;
    int ap = 0;
    int nextLv = 0;
    /// The club bonus that rises; empty when no level-up is due.
    std::string bonusCode;
    int currBonusValue = 0;
    int nextBonusValue = 0;
};

}  // namespace pennant
