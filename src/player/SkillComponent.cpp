/*
 * Keeps a club's skill list, the grid that shows it and a player's skill slots in step. Mounting
 * puts a button in the slot's socket and lowers the skill's count; unmounting does the reverse,
 * and both then redraw the grid. The list is the source of truth: `refreshSkillList` sorts it and
 * refills the cells from the entries that have a count and are mountable. Because of that sort, an
 * index or a pointer into the list holds only until the next refresh. Slots come in two layouts,
 * told apart by whether they contain an info switch.
 */
#include "player/SkillComponent.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Json.h"
#include "layouts/player/components.h"
#include "layouts/player/skills.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "shell/LayoutOwner.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"
#include "stage/Label.h"
#include "stage/Menu.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant::SkillComponent {
namespace {

constexpr const char* kCellLayout = "server/ccbi/skill/skill_empty.ccbi";
constexpr const char* kListButtonLayout = "server/ccbi/skill/bt_skill_64.ccbi";
constexpr const char* kSlotButtonLayout = "server/ccbi/skill/bt_skill_80.ccbi";

/// A cell holds its background and, when it shows a skill, the button.
constexpr int kCellButtonIndex = 1;
namespace ListButton = layouts::bt_skill_64;
namespace SlotButton = layouts::bt_skill_80;
/// A slot with its texts in one node, and the mark shown while it is empty.
namespace Preview = layouts::SkillPreview;
/// A slot whose description and empty mark are the cases "0" and "1" of a switch.
namespace Slot = layouts::SkillSlot;
enum InfoCase { kInfoShown, kInfoHidden };
/// The tags that a socket gives the buttons put in it.
enum SocketTag { kMounted, kManual };
/// How wide the description of a slot without a switch may run.
constexpr float kDescriptionWidth = 255;

// `mountable` is a flag on the skill itself, set for one player's category and position by
// `initApplySkillListNew`.
bool isShown(const PlayerSkill& entry) {
    return entry.cnt > 0 && entry.skill->mountable;
}

// The background is child 0, so a second child means that the cell holds a button.
bool isSkillCell(View cell) {
    return cell.childCount() > kCellButtonIndex;
}

int indexWhere(const SkillInfo& list, auto matches) {
    const auto found =
        std::ranges::find_if(list.skills, [&](const PlayerSkill& entry) { return matches(*entry.skill); });
    return found == list.skills.end() ? -1 : static_cast<int>(found - list.skills.begin());
}

// Turns a failed search, -1, into null. The pointer goes stale as an entry's address once the list
// is sorted, so callers change the count before they refresh.
PlayerSkill* entryAt(SkillInfo& list, int index) {
    return index >= 0 && index < std::ssize(list.skills) ? &list.skills[index] : nullptr;
}

/// Adds empty cells until there are at least `count`, in whole rows.
void padCells(LayoutOwner& owner, QorGridLayer& grid, int count) {
    // At least one column, so that the rounding below cannot divide by zero. Ten entries in four
    // columns give (10 + 3) / 4 * 4 = 12 cells.
    const int columns = std::max(grid.getCol(), 1);
    const int wanted = (count + columns - 1) / columns * columns;
    for (int cells = View(&grid).childCount(); cells < wanted; ++cells) owner.addRow(&grid, kCellLayout);
}

void fillCell(LayoutOwner& owner, View cell, const PlayerSkill& entry) {
    // A cell that already has a button keeps it and only gets new contents, so a refresh loads
    // layouts just for cells that were empty.
    const View button = isSkillCell(cell) ? cell.at(kCellButtonIndex) : owner.loadInto(cell, kListButtonLayout);
    const int id = entry.skill->id;
    // The id goes on the cell, the button and its menu item, so the skill can be identified from
    // whichever of them is at hand.
    cell.setTag(id);
    button.setTag(id).child(ListButton::kMenu).button().setTag(id);
    applySkillImg(button.child(ListButton::kMenu), entry.skill->imgPath);
    for (const ListButton::Tags tag : {ListButton::kCountShadow, ListButton::kCount})
        button.label(tag).setText(fmt::format("x{}", entry.cnt));
    TutorialController::profileSelectedSkill(button);
}

bool isSwitched(View slot) {
    return static_cast<bool>(slot.find(Slot::kInfoSwitch));
}

// The two layouts have separate tags for their sockets, so code that needs a socket goes through
// here.
View socketOf(View slot) {
    return isSwitched(slot) ? slot.child(Slot::kSocket) : slot.child(Preview::kSocket);
}

/// Japanese and Chinese break between any two characters, the other languages between words.
void setDescription(View label, const std::string& text, float width) {
    const std::string language = LanguageController::getCurrentLanguage();
    const bool byCharacters = language == "JA" || language == "TW";
    QorUtils::wordWrap(label.as<Label>(), text, width,
                       byCharacters ? QorUtils::WrapMode::Characters : QorUtils::WrapMode::Words);
}

View addSlotButton(LayoutOwner& owner, View slot, SocketTag tag, const Skill& skill) {
    const View socket = socketOf(slot);
    // A socket holds at most one button per tag, so a new one replaces the old one of its kind and
    // leaves the other kind alone.
    socket.find(tag).remove();
    const View button = owner.loadInto(socket, kSlotButtonLayout).setTag(tag);
    applySkillImg(button.child(SlotButton::kMenu), skill.imgPath);
    return button;
}

}  // namespace

