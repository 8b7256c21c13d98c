#pragma once

#include <memory>
#include <string>

#include "model/Skill.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Shows the club's skills in a `<SkillList>` and moves them between it and a `<SkillSlot>` or `<SkillPreview>`.
/// The owner binds "onClickedSkill" and "onClickedSlot1UnMountSkill" or "…Slot2…"; their senders' tags are skill ids.
namespace SkillComponent {

/// Each leaves `list` as it is when the answer has none.
void setSkillInfo(std::shared_ptr<SkillInfo>& list, const JSONNode& answer);
void setBuySkillList(std::shared_ptr<BuySkillList>& list, const JSONNode& answer, const std::string& key);

bool checkPossibleMountSkill(const Skill& skill, const std::string& category, const std::string& position);
/// -1 when there is none. Sorting moves the entries: do not keep an index.
int findSkillVecIndexById(const SkillInfo& list, int id);
int findSkillIndexByCode(const SkillInfo& list, const std::string& code);
/// By falling grade, then by id; while the tutorial asks for its skill, that one comes first.
void sortSkills(SkillInfo& list);

// The grid

/// Builds the grid anew; a null list leaves it bare. With a category and a position, only the skills that such a
/// player may mount are shown.
void initApplySkillListNew(LayoutOwner& owner, View grid, SkillInfo* list, int minimumRows,
                           const std::string& category = {}, const std::string& position = {}, bool rewind = true);
/// Brings the grid up to date after counts have changed: sorted, without gaps, and with more rows if needed.
void refreshSkillList(LayoutOwner& owner, View grid, SkillInfo& list);
/// How many cells show a skill.
int getSkillListCnt(View grid);

// Slots

/// Takes one copy of the entry at `index` out of the grid and into the slot. False when there is no such copy.
bool mountSkillNew(LayoutOwner& owner, View grid, View slot, SkillInfo& list, int index, bool secondSlot = false);
/// Gives the copy back. False when the slot is empty.
bool unMountSkillNew(LayoutOwner& owner, View grid, View slot, SkillInfo& list, int index);
/// Empties the slot without giving anything back.
void removeSkillNew(View slot);
/// Shows a skill that cannot be taken out, or none, beneath whatever is mounted later.
void setSkillManual(LayoutOwner& owner, View slot, const Skill* skill);
/// Shows a skill's title and description; null shows that the slot is empty.
void visibleSkillInfoNew(View slot, const Skill* skill);

inline constexpr const char* kEmptySkillImage = "server/local_en/images/t_skill_empty.png";
/// Puts an icon on a `<SkillButton>`.
void applySkillImg(View button, const std::string& imagePath);

}  // namespace SkillComponent

}  // namespace pennant
