/*
 * Builds the reward models from JSON, each constructor reading its own object and handing nested
 * objects to the constructors of the parts. Bundles without members become null pointers, so users
 * must check them before reading. Once the amounts are read, the Reward constructor picks the
 * single currency to present.
 */
#include "model/Reward.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "model/ImagePath.h"
#include "model/LivePlayer.h"
#include "model/Player.h"
#include "model/Reading.h"
#include "model/Skill.h"

namespace pennant {

RewardPlayerList::RewardPlayerList(const JSONNode& json)
    : playerType(json["playerType"].asText()), amount(json["amount"].asInt()) {
    for (const JSONNode& entry : json["playerGets"]) {
        // Entries without a player are left out, so the list gets no null pointers and may be
        // shorter than the JSON array.
        if (auto player = sharedIfFilled<Player>(entry["player"])) players.push_back(std::move(player));
    }
}

int RewardPlayerList::countOf(const std::string& grade) const {
    // The projection dereferences each shared pointer, so a null in the list would be undefined
    // behaviour.
    return static_cast<int>(std::ranges::count(players, grade, &Player::playerType));
}

RewardItem::RewardItem(const JSONNode& json)
    : itemAttrCode(json["itemAttrCode"].asText()),
      usePhase(json["usePhase"].asText()),
      msg(json["msg"].asText()),
      name(json["name"].asText()),
      descr(json["descr"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())) {}

RewardItemList::RewardItemList(const JSONNode& json) {
    for (const JSONNode& entry : json["rewardItems"]) {
        if (entry["itemAttr"].empty()) continue;
        RewardItem& item = items.emplace_back(entry["itemAttr"]);
        // The amount and the drop flag sit beside "itemAttr", not inside it, so the item's
        // constructor can't read them and they are set afterwards.
        item.amount = entry["amount"].asInt();
        item.dropItem = entry["dropItem"].asBool();
    }
}

RewardDetail::RewardDetail(const JSONNode& json) : name(json["name"].asText()), amount(json["amount"].asInt()) {}

Reward::Reward(const JSONNode& json)
    : content(json["content"].asText()),
      ap(json["ap"].asInt()),
      bp(json["bp"].asInt()),
      cash(json["cash"].asInt()),
      exp(json["exp"].asInt()),
      energy(json["energy"].asInt()),
      ticket(json["ticket"].asInt()),
      lp(json["lp"].asInt()),
      playerGetBundle(sharedIfFilled<RewardPlayerList>(json["playerGetBundle"])),
      rewardItemBundle(sharedIfFilled<RewardItemList>(json["rewardItemBundle"])),
      livePlayerGetBundle(sharedIfFilled<GetLivePlayerList>(json["livePlayerGetBundle"])),
      livePackImgPath(getFullImgPath(json["livePlayerGetBundle"]["imgPath"].asText())),
      itemDetails(listOf<RewardDetail>(json["itemDetails"])) {
    // Tests for the member, not for content: an empty "skills" array still gives a list object
    // instead of null.
    if (json["skillBundle"].has("skills")) skillBundle = std::make_shared<BuySkillList>(json["skillBundle"]["skills"]);

    // The order is the priority: with AP 0, BP 50 and CASH 10 the result is "BP" and 50, and the
    // loop stops there.
    const std::pair<const char*, int> currencies[] = {{"AP", ap}, {"BP", bp}, {"CASH", cash}, {"LP", lp}};
    for (const auto& [type, amount] : currencies) {
        if (amount > 0) {
            rewardType = type;
            rewardAmount = amount;
            break;
        }
    }
}

}  // namespace pennant