void setSkillInfo(std::shared_ptr<SkillInfo>& list, const JSONNode& answer) {
    // An answer without "teamSkills" leaves the present list in place. A new one is a new object,
    // so holders of the old pointer keep the old list.
    if (answer.has("teamSkills")) list = std::make_shared<SkillInfo>(answer["teamSkills"]);
}

void setBuySkillList(std::shared_ptr<BuySkillList>& list, const JSONNode& answer, const std::string& key) {
    if (answer[key].has("skills")) list = std::make_shared<BuySkillList>(answer[key]["skills"]);
}

// Only the first letter of the category is compared, hence the check for an empty one. "OF" admits
// "CF" but not "SS", and "IF" does not cover the catcher. Infield positions must come as "B1", not
// "1B".
bool checkPossibleMountSkill(const Skill& skill, const std::string& category, const std::string& position) {
    if (category.empty() || skill.skillPlayerCat != category.substr(0, 1)) return false;
    const std::string& allowed = skill.skillPlayerPos;
    if (allowed == "ALL" || allowed == position) return true;
    if (allowed == "OF") return position == "LF" || position == "CF" || position == "RF";
    return allowed == "IF" && (position == "SS" || position == "B1" || position == "B2" || position == "B3");
}

int findSkillVecIndexById(const SkillInfo& list, int id) {
    return indexWhere(list, [&](const Skill& skill) { return skill.id == id; });
}

int findSkillIndexByCode(const SkillInfo& list, const std::string& code) {
    return indexWhere(list, [&](const Skill& skill) { return skill.skillCode == code; });
}

void sortSkills(SkillInfo& list) {
    std::ranges::sort(list.skills, [](const PlayerSkill& a, const PlayerSkill& b) {
        // The grades are compared crosswise and the ids straight, so higher grades come first and,
        // within a grade, id 20 stands before id 25. The order does not depend on the counts, so
        // mounting a skill does not reshuffle the rest.
        return std::tie(b.skill->grade, a.skill->id) < std::tie(a.skill->grade, b.skill->id);
    });
    const std::string& tutorialCode = TutorialController::firstRunSkillCode();
    if (tutorialCode.empty() || TutorialController::getTutorialStep(kTutorialProfile) != kProfileSkillStep) return;
    // Moves one entry to the front and keeps the others in order: with index 2, A B C D becomes C
    // A B D. An index of 0 needs no move, and -1 means that the club lacks the skill.
    if (const int index = findSkillIndexByCode(list, tutorialCode); index > 0)
        std::rotate(list.skills.begin(), list.skills.begin() + index, list.skills.begin() + index + 1);
}

void initApplySkillListNew(LayoutOwner& owner, View grid, SkillInfo* list, int minimumRows, const std::string& category,
                           const std::string& position, bool rewind) {
    auto* cells = grid.as<QorGridLayer>();
    if (!cells) return;
    // The grid is emptied even when there is no list, so no cells of an earlier list remain.
    cells->clear();
    if (!list) return;
    // Without both a category and a position, the flags keep the values they had.
    if (!category.empty() && !position.empty()) {
        for (const PlayerSkill& entry : list->skills)
            entry.skill->mountable = checkPossibleMountSkill(*entry.skill, category, position);
    }
    // Fills the grid to its minimum height first; the refresh adds cells only if the shown skills
    // need more.
    padCells(owner, *cells, minimumRows * cells->getCol());
    refreshSkillList(owner, grid, *list);
    if (rewind) cells->refreshAndRewind();
}

