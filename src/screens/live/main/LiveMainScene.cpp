/*
 * Shows the home screen of Live mode: a graph of the roster's points, the user's best cards and
 * paged lists of the league's best. setUp parses the answer, derives the days and fills the three
 * parts; startAnimations, called from the layout's timeline, then works on that stored data. The
 * graph's drawing and click callbacks both go through selectGraphPoint, which moves the guide line
 * and updates the day's texts. Page changes set category_, which the tap handler needs to find the
 * right list.
 */
#include "screens/live/main/LiveMainScene.h"

#include <algorithm>
#include <utility>

#include "screens/live/lists/Paging.h"
#include "screens/live/lists/SlotChain.h"
#include "screens/live/model/LivePoints.h"
#include "screens/live/ranking/RankViews.h"
#include "shell/LiveSceneManager.h"
#include "stage/Label.h"

namespace pennant {
namespace {

enum TopPlayersCase { kWithCards = 1, kWithoutCards = 2 };

/// The buttons of the user's own cards are tagged from here on, those of the league's best from 0.
constexpr int kFirstTopPlayerTag = 200;
// Added above the highest value and below the lowest: points from 0 to 300 give a range of -50 to
// 350.
constexpr float kGraphHeadroom = 50;

constexpr const char* kPage = "server/ccbi/Live/main/Live_Main_slot_0.ccbi";
constexpr RankLayouts kSlots{.leader = "server/ccbi/Live/main/Live_Main_slot_first.ccbi",
                             .row = "server/ccbi/Live/main/Live_Main_slot.ccbi"};

}  // namespace

void LiveMainScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTeamPointGraph", graph_);
    bind.member("pCcbiGraphGuideLineNode", guideLine_);
    bind.member("pCcbiNoPointsLabel", noPointsLabel_);
    bind.member("pCcbiPointLabel", pointLabel_);
    bind.member("pCcbiRankNoLabel", rankLabel_);
    bind.member("pCcbiLastDateLabel", dateLabel_);
    bind.member("pCcbiMyTopPlayerSwitch", topPlayerSwitch_);
    bind.member("pCcbiMyTopPlayerGrid", topPlayerGrid_);
    bind.member("pCcbiBestRecordPlayerScroll", pager_);
    bind.member("pCcbiGuideGrid", guideGrid_);
    bind.member("pCcbiRecordCategorySwitch", categorySwitch_);
    bind.button("onClickedHelpBtn", [] { liveSceneMgr().moveScene(LiveSceneIndex::Help); });
    bind.button("onClickedPlayerSlot", &LiveMainScene::onClickedPlayerSlot);
    bind.timeline("ccbChildAniStart", &LiveMainScene::startAnimations);
    bind.timeline("ccbNextSlotAni", showNextSlot);
}

void LiveMainScene::setUp(const JSONNode& answer) {
    // Leaving here on the first fill keeps main_ empty, so startAnimations touches neither the
    // graph nor the pager.
    if (!graph_ || !pager_) return;
    main_ = LiveMain(answer);
    days_ = main_.recentDays();
    // A new answer may hold other figures at the same position, so the remembered day must not
    // suppress the update.
    shownDay_.reset();
    noPointsLabel_.setVisible(days_.empty());
    setTeamPointGraph();
    // An empty answer passes -1, and more entries than shown days can pass a position past days_;
    // both fall back to main_.current(). With 12 entries and 10 days the position is 11, and the
    // last entry is shown.
    applyMyPoint(static_cast<int>(main_.teamPoints.size()) - 1);
    expectDayTexts();
    applyMyTopPlayerList();
    applyLastBestRecordList();
}

void LiveMainScene::startAnimations() {
    if (!main_.teamPoints.empty()) {
        graph_->Start();
        guideLine_.show();
    }
    revealSlots(topPlayerGrid_);
    // Without records no page was added, so there is no current list to reveal.
    if (!main_.bestRecords.empty()) revealRankList(pager_->getCurrentChild());
}

void LiveMainScene::setTeamPointGraph() {
    float highest = 0;
    float lowest = 0;
    // The range covers all entries of the answer, not just the days drawn, and starting from 0
    // keeps the zero line inside it.
    for (const TeamPoint& day : main_.teamPoints) {
        highest = std::max(highest, static_cast<float>(day.point));
        lowest = std::min(lowest, static_cast<float>(day.point));
    }
    std::vector<float> values;
    for (const TeamPoint& day : days_) values.push_back(static_cast<float>(day.point));

    graphIndex_ = std::max(static_cast<int>(days_.size()) - 1, 0);
    graph_->graphHeight = static_cast<int>(graph_->height());
    // Points are spaced by the gaps between them: ten days across a width of 450 give 450 / 9 =
    // 50. The lower bound of 1 avoids a division by zero when there is one day or none.
    graph_->pointDistance = static_cast<int>(graph_->width()) / std::max(graphIndex_, 1);
    graph_->SetDefaultData(highest + kGraphHeadroom, lowest - kGraphHeadroom, std::move(values));
    // The growing graph reports how many points show, which is the index of the day that it is heading for.
    graph_->SetCallBack_Drawing(
        {this, [this](int index, float x, float) { selectGraphPoint(index, x, index < std::ssize(days_)); }});
    // The comparison is made before selectGraphPoint overwrites graphIndex_, so a tap on the point
    // already selected moves the guide line but leaves the texts.
    graph_->SetCallBack_ClickPoint(
        {this, [this](int index, float x, float) { selectGraphPoint(index, x, index != graphIndex_); }});
}

