/*
 * Reads the inbox and its messages from a server answer, turning picture paths into full ones on
 * the way.
 */
#include "screens/rewards/InBox.h"

#include "model/ImagePath.h"
#include "model/Reading.h"

namespace pennant {

InBoxMessage::InBoxMessage(const JSONNode& json)
    : teamGiftId(json["teamGiftId"].asInt()),
      expireDate(json["expireDate"].asInt64()),
      content(json["content"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())),
      isNew(json["new"].asBool()),
      body(nullableText(json["body"])),
      sendDateStr(json["sendDateStr"].asText()),
      giftIconImgPath(getFullImgPath(json["giftIconImgPath"].asText())) {
    for (const JSONNode& path : json["itemImgPaths"]) {
        // A path that is not a string still adds an empty entry, so the vector's size remains the
        // number of items to collect. InBoxPopup shows that size and skips the picture of an empty
        // entry.
        itemImgPaths.push_back(path.isString() ? getFullImgPath(path.asText()) : std::string());
    }
}

InBox::InBox(const JSONNode& json)
    : gifts(listOf<InBoxMessage>(json["gifts"])), reward(optionalOf<Reward>(json["reward"])) {}

}  // namespace pennant
