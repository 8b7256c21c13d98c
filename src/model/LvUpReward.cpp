/*
 * Copies a level-up answer into a struct: amounts, the next level, and the bonus before and after.
 * The item is optional, so readers must test it before they use its name or image.
 */
#include "model/LvUpReward.h"

#include "model/Reading.h"

namespace pennant {

LvUpItem::LvUpItem(const JSONNode& json)
    : itemAttrCode(json["itemAttrCode"].asText()),
      imgPath(json["imgPath"].asText()),
      name(json["name"].asText()),
      descr(json["descr"].asText()) {}

LvUpReward::LvUpReward(const JSONNode& json)
    : item(optionalIfFilled<LvUpItem>(json["itemAttr"])),
      energy(json["energy"].asInt()),
      ap(json["ap"].asInt()),
      nextLv(json["nextLv"].asInt()),
      bonusCode(json["bonusCode"].asText()),
      currBonusValue(json["currBonusValue"].asInt()),
      nextBonusValue(json["nextBonusValue"].asInt()) {}

}  // namespace pennant
