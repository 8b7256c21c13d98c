/*
 * Fills two boards of paged rankings from one answer and opens a player's card when his row is
 * tapped. setUp stores the rankings first, because the list filling and the tap handler both read
 * them by list index. Each board gets pages of two lists, and its page callback redraws the dots
 * and releases the lists in view. The list index also picks the row layout, the shading and the
 * base of a player's button tag.
 */
#include "screens/live/leaderboard/LiveLeaderBoardScene.h"

#include "layouts/live/league.h"
#include "screens/live/lists/Paging.h"
#include "screens/live/lists/SlotChain.h"
#include "screens/live/ranking/RankViews.h"
#include "services/QorUtils.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kListsPerPage = 2;
namespace Lists = layouts::LeaderBoard_scroll_node;
/// A player's button is tagged with his list's index times this, plus his index in the list.
constexpr int kTagsPerList = 100;

constexpr const char* kPage = "server/ccbi/Live/LeaderBoard/LeaderBoard_scroll_node.ccbi";
constexpr RankLayouts kPlayerSlots{.leader = "server/ccbi/Live/LeaderBoard/LeaderBoard_slot_4.ccbi",
                                   .row = "server/ccbi/Live/LeaderBoard/LeaderBoard_slot_1.ccbi"};
constexpr RankLayouts kTeamSlots{.leader = "server/ccbi/Live/LeaderBoard/LeaderBoard_slot_3.ccbi",
                                 .row = "server/ccbi/Live/LeaderBoard/LeaderBoard_slot_2.ccbi"};

// Adding the list index makes the two lists of a page start on opposite shades: row 0 of list 2
// gives 2 and is even, row 0 of list 3 gives 3 and is odd.
bool isOddRow(int list, int index) {
    return (list + index) % 2 == 1;
}

// Relies on the page layout having its two lists as children 0 and 1, the same places that
// applyLeaderBoardPage fills.
void forEachShownList(const QorPageScrollLayer& pager, void (*action)(View list)) {
    for (int side = 0; side < kListsPerPage; ++side) action(View(pager.getCurrentChild()).child(side));
}

}  // namespace

void LiveLeaderBoardScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiUserBoardScroll", userBoard_.pager);
    bind.member("pCcbiUserGuideGrid", userBoard_.dots);
    bind.member("pCcbiUserEmptyNode", userBoard_.emptyNote);
    bind.member("pCcbiPlayerBoardScroll", playerBoard_.pager);
    bind.member("pCcbiPlayerGuideGrid", playerBoard_.dots);
    bind.member("pCcbiPlayerEmptyNode", playerBoard_.emptyNote);
    bind.member("pCcbiLeaderBoardSwitch", switch_);
    bind.button("onClickedLeaderBoardType", &LiveLeaderBoardScene::onClickedLeaderBoardType);
    bind.button("onClickedPlayer", &LiveLeaderBoardScene::onClickedPlayer);
    // The opening reveal covers the user board's current page alone; the player board gets none
    // here.
    bind.timeline("ccbChildAniStart", [this] {
        if (userBoard_.pager) forEachShownList(*userBoard_.pager, revealRankList);
    });
    bind.timeline("ccbNextSlotAni", showNextSlot);
}

void LiveLeaderBoardScene::setUp(const JSONNode& answer) {
    checkEvent("reachedLeaderBoard");
    rankings_ = LiveLeaderBoard(answer);
    // The users' lists start at index 10 and the players' at 0, so the two boards share one
    // numbering.
    applyLeaderBoardPage(userBoard_, LiveLeaderBoard::kWeeklyList, rankings_.teams.size());
    applyLeaderBoardPage(playerBoard_, 0, rankings_.players.size());
}

// Lays the lists out in pairs, counting up from firstList. Ten player lists become five pages, 0
// and 1 up to 8 and 9, while the weekly and daily users share a single page. With fewer than two
// lists the board shows its empty note and no page is added.
void LiveLeaderBoardScene::applyLeaderBoardPage(const Board& board, int firstList, std::size_t listCount) {
    if (!board.pager) return;
    board.emptyNote.setVisible(listCount < kListsPerPage);
    for (int list = firstList; listCount >= kListsPerPage; listCount -= kListsPerPage) {
        const View page = addPage(*this, *board.pager, kPage);
        for (int side = 0; side < kListsPerPage; ++side) applyLeaderBoardList(page.child(side), list++);
    }
    // The callback keeps a reference to the board, which must therefore outlive it; both callers
    // pass members of this scene.
    board.pager->setPageChangedCallback(
        {this, [this, &board](QorPageScrollLayer*, int) { callbackQorPageScroll(board); }});
    // Called once by hand so that the dots are drawn before the player turns a page.
    callbackQorPageScroll(board);
}

void LiveLeaderBoardScene::applyLeaderBoardList(View view, int list) {
    view.child(Lists::kTitle).select(list);
    if (list < LiveLeaderBoard::kWeeklyList) {
        // Looking up an index that the answer left out adds an empty list, which yields no rows. A
        // std::map keeps references to its other lists valid when that happens.
        const std::vector<RankPlayer>& players = rankings_.players[list];
        // The cap keeps tags unique: list 3 ends at tag 399, and a hundred-and-first player would
        // get 400, the tag of the first player in list 4.
        const int count = std::min(static_cast<int>(players.size()), kTagsPerList);
        fillRankList(*this, view, kPlayerSlots, count, [&players, list](View slot, int index) {
            fillRankPlayer(slot, players[index], list * kTagsPerList + index, isOddRow(list, index));
            // A card's season points run into the thousands here, so they are grouped.
            slot.label(RankSlot::kPoints, RankPoints::kFigure).setText(QorUtils::MakeComma(players[index].point));
        });
        return;
    }
    const std::vector<RankTeam>& teams = rankings_.teams[list];
    fillRankList(*this, view, kTeamSlots, static_cast<int>(teams.size()), [&teams, list](View slot, int index) {
        const RankTeam& team = teams[index];
        fillRankSlot(slot, team.rank, team.teamName, team.point, isOddRow(list, index));
        // The first entry gets the larger logo. A team without a code has its picture hidden.
        TeamController::setTeamCodeSprite(slot.child(RankSlot::kPicture).setVisible(!team.teamCode.empty()),
                                          team.teamCode, index == 0 ? TeamLogoType::M : TeamLogoType::XS);
    });
}

void LiveLeaderBoardScene::callbackQorPageScroll(const Board& board) {
    showPageDots(*this, board.dots, board.pager->getTotalScreens(), board.pager->getCurrentScreen());
    forEachShownList(*board.pager, releaseRankList);
}

void LiveLeaderBoardScene::onClickedLeaderBoardType(Node* sender) {
    switch_.select(sender->tag());
    // Both boards go back to their first page, so the one that comes into view starts there, and
    // the dots are redrawn directly instead of counting on selectPage to report a change.
    for (const Board* board : {&userBoard_, &playerBoard_}) {
        if (!board->pager) continue;
        board->pager->selectPage(0);
        callbackQorPageScroll(*board);
    }
}

void LiveLeaderBoardScene::onClickedPlayer(Node* sender) {
    // Undoes the tag made in applyLeaderBoardList: 305 is list 3, index 5. The check below keeps a
    // tag beyond the list from reading past its end.
    const std::vector<RankPlayer>& players = rankings_.players[sender->tag() / kTagsPerList];
    const int index = sender->tag() % kTagsPerList;
    if (index < std::ssize(players)) cards_->showPlayerCardPopup(players[index].kdxPlayerId, kRankedCardGrade);
}

}  // namespace pennant
