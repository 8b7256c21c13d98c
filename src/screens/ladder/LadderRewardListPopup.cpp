/*
 * Builds one block per reward tier and sizes it from its text. setUp calls addTier for each tier;
 * that fills the rows, adds up their heights, gives the block its height and then loads the tier's
 * badge. Heights flow upwards from wrapped label to row to block, so each step needs the one
 * before it to be finished. The outer list is laid out last, once the blocks have their final
 * sizes.
 */
#include "screens/ladder/LadderRewardListPopup.h"

#include "layouts/ladder/popups.h"
#include "screens/ladder/LadderRules.h"
#include "services/QorUtils.h"
#include "stage/DefaultTimeline.h"
#include "stage/Label.h"

namespace pennant {

namespace {

namespace Block = layouts::LS_reward_slot_01;
/// The winner's row numbers its parts as the others do.
namespace Row = layouts::LS_reward_slot_01_02;

constexpr const char* kBlockLayout = "server/ccbi/popup/ladder_reward/LS_reward_slot_01.ccbi";
constexpr const char* kWinnerRowLayout = "server/ccbi/popup/ladder_reward/LS_reward_slot_01_01.ccbi";
constexpr const char* kRowLayout = "server/ccbi/popup/ladder_reward/LS_reward_slot_01_02.ccbi";

constexpr Color kWinnerColor{229, 131, 255};
constexpr Color kTopTierColor{149, 209, 255};
constexpr Color kPlainColor = kWhite;
constexpr float kRowGap = 5;
constexpr float kRowPadding = 10;
constexpr float kWrapMargin = 5;
constexpr float kBadgeScale = 0.46f;
constexpr int kBeginnersNestedTier = 2;

/// Gives a block or a row its height; the background grows with it and every part stays centred.
void setHeight(View node, Tag background, float height) {
    node.setSize({node.size().width, height});
    node.child(background).setSize({node.child(background).size().width, height});
    for (const View& part : node.children()) part.setPosition({part.position().x, height / 2});
}

void fillRow(View row, const LadderRewardInfo& info, Color color) {
    row.label(Row::kRank, 0).setText(info.rank).setColor(color);
    const View reward = row.label(Row::kReward, 0).setColor(color);
    // The text has to be wrapped before its height is read: a reward that wraps to 40 high gives a
    // row 50 high.
    QorUtils::wordWrap(reward.as<Label>(), info.reward, reward.parent().size().width - kWrapMargin,
                       QorUtils::WrapMode::Words);
    setHeight(row, Row::kBackground, reward.size().height + kRowPadding);
}

}  // namespace

LadderRewardListPopup::LadderRewardListPopup(std::string groupCode, LadderRewardList table, int seasonNo)
    : Popup("server/ccbi/popup/LadderRewardListPopup.ccbi"),
      groupCode_(std::move(groupCode)),
      table_(std::move(table)),
      seasonNo_(seasonNo) {}

void LadderRewardListPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTitleSwitch", titleSwitch_);
    bind.member("pCcbiListFlowLayer", list_);
    bind.button("onClickedOk", &LadderRewardListPopup::closePopup);
    bind.ignoreTimeline("ccbEndTeirAniCallback");
}

void LadderRewardListPopup::setUp() {
    titleSwitch_.select(groupCode_).label(0, 0).setNumber(seasonNo_);
    for (int tier = 0; tier < std::ssize(table_.tiers); ++tier) addTier(tier);
    refreshList(list_);
}

void LadderRewardListPopup::addTier(int tier) {
    const View block = addRow(list_, kBlockLayout);
    const View rows = block.child(Block::kRows);
    float height = 0;
    for (const LadderRewardInfo& info : table_.tiers[tier]) {
        // The winner is the first row of the top tier, recognised while the grid is still empty.
        // The tier's other rows take the top-tier colour, and rows of lower tiers the plain one.
        const bool isWinner = tier == 0 && rows.childCount() == 0;
        const View row = addRow(rows, isWinner ? kWinnerRowLayout : kRowLayout);
        fillRow(row, info, isWinner ? kWinnerColor : tier == 0 ? kTopTierColor : kPlainColor);
        // Each row brings its own gap, so rows 50 and 30 high add up to 90.
        height += row.size().height + kRowGap;
    }
    if (height <= block.size().height) {
        // Rows too short for the block share its height; their labels sit a gap below their middles.
        height = block.size().height;
        // A block 120 high with two rows gives each a share of 60: the rows become 55 high and
        // their labels move to 25.
        const float share = height / static_cast<float>(rows.childCount());
        for (const View& row : rows.children()) {
            setHeight(row, Row::kBackground, share - kRowGap);
            for (const Row::Tags label : {Row::kRank, Row::kReward}) {
                // This has to follow setHeight, which puts every direct child of the row back at
                // half its height.
                row.child(label).setPosition({row.child(label).position().x, share / 2 - kRowGap});
            }
        }
    }
    refreshList(rows, false);
    // Comes after the rows are settled, because height is either their sum or the block's own
    // height from its layout.
    setHeight(block, Block::kBackground, height);

    const std::string badgeLayout = getLadderTierCCBFilePath(groupCode_, tier);
    // A tier without a badge keeps its finished block and rows; only the badge is left out.
    if (badgeLayout.empty()) return;
    // The timeline starts from the layout's own look, so the badge is made smaller after it.
    const View badge = loadInto(block.child(Block::kBadge), badgeLayout).play(kDefaultTimeline).setScale(kBadgeScale);
    // That one badge holds its number one level deeper.
    (groupCode_ == "BEGINNER" && tier == kBeginnersNestedTier ? badge.label(0, 0) : badge.label(0)).setNumber(1);
}

}  // namespace pennant
