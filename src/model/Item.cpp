/*
 * Reads one shop item from its JSON object. The image path is settled at this moment, so a picture
 * downloaded later is not picked up until the item is read again.
 */
#include "model/Item.h"

#include "base/Json.h"
#include "model/ImagePath.h"

namespace pennant {

Item::Item(const JSONNode& json)
    : itemId(json["itemId"].asInt()),
      itemAttrCode(json["itemAttrCode"].asText()),
      name(json["name"].asText()),
      descr(json["descr"].asText()),
      paymentType(json["paymentType"].asText()),
      bp(json["bp"].asInt()),
      ap(json["ap"].asInt()),
      cash(json["cash"].asInt()),
      itemType(json["itemType"].asText()),
      cnt(json["cnt"].asInt()),
      period(json["period"].asInt()),
      bonusAmount(json["bonusAmount"].asInt()),
      bonusEndDate(json["bonusEndDate"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())),
      buyable(json["buyable"].asBool()),
      bonus(json["bonus"].asBool()),
      saleAmount(json["saleAmount"].asInt()),
      saleVal(json["saleVal"].asInt()) {
    // Leaving here keeps all five badges false, whatever flags the server sent. The order of the
    // list below is the order of the badge array, so the two must change together.
    if (!buyable) return;
    badges = {json["new"].asBool(), json["sale"].asBool(), json["event"].asBool(), json["hit"].asBool(),
              json["best"].asBool()};
}

}  // namespace pennant
