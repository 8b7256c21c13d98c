/*
 * Reads skills from JSON, either with an id given by the club's list or as plain lists of skills.
 */
#include "model/Skill.h"

#include "base/Json.h"
#include "model/ImagePath.h"

namespace pennant {

Skill::Skill(const JSONNode& json, int id)
    : id(id),
      skillCode(json["skillCode"].asText()),
      grade(json["grade"].asInt()),
      skillPlayerCat(json["skillPlayerCat"].asText()),
      skillPlayerPos(json["skillPlayerPos"].asText()),
      title(json["title"].asText()),
      descr(json["descr"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())) {}

PlayerSkill::PlayerSkill(const JSONNode& json, int id)
    : cnt(json["cnt"].asInt()), skill(std::make_shared<Skill>(json["skill"], id)) {}

SkillInfo::SkillInfo(const JSONNode& json) {
    // The size before the append is the new entry's index, so ids run 0, 1, 2; reordering or
    // erasing entries later would break the match.
    for (const JSONNode& entry : json) skills.emplace_back(entry, static_cast<int>(skills.size()));
}

BuySkillList::BuySkillList(const JSONNode& json) : skills(sharedListOf<Skill>(json)) {}

}  // namespace pennant
