/*
 * Shows a club's franchise players on pages to swipe through, with a row of dots that tells which
 * page is in view. setUp chooses between the empty notice and the pages; applyFranchiseList fills
 * the pages and then asks for as many dots as the pager has screens. After that the pager's
 * callback drives markPage, and markedPage_ has to match the position of the marked dot among the
 * children of dots_.
 */
#include "screens/club/team/FranchiseScene.h"

#include <algorithm>

#include "layouts/club/franchise.h"
#include "player/PlayerCardController.h"
#include "screens/club/team/TeamModels.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "widget/QorGridLayer.h"
#include "widget/QorPageScrollLayer.h"

namespace pennant {
namespace {

constexpr const char* kPageLayout = "server/ccbi/ui_league_franchise/SlotGrid.ccbi";
constexpr const char* kCellLayout = "server/ccbi/ui_league_franchise/franchise_slot_01.ccbi";
constexpr const char* kMarkedDotLayout = "server/ccbi/ui_league_franchise/franchise_pgv_s.ccbi";
constexpr const char* kDotLayout = "server/ccbi/ui_league_franchise/franchise_pgv.ccbi";

constexpr int kHelpTopic = 7;
constexpr std::size_t kCellsPerPage = 3;

enum ListType { kNoPlayers = 1, kPages = 2 };
namespace Page = layouts::FranchiseScene;
enum CellState { kTaken, kVacant };
namespace Sheet = layouts::SlotGrid;
namespace Cell = layouts::franchise_slot_01;

// A null player stands for a free place, which has its own case and nothing to fill in.
void applyFranchisePlayerInfo(View cell, const FranchisePlayer* player) {
    const View state = cell.child(Cell::kState).select(player ? kTaken : kVacant);
    if (!player) return;
    dressCard(state.child(Cell::kCard), static_cast<const SimplePlayer&>(*player),
              {.type = CardType::Large, .stars = player->regCnt});
    state.label(Cell::kRegistrations).setNumber(player->regCnt);
    state.label(Cell::kDate).setText(player->fchiseDateStr);
}

}  // namespace

void FranchiseScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiFranchiseTypeSwitch", typeSwitch_);
    bind.member("pCcbiFranchisePlayerCntLabel", count_);
}

void FranchiseScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    const auto players = listOf<FranchisePlayer>(answer["fchisePlayers"]);
    // Set before the check for an empty list, so that a club without players still sees its count
    // against the limit.
    count_.setText(QorUtils::outOf(std::ssize(players), GameContext::getInstance()->limitRegistFranchiseCnt));
    const View shown = typeSwitch_.select(players.empty() ? kNoPlayers : kPages);
    if (players.empty()) return;
    // The dots belong to the case with the pages, so dots_ is only set when there are players.
    dots_ = shown.child(Page::kDots);
    applyFranchiseList(shown.child(Page::kWindow, 0), players);
}

void FranchiseScene::applyFranchiseList(View pager, const std::vector<FranchisePlayer>& players) {
    auto* pages = pager.as<QorPageScrollLayer>();
    if (!pages) return;
    // Seven players make three pages, starting at 0, 3 and 6; the last holds one player and two
    // vacant cells, as each page is filled up to three.
    for (std::size_t first = 0; first < players.size(); first += kCellsPerPage) {
        const View cells = addRow(pager, kPageLayout).child(Sheet::kCells);
        for (std::size_t i = first; i < first + kCellsPerPage; ++i) {
            applyFranchisePlayerInfo(addRow(cells, kCellLayout), i < players.size() ? &players[i] : nullptr);
        }
        refreshList(cells);
    }
    // Only now: a page is loaded at the pager's size, and the pager widens with each page that it is told of.
    for (const View& page : pager.children()) pages->addPage(page.node());
    // Selected before the callback is set, so this first choice does not reach markPage, and
    // markedPage_ is still 0 when the dots are added.
    pages->selectPage(0);
    pages->setPageChangedCallback(
        {this, [this](QorPageScrollLayer* moved, int) { markPage(moved->getCurrentScreen()); }});
    addPageDots(pages->getTotalScreens());
}

void FranchiseScene::addPageDots(int pages) {
    auto* grid = dots_.as<QorGridLayer>();
    if (!grid || pages == 0) return;
    const Size cell = grid->getItemSize();
    // Narrows the dots until all fit in one row: 20 pages in a width of 600 leave 30 for each, and
    // a layout's item of 40 shrinks to that. An item that is narrower already keeps its width.
    grid->setItemSize({std::min(cell.width, typeSwitch_.size().width / static_cast<float>(pages)), cell.height});
    grid->setCol(pages);
    for (int page = 0; page < pages; ++page) addRow(dots_, page == markedPage_ ? kMarkedDotLayout : kDotLayout);
    grid->refresh();
}

// Moves the one marked dot by swapping it with the plain dot at the new page. From page 0 to 2,
// the order marked, a, b becomes b, a, marked, and the refresh lays the grid out anew. The check
// on the child count covers both indices of the swap and also a pager that moves before there are
// dots.
void FranchiseScene::markPage(int page) {
    if (page == markedPage_ || std::max(page, markedPage_) >= dots_.childCount()) return;
    dots_.node()->swapChildren(std::exchange(markedPage_, page), page);
    refreshList(dots_);
}

}  // namespace pennant