// The guide line follows each report, the texts only when showDay is set. While ten days are
// drawn, indexes up to 9 name a day; a report of 10 has none, so the last texts stay.
void LiveMainScene::selectGraphPoint(int index, float x, bool showDay) {
    graphIndex_ = index;
    guideLine_.setPosition({x, guideLine_.position().y});
    if (showDay) applyMyPoint(index);
}

void LiveMainScene::applyMyPoint(int position) {
    // The growing graph reports its day every frame, and a day's texts cost their making.
    if (std::exchange(shownDay_, position) == position) return;
    // Positions outside days_, including -1, show the current standing instead.
    const TeamPoint day = position >= 0 && position < std::ssize(days_) ? days_[position] : main_.current();
    const DayTexts texts = dayTexts(day);
    pointLabel_.setText(texts.points);
    rankLabel_.setText(texts.rank);
    dateLabel_.setText(texts.date);
}

LiveMainScene::DayTexts LiveMainScene::dayTexts(const TeamPoint& day) {
    return {groupedPointsText(day.point), day.rank == LiveMain::kNoRank ? "-" : std::to_string(day.rank),
            pointsDateText(day.dateId)};
}

void LiveMainScene::expectDayTexts() {
    // The growing graph shows the days one by one: their glyphs are made ahead, not all on the frame a day shows.
    std::vector<std::string> points;
    std::vector<std::string> ranks;
    std::vector<std::string> dates;
    for (const TeamPoint& day : days_) {
        // Made by the same function that applyMyPoint uses, so the prepared strings match the ones
        // shown later.
        DayTexts texts = dayTexts(day);
        points.push_back(std::move(texts.points));
        ranks.push_back(std::move(texts.rank));
        dates.push_back(std::move(texts.date));
    }
    const auto expect = [](View label, std::vector<std::string> texts) {
        if (auto* shown = label.as<Label>()) shown->expectTexts(std::move(texts));
    };
    expect(pointLabel_, std::move(points));
    expect(rankLabel_, std::move(ranks));
    expect(dateLabel_, std::move(dates));
}

void LiveMainScene::applyMyTopPlayerList() {
    topPlayerSwitch_.select(main_.topPlayers.empty() ? kWithoutCards : kWithCards);
    // The first tag is even, so its parity is that of the row: tags 200, 201 and 202 alternate
    // just as indexes 0, 1 and 2 would.
    for (int tag = kFirstTopPlayerTag; const RankPlayer& player : main_.topPlayers) {
        fillRankPlayer(addRow(topPlayerGrid_, kSlots.row), player, tag, tag % 2 == 1);
        ++tag;
    }
    refreshList(topPlayerGrid_);
}

void LiveMainScene::applyLastBestRecordList() {
    // Also keeps callbackQorPageScroll from being set up or called with an empty map, where it
    // would have no category to read.
    if (main_.bestRecords.empty()) return;
    // Pages are added in the order of the map, which callbackQorPageScroll depends on to turn a
    // page number back into a category.
    for (const auto& [category, players] : main_.bestRecords) {
        // Holds a pointer into main_.bestRecords, so the list itself is not copied.
        const auto fill = [list = &players](View slot, int index) {
            fillRankPlayer(slot, (*list)[index], index, index % 2 == 1);
        };
        fillRankList(*this, addPage(*this, *pager_, kPage), kSlots, static_cast<int>(players.size()), fill);
    }
    pager_->selectPage(0);
    pager_->setPageChangedCallback({this, [this](QorPageScrollLayer*, int) { callbackQorPageScroll(); }});
    callbackQorPageScroll();
}

void LiveMainScene::callbackQorPageScroll() {
    const int page = pager_->getCurrentScreen();
    // Steps through the map instead of casting the page number, since a category without entries
    // has no page: if only pitchers have records, page 0 is Pitchers.
    category_ = std::next(main_.bestRecords.begin(), page)->first;
    categorySwitch_.select(category_);
    showPageDots(*this, guideGrid_, pager_->getTotalScreens(), page);
    releaseRankList(pager_->getCurrentChild());
}

// Tells the two kinds of card apart by tag: 203 is the user's card 3, and 3 is entry 3 of the
// category in view. The league's tags restart at 0 on each page, so category_ has to match the
// current page, and those lists must stay below 200 entries.
void LiveMainScene::onClickedPlayerSlot(Node* sender) {
    const bool isOwn = sender->tag() >= kFirstTopPlayerTag;
    const std::vector<RankPlayer>& players = isOwn ? main_.topPlayers : main_.bestRecords.at(category_);
    const int index = sender->tag() - (isOwn ? kFirstTopPlayerTag : 0);
    if (index >= std::ssize(players)) return;
    // The user's own card opens with the type it was ranked with, a league card with the common
    // grade for ranked cards.
    cards_->showPlayerCardPopup(players[index].kdxPlayerId, isOwn ? players[index].playerType : kRankedCardGrade);
}

}  // namespace pennant