void refreshSkillList(LayoutOwner& owner, View grid, SkillInfo& list) {
    auto* cells = grid.as<QorGridLayer>();
    if (!cells) return;
    sortSkills(list);
    const int cellsBefore = grid.childCount();
    // Cells are added but not taken away here, so the grid never shrinks on a refresh.
    padCells(owner, *cells, static_cast<int>(std::ranges::count_if(list.skills, isShown)));

    auto entry = list.skills.begin();
    // One forward pass pairs cells with shown entries; the iterator resumes after the last match
    // and stays at the end once the list runs out. The cells left over lose their tag and button
    // but keep the background, and can be filled again later.
    for (const View& cell : grid.children()) {
        entry = std::find_if(entry, list.skills.end(), isShown);
        if (entry != list.skills.end())
            fillCell(owner, cell, *entry++);
        else if (isSkillCell(cell))
            cell.setTag(Node::kNoTag).at(kCellButtonIndex).remove();
    }
    cells->refresh();
    // The scroll position is adjusted only if cells were added, so an ordinary mount or unmount
    // does not touch it.
    if (auto* scroll = cells->scrollView(); scroll && grid.childCount() != cellsBefore) scroll->setScrollChildBottom();
}

int getSkillListCnt(View grid) {
    return static_cast<int>(std::ranges::count_if(grid.children(), isSkillCell));
}

bool mountSkillNew(LayoutOwner& owner, View grid, View slot, SkillInfo& list, int index, bool secondSlot) {
    PlayerSkill* entry = entryAt(list, index);
    if (!entry || entry->cnt < 1) return false;
    const Skill& skill = *entry->skill;
    const View button = addSlotButton(owner, slot, kMounted, skill);
    // The slot decides which unmount handler the button names, and the name is set before
    // `linkButtons` runs.
    if (auto* item = button.child(SlotButton::kMenu).button().setTag(skill.id).as<MenuItem>())
        item->setCallbackName(secondSlot ? "onClickedSlot2UnMountSkill" : "onClickedSlot1UnMountSkill");
    owner.linkButtons(button);
    visibleSkillInfoNew(slot, &skill);

    // The count drops before the refresh, which sorts the list and may put another skill where
    // `entry` points. A skill whose count reaches 0 disappears from the grid.
    --entry->cnt;
    refreshSkillList(owner, grid, list);
    return true;
}

bool unMountSkillNew(LayoutOwner& owner, View grid, View slot, SkillInfo& list, int index) {
    PlayerSkill* entry = entryAt(list, index);
    // Needs a mounted button in the slot; one placed by `setSkillManual` does not count, so a list
    // entry cannot be credited for it.
    if (!entry || !socketOf(slot).find(kMounted)) return false;
    removeSkillNew(slot);
    // A negative count is treated as 0, so returning a skill always leaves at least 1 and brings
    // it back into view if it is mountable.
    entry->cnt = std::max(entry->cnt, 0) + 1;
    refreshSkillList(owner, grid, list);
    return true;
}

void removeSkillNew(View slot) {
    // Clears mounted and manual buttons alike, without touching any count.
    socketOf(slot).removeAllChildren();
    visibleSkillInfoNew(slot, nullptr);
}

// Displays a skill without involving the list or its counts. The button ignores touches, and a
// null skill removes only the manual button and clears the texts.
void setSkillManual(LayoutOwner& owner, View slot, const Skill* skill) {
    if (skill)
        addSlotButton(owner, slot, kManual, *skill).child(SlotButton::kMenu).setTouchEnabled(false);
    else
        socketOf(slot).find(kManual).remove();
    visibleSkillInfoNew(slot, skill);
}

void visibleSkillInfoNew(View slot, const Skill* skill) {
    const std::string title = skill ? skill->title : "";
    const std::string description = skill ? skill->descr : "";
    if (isSwitched(slot)) {
        slot.label(Slot::kTitle).setVisible(skill != nullptr).setText(title);
        const View infoSwitch = slot.child(Slot::kInfoSwitch);
        // The case with the description is selected first even for an empty slot, because the
        // label and its width are reached through it. The second `select` then picks the case that
        // stays visible.
        const View holder = infoSwitch.select(kInfoShown).at(0);
        setDescription(holder.at(0), description, holder.size().width);
        infoSwitch.select(skill ? kInfoShown : kInfoHidden);
        return;
    }
    const View info = slot.child(Preview::kInfo).setVisible(skill != nullptr);
    info.label(Preview::kTitle).setText(title);
    setDescription(info.label(Preview::kDescription), description, kDescriptionWidth);
    slot.child(Preview::kEmptyMark).setVisible(!skill);
}

void applySkillImg(View button, const std::string& imagePath) {
    // Each child of the button is one of its looks, with the picture as first child; all of them
    // are replaced so that the button keeps the same picture in every state.
    for (const View& look : button.button().children()) replaceImage(look.child(0), imagePath);
}

}  // namespace pennant::SkillComponent
