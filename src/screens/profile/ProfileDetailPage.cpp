/*
 * Fills the detail page of a profile, in a fielder's or a pitcher's layout that is loaded on first
 * use. showProfileDetail picks the page, removes the rows that the requested extent does not
 * cover, fills the others and lays out the list at the end. The full extent adds two groups of
 * stat boxes, the growth graph and the franchise progress. Each group of boxes has a button that
 * rebuilds it with more or fewer rows, after which the page is laid out again without jumping.
 */
#include "screens/profile/ProfileDetailPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "layouts/profile/pages.h"
#include "player/PlayerController.h"
#include "player/Roster.h"
#include "screens/profile/ProfileFigures.h"
#include "screens/profile/StatsGraph.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/LayoutOwner.h"
#include "widget/QorClippingScrollNode.h"

namespace pennant {
namespace {

using Extent = ProfileDetail::Extent;

constexpr const char* kStatBoxLayout = "server/ccbi/playerProfile/StatBox.ccbi";
constexpr const char* kExtendButtonLayout = "server/ccbi/playerProfile/StatBoxBtn.ccbi";
constexpr TextId kGoalReached{132};
constexpr TextId kGoalOpen{133};

namespace Rows = layouts::DetailPage;
namespace StatBox = layouts::StatBox;
namespace Extend = layouts::StatBoxBtn;
namespace Field = layouts::ProfileDetailFielder;
/// Beside an advanced ability's label.
namespace Ability = layouts::Advanced;

/// The rows of a page, by tag.
constexpr std::array<int, 2> kContractRows{Rows::kCareer, Rows::kContract};
constexpr std::array<int, 9> kClubRows{
    Rows::kLeagueHeading, Rows::kLeagueRecords, Rows::kLadderHeading, Rows::kLadderRecords, Rows::kFranchiseHeading,
    Rows::kFranchise,     Rows::kGrowthHeading, Rows::kGraph,         Rows::kLegend};
// Marks the graph on its plot, so that a later fill finds it instead of adding a second one.
constexpr int kGraphTag = -100;

/// A goal's figures, and the note beside them.
struct GoalTags {
    int figures;
    int note;
};

// The ability value at which a meter is full.
constexpr float kFullMeter = 110;

constexpr Color kRed{255, 0, 0};
constexpr Color kLastSeasonColor{255, 127, 0};
constexpr Color kGrowColor{255, 234, 0};
constexpr Color kDeclineColor{88, 126, 165};

/// The labels of the advanced abilities, by `AdvancedAblility`: a fielder's, then a pitcher's.
constexpr std::array kAdvancedLabels{"ConVsR", "ConVsL", "PowVsR", "PowVsL", "PowHr",  "PowGap", "EyeVsR",
                                     "EyeVsL", "SpdSb",  "SpdBr",  "ArmIf",  "ArmOf",  "MovVsR", "MovVsL",
                                     "LocVsR", "LocVsL", "AhrVsR", "AhrVsL", "StuVsR", "StuVsL", "HLDR"};
// Splits the label table in two: fielders use the entries below it, pitchers those from it on. The
// table is indexed by the enum's value, so both must keep the same order.
constexpr int kFirstPitcherAbility = static_cast<int>(AdvancedAblility::MovR);

/// The fielder's and the pitcher's page name their members alike.
struct Page {
    // Joins prefix, category and name, so rows() on a fielder's page looks up
    // pCcbiFielderFlowLayer.
    View member(const char* name) const { return root.member(fmt::format("pCcbi{}{}", category(), name)); }
    View rows() const { return member("FlowLayer"); }
    const char* category() const { return isFielder ? "Fielder" : "Pitcher"; }

