#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;
struct BuySkillList;
struct GetLivePlayerList;
struct Player;

/// The players of a reward.
struct RewardPlayerList {
    RewardPlayerList() = default;
    explicit RewardPlayerList(const JSONNode& json);

    /// How many of the players have that grade letter.
    int countOf(const std::string& grade) const;

    std::vector<std::shared_ptr<Player>> players;
    /// The grade of the bundle.
    std::string playerType;
    int amount = 0;
};

/// An item of a reward, from its "itemAttr" object.
struct RewardItem {
    RewardItem() = default;
    explicit RewardItem(const JSONNode& json);

    std::string itemAttrCode;
    std::string usePhase;
    std::string msg;
    std::string name;
    std::string descr;
    std::string imgPath;
    int amount = 0;
    bool dropItem = false;
};

/// The items of a reward.
struct RewardItemList {
    RewardItemList() = default;
    explicit RewardItemList(const JSONNode& json);

    std::vector<RewardItem> items;
};

/// One display line of a reward.
struct RewardDetail {
    RewardDetail() = default;
    explicit RewardDetail(const JSONNode& json);

    std::string name;
    int amount = 0;
};

/// What the server grants for a match, a season, a gift or a mission.
struct Reward {
    Reward() = default;
    explicit Reward(const JSONNode& json);

    std::string content;
    int ap = 0;
    int bp = 0;
    int cash = 0;
    int exp = 0;
    int energy = 0;
    int ticket = 0;
    int lp = 0;

    /// The first currency granted, "AP", "BP", "CASH" or "LP", and how much; empty and 0 when there is none.
    std::string rewardType;
    int rewardAmount = 0;

    // Each bundle is null when the reward has none.
    std::shared_ptr<BuySkillList> skillBundle;
    std::shared_ptr<RewardPlayerList> playerGetBundle;
    std::shared_ptr<RewardItemList> rewardItemBundle;
    std::shared_ptr<GetLivePlayerList> livePlayerGetBundle;
    /// The picture of the pack that holds the Live cards.
    std::string livePackImgPath;

    std::vector<RewardDetail> itemDetails;
};

}  // namespace pennant
