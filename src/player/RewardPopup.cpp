/*
 * Lists the contents of a reward, one row per line, in a popup. `rewardLines` turns the reward
 * into pairs of a kind and a text, and `setUp` makes a slot of each: the kind selects the icon,
 * the text fills the label. The kinds must therefore match what the slot's icon switch knows.
 */
#include "player/RewardPopup.h"

#include <fmt/format.h>

#include "layouts/player/results.h"
#include "model/Skill.h"
#include "services/QorUtils.h"
#include "services/Texts.h"

namespace pennant {
namespace {

constexpr const char* kSlotLayout = "server/ccbi/popup/reward/rewardSlot.ccbi";
namespace Slot = layouts::rewardSlot;

// Pairs an icon kind and a wording with a member pointer, so that one loop covers all plain
// amounts. A new amount needs only a row in the table, whose order is the order on screen.
struct Amount {
    const char* kind;
    int Reward::*value;
    TextId text;
};
constexpr Amount kAmounts[] = {{"AP", &Reward::ap, TextId{830}},
                               {"BP", &Reward::bp, TextId{831}},
                               {"LP", &Reward::lp, TextId{891}},
                               {"CASH", &Reward::cash, TextId{832}},
                               {"EXP", &Reward::exp, TextId{833}}};
constexpr std::pair<const char*, TextId> kPlayerGrades[] = {
    {"B", TextId{835}}, {"S", TextId{836}}, {"G", TextId{837}}, {"P", TextId{838}}};
constexpr TextId kSkills{834};
constexpr TextId kItem{799};
constexpr TextId kLivePack{890};

void addBundleLines(std::vector<RewardLine>& lines, const Reward& reward) {
    using QorUtils::MakeComma;
    if (reward.skillBundle && !reward.skillBundle->skills.empty())
        lines.push_back({"SKILL", text(kSkills, MakeComma(std::ssize(reward.skillBundle->skills)))});
    for (const auto& [grade, wording] : kPlayerGrades) {
        // A missing player bundle counts as 0 for every grade, which leaves the line out.
        const int count = reward.playerGetBundle ? reward.playerGetBundle->countOf(grade) : 0;
        if (count > 0) lines.push_back({grade, text(wording, MakeComma(count))});
    }
    if (reward.rewardItemBundle) {
        for (const RewardItem& item : reward.rewardItemBundle->items)
            lines.push_back({"ITEM", text(kItem, item.name, MakeComma(item.amount))});
    }
    if (reward.livePlayerGetBundle) lines.push_back({"PACK", text(kLivePack)});
}

}  // namespace

std::vector<RewardLine> rewardLines(const Reward& reward) {
    std::vector<RewardLine> lines;
    for (const auto& [kind, value, wording] : kAmounts) {
        if (reward.*value != 0) lines.push_back({kind, text(wording, QorUtils::MakeComma(reward.*value))});
    }
    // Item details take the place of the bundle lines; showing both could list the same things
    // twice.
    if (reward.itemDetails.empty()) addBundleLines(lines, reward);
    for (const RewardDetail& detail : reward.itemDetails)
        lines.push_back({"ITEM", fmt::format("{} x{}", detail.name, detail.amount)});
    // The text "null" is treated as no note.
    if (!reward.content.empty() && reward.content != "null") lines.push_back({"NOTE", reward.content});
    return lines;
}

RewardPopup::RewardPopup(Reward reward, std::string title, bool dim)
    : Popup("server/ccbi/popup/RewardPopup.ccbi", dim ? kDim : kNoDim),
      reward_(std::move(reward)),
      title_(std::move(title)) {}

void RewardPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTitleLeagueSwitch", titleSwitch_);
    bind.member("pCcbiRewardScroll", scroll_);
    bind.member("pCcbiRewardList", list_);
    bind.button("onClickedOkBtn", &RewardPopup::closePopup);
}

void RewardPopup::setUp() {
    // The switch has one heading for a given title and another for none; only the first has its
    // label written.
    const View heading = titleSwitch_.select(title_.empty());
    if (!title_.empty()) heading.label(0).setText(title_);

    for (const RewardLine& line : rewardLines(reward_)) {
        const View slot = addRow(list_, kSlotLayout);
        slot.label(Slot::kText).setText(line.text);
        slot.child(Slot::kIcon).select(line.kind);
    }
    // The list's height is read next, so the rows must be laid out by then.
    refreshList(list_);
    const float spare = scroll_.size().height - list_.size().height;
    // A list 300 high in a scroll area of 400 leaves 100 spare and moves by 50, which centres it.
    // A longer list stays put and scrolls.
    if (spare > 0) list_.setPosition(list_.position() - Vec2{0, spare / 2});
}

}  // namespace pennant