    View root;
    bool isFielder = false;
};

/// One of the two groups of stat boxes.
struct RecordGroup {
    Page page;
    View boxes;
    // Held by value, because the tap handler keeps a copy of the group long after the page was
    // filled. Empty for a player without records.
    std::optional<PlayerRecords> records;
    std::optional<int> buttonPriority;
};

void applyServiceTime(View label, int played, int covered) {
    label.setText(QorUtils::outOf(played, covered));
    // With 6 seasons covered, 5 played is white, 6 is orange for the last season, and 7 is red.
    label.setColor(played == covered ? kLastSeasonColor : played > covered ? kRed : kWhite);
}

void applyGrowth(View label, const TeamPlayer& player, bool withSeasons) {
    const std::string& state = player.growState;
    label.setText(keywordText(state) + (withSeasons ? growthSeasonsText(player) : ""));
    label.setColor(state == "GROW"      ? kGrowColor
                   : state == "GOLDEN"  ? kRed
                   : state == "DECLINE" ? kDeclineColor
                                        : kWhite);
}

void setYearInfo(const Page& page, const TeamPlayer& player) {
    // A year of 0 is shown as a dash.
    const auto yearText = [](int year) { return year == 0 ? "-" : std::to_string(year); };
    page.member("StartSeasonLabel").setText(yearText(player.startYear));
    page.member("PeakSeasonLabel").setText(yearText(player.peakYear));
}

void applyPositions(View field, const Player& player) {
    // Runs over the slots before the designated hitter. The raw rating decides whether a position
    // is shown, while the number on it goes through getAdvAbillityCalc.
    for (int slot = 0; slot < kSlotDh; ++slot) {
        const int rating = getFielderPositionStat(slot, player);
        const View position = field.child(slot).setVisible(rating >= 1);
        position.child(Field::kUnplayable).hide();
        position.child(Field::kPlayable).show();
        position.label(Field::kRating).setNumber(getAdvAbillityCalc(rating));
    }
}

void applyAdvancedAbilities(const Page& page, const TeamPlayer& player) {
    const int end = page.isFielder ? kFirstPitcherAbility : static_cast<int>(kAdvancedLabels.size());
    for (int kind = page.isFielder ? 0 : kFirstPitcherAbility; kind < end; ++kind) {
        const int value = PlayerController::getAdvancedAblility(player, static_cast<AdvancedAblility>(kind));
        const View label = page.root.member(fmt::format("pCcbi{}Label", kAdvancedLabels[kind])).setNumber(value);
        // A value of 55 fills half the meter; 130 would give about 1.18 and is held at 1, and a
        // negative value is held at 0. The label still shows the true number, and both take the
        // same colour.
        const View bar = label.parent().child(Ability::kMeter, 0).setScaleX(std::clamp(value / kFullMeter, 0.f, 1.f));
        for (const View& part : {label, bar}) part.setColor(PlayerController::getStatColor(value));
    }
}

void setFranchiseStakInfo(View panel, const FranchiseProgress& progress) {
    // The state picks which child of the panel is shown. Only the one for progress under way has
    // goals to fill, so the others end here.
    const View shown = panel.select(progress.state);
    if (progress.state != FranchiseProgress::State::UnderWay) return;
    const auto showGoal = [&](GoalTags tags, FranchiseProgress::Goal goal) {
        shown.label(tags.figures).setText(QorUtils::outOf(goal.current, goal.goal));
        shown.label(tags.note).setText(text(goal.current >= goal.goal ? kGoalReached : kGoalOpen));
    };
    showGoal({Rows::kSeasonGoal, Rows::kSeasonGoalNote}, progress.seasons);
    showGoal({Rows::kPlayingTimeGoal, Rows::kPlayingTimeGoalNote}, progress.playingTime);
}

void setGraph(View rows, const TeamPlayer& player) {
    const View plot = rows.child(Rows::kGraph, Rows::kGraphFrame, Rows::kPlot);
    // Added once and then kept; further calls only hand the graph new data.
    if (!plot.find(kGraphTag)) plot.add(make<StatsGraph>()).setTag(kGraphTag);
    if (auto* graph = plot.find(kGraphTag).as<StatsGraph>())
        graph->updateData(player.growHistories, player.goldenStart, player.declineStart);
}

/// Lays the rows out again while those above the change stay where they are.
void reflow(View rows) {
    auto* scroll = rows.parent().as<QorClippingScrollNode>();
    if (!scroll) return;
    const float top = rows.node()->boundingBox().top();
    refreshList(rows, false);
    // The new layout may have moved the top edge, and this shifts the rows back by the difference:
    // a top that went from 400 to 460 moves them by -60. The scroll bar is brought up to date
    // afterwards, as the height has changed.
    rows.setPosition(rows.position() + Vec2{0, top - rows.node()->boundingBox().top()});
    scroll->resetScrollBar();
    scroll->setScrollChildBottom();
}

void showStatBoxes(LayoutOwner& owner, const RecordGroup& group, bool extended) {
    const PlayerRecords* records = group.records ? &*group.records : nullptr;
    // The group is always built from nothing, button included, so the same function serves the
    // first fill and each later tap.
    group.boxes.removeAllChildren();
    // Closed, a group shows its first row only. Without records the stat functions get a null
    // pointer and still supply the headings and values.
    for (int row = 0; row < (extended ? kStatRows : 1); ++row) {
        const View box = owner.addRow(group.boxes, kStatBoxLayout);
        for (int column = 0; column < kStatColumns; ++column) {
            const StatCell cell = (group.page.isFielder ? getFielderStat : getPitcherStat)(records, row, column);
            box.label(StatBox::kHeadings, column).setText(cell.heading);
            box.label(StatBox::kValues, column).setText(cell.value);
        }
    }
    const View button = owner.addRow(group.boxes, kExtendButtonLayout);
    button.child(Extend::kArrow).select(extended);
    auto* menu = dynamic_cast<Layer*>(button.child(Extend::kButton).node());
    // Applied only when the caller set a priority and the button's node really is a Layer.
    if (menu && group.buttonPriority) menu->setTouchPriority(*group.buttonPriority);
    button.child(Extend::kButton).onTap({&owner, [&owner, group, extended] {
                                             // The handler captures the flag it was built with and
                                             // passes its opposite, so each rebuilt button turns
                                             // the group the other way. Only the group changes
                                             // size, hence the reflow of the whole page after it.
                                             showStatBoxes(owner, group, !extended);
                                             reflow(group.page.rows());
                                         }});
    refreshList(group.boxes, false);
}

std::optional<PlayerRecords> recordsOf(const std::map<int, PlayerRecords>* stats, int playerId) {
    // A null map and a player missing from it both give an empty result.
    return stats && stats->contains(playerId) ? std::optional(stats->at(playerId)) : std::nullopt;
}

void applyClubRows(LayoutOwner& owner, const Page& page, const TeamPlayer& player, const ProfileDetail& detail) {
    // Each button gets a handler of its own.
    owner.bindings().button("onClickedExtend", [] {});
    showStatBoxes(owner,
                  {page, page.member("LeagueFlowLayer"), recordsOf(detail.leagueStats, player.playerId),
                   detail.extendButtonPriority},
                  false);
    showStatBoxes(owner,
                  {page, page.member("LadderFlowLayer"), recordsOf(detail.ladderStats, player.playerId),
                   detail.extendButtonPriority},
                  false);
    setGraph(page.rows(), player);
    setFranchiseStakInfo(
        page.root.member(page.isFielder ? "pCcbiFranchiseInfoSwitch" : "pCcbiPitcherFranchiseInfoSwitch"),
        franchiseProgressOf(player, detail.ignoreContract));
}

}  // namespace

View turnToPage(LayoutOwner& owner, View pages, const std::string& name, const std::string& layoutPath) {
    const View holder = pages.select(name);
    // A page is loaded once and then reused, along with whatever was changed in it.
    return holder.childCount() > 0 ? holder.at(0) : owner.loadInto(holder, layoutPath);
}

void showProfileDetail(LayoutOwner& owner, View pages, const TeamPlayer& player, const ProfileDetail& detail) {
    Page page{.isFielder = PlayerController::isFielder(player)};
    page.root =
        turnToPage(owner, pages, page.isFielder ? "FIELDER" : "PITCHER",
                   fmt::format("server/ccbi/playerProfile/playerProfile/ProfileDetail{}.ccbi", page.category()));
    const View rows = page.rows();

    if (detail.extent == Extent::Catalogue) {
        // Rows are removed, not hidden, and turnToPage hands out the same page next time, so a
        // page filled with a narrow extent cannot show them again later.
        for (const int tag : kContractRows) rows.find(tag).remove();
    } else {
        applyServiceTime(page.member("ServiceTimeLabel"), player.playSeason, player.contractServiceTime);
        // The text about growth seasons is added on the free agent market only.
        applyGrowth(page.member("GrowthLabel"), player, detail.extent == Extent::Market);
    }
    if (detail.extent == Extent::Full) {
        applyClubRows(owner, page, player, detail);
    } else {
        for (const int tag : kClubRows) rows.find(tag).remove();
    }
    setYearInfo(page, player);
    if (page.isFielder) applyPositions(page.member("PositionNode"), player);
    applyAdvancedAbilities(page, player);
    // Comes last, since the steps above remove rows and change the height of others.
    refreshList(rows);
}

}  // namespace pennant
