/*
 * Leads through the season's binder as one sequence of places: the overview, then the slots of
 * year_, each with its own pages. slot_ and page_ say which place is shown, and shown_ holds that
 * slot's cards after the filter; page count, card tags and clicks all build on these. Arrows go to
 * turnPage, as does a swipe that leaves the page unchanged, and it either moves the pager or
 * changes the slot. A slot that binder_ does not hold yet is fetched first, and its pages are
 * built once the answer is accepted. Clicking an owned club card fetches rank figures and then
 * opens the upgrade popup.
 */
#include "screens/live/binder/LiveBinderScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "api/LiveGameApi.h"
#include "layouts/live/binder.h"
#include "screens/live/binder/PlayerUpgradePopup.h"
#include "screens/live/lists/Paging.h"
#include "screens/live/lists/SlotChain.h"
#include "services/LiveGameContext.h"
#include "services/Texts.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

namespace Overview = layouts::binder_team_page;
namespace Entry = layouts::binder_team_slot;
namespace Base = layouts::binder_player_page_base;
namespace Page = layouts::binder_player_page;
namespace Cell = layouts::binder_player_card;

constexpr int kSlotsPerRow = 5;
constexpr int kCardsPerPage = 10;
/// Added to the button tag of a card that the user does not own, which only shows its card popup.
constexpr int kNotOwnedTag = 1000;
constexpr int kFirstPage = 1;
constexpr int kLastPage = std::numeric_limits<int>::max();

constexpr TextId kOwnedCards = liveText(3, 2);
constexpr TextId kAllCards = liveText(3, 3);

constexpr const char* kOverviewPage = "server/ccbi/Live/Binder/binder_team_page.ccbi";
constexpr const char* kOverviewCell = "server/ccbi/Live/Binder/binder_team_slot.ccbi";
constexpr const char* kPageBase = "server/ccbi/Live/Binder/binder_player_page_base.ccbi";
constexpr const char* kCardPage = "server/ccbi/Live/Binder/binder_player_page.ccbi";
constexpr const char* kCardCell = "server/ccbi/Live/Binder/binder_player_card.ccbi";

// An empty code hides the sprite and leaves its image alone, so callers pass "" where no logo
// belongs.
void showLogo(View sprite, const std::string& code, TeamLogoType size) {
    sprite.setVisible(!code.empty());
    if (!code.empty()) sprite.setImage(LiveTeamController::getTeamLogoImgPath(code, size));
}

}  // namespace

void LiveBinderScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiPageNode", pageNode_);
    bind.member("pCcbiLeftBtn", leftButton_);
    bind.member("pCcbiRightBtn", rightButton_);
    bind.member("pCcbiPageCntLabel", pageLabel_);
    bind.member("pCcbiBinderFrameParentNode", frameParent_);
    bind.member("pCcbiTeamLogoSprite", logo_);
    bind.button("onClickedLeftBtn", [this] { turnPage(-1); });
    bind.button("onClickedRightBtn", [this] { turnPage(1); });
    bind.button("onClickedTeamBtn", &LiveBinderScene::applyBinderTeamsPage);
    bind.button("onClickedFilter", &LiveBinderScene::onClickedFilter);
    bind.button("onClickedTeamSlot", [this](Node* sender) { changeBinderTeamAndPage(sender->tag(), kFirstPage); });
    bind.button("onClickedPlayerCard", &LiveBinderScene::onClickedPlayerCard);
    bind.timeline("ccbChildAniStart", [this] { bringInOverviewRow(0); });
    bind.timeline("ccbNextSlotAni", &LiveBinderScene::onNextSlot);
}

// year_ has to be read before buildOverview, which takes its entries from it, and the overview has
// to exist before applyBinderTeamsPage shows it.
void LiveBinderScene::setUp(const JSONNode& answer) {
    checkEvent("reachedBinder");
    year_ = BinderYear(answer);
    upgrades_ = UpgradeController(answer);
    buildOverview();
    applyBinderTeamsPage();
}

// Builds the overview once; later visits only toggle its visibility. The slots below
// kFirstSpecialSlot go into the club grid and one further row goes into the special grid.
void LiveBinderScene::buildOverview() {
    overview_ = loadInto(pageNode_, kOverviewPage);
    for (int slot = 0; slot < kFirstSpecialSlot + kSlotsPerRow; ++slot) {
        const View cell = addRow(
            overview_.child(slot < kFirstSpecialSlot ? Overview::kClubGrid : Overview::kSpecialGrid), kOverviewCell);
        // Every cell is added, even for a slot without an entry, so that tag and slot stay equal
        // and the row arithmetic holds. Cells start hidden and appear through bringInOverviewRow.
        overviewCells_.push_back(cell.setTag(slot).hide());
        const BinderEntry* entry = year_.entryOf(slot);
        cell.child(Entry::kButton).setVisible(entry != nullptr).setTag(slot);
        if (!entry) continue;
        showLogo(cell.child(Entry::kLogo), entry->code, TeamLogoType::XS);
        cell.label(Entry::kCounts).setText(fmt::format("{}/{}", entry->cnt, entry->totalCnt));
    }
    refreshList(overview_.child(Overview::kClubGrid));
    refreshList(overview_.child(Overview::kSpecialGrid));
}

void LiveBinderScene::bringInOverviewRow(int firstSlot) {
    for (const View& cell : overviewCells_) {
        if (cell.tag() >= firstSlot && cell.tag() < firstSlot + kSlotsPerRow) cell.show().play("in");
    }
}

// Overview cells and card cells share this timeline callback, so a cell that is not in
// overviewCells_ is taken for a card. In the overview only the first cell of a row passes the
// animation on: tag 5 brings in the cells from 10 to 14, while tags 6 to 9 do nothing.
void LiveBinderScene::onNextSlot(Node* cell) {
    if (std::ranges::count(overviewCells_, View(cell)) == 0) {
        Cards::animFrontIn(View(cell).child(Cell::kCard));
        showNextSlot(cell);
    } else if (cell->tag() % kSlotsPerRow == 0) {
        bringInOverviewRow(cell->tag() + kSlotsPerRow);
    }
}

// Page 0 goes with the page count of 0 that pageCount gives for the overview, so a step to the
// right falls through to the next slot at once.
void LiveBinderScene::applyBinderTeamsPage() {
    slot_ = kBinderOverview;
    page_ = 0;
    applyBinderFrame();
    applyPaging();
}

// Clears the previous slot's pages and dresses the binder for slot_, which must be set beforehand.
void LiveBinderScene::applyBinderFrame() {
    // Lifted here because the pager goes away with slotPages_, and a block set by its last slide
    // must not outlive it.
    slideBlock_.lift();
    slotPages_.remove();
    overview_.setVisible(slot_ == kBinderOverview);

    // There are frames only for the clubs and categories that the game knows.
    const std::string code = year_.codeOf(slot_);
    // A club code for which getTeamColor gives black counts as unknown. It gets the frame file
    // with an empty suffix and no logo; special slots skip this test.
    const bool hasFrame = slot_ >= kFirstSpecialSlot || LiveTeamController::getTeamColor(code) != kBlack;
    loadInto(frameParent_.removeAllChildren(),
             fmt::format("server/ccbi/Live/Binder/team/binder_team_page_{}.ccbi", hasFrame ? code : ""));
    showLogo(logo_, hasFrame ? code : "", TeamLogoType::M);
}

void LiveBinderScene::changeBinderTeamAndPage(int slot, int page) {
    if (slot == kBinderOverview) return applyBinderTeamsPage();
    binder_.hasSlot(slot) ? applyBinderPlayerPage(slot, page) : requestSlot(slot, kFirstPage);
}

// Slot and page are captured by value, so the answer is stored under the slot it was asked for
// even if slot_ changes meanwhile. Nothing is redrawn unless setSlotPlayers accepts the answer.
void LiveBinderScene::requestSlot(int slot, int page) {
    const auto processSlot = [this, slot, page](const JSONNode& answer) {
        updateRosterStatus(answer);
        if (binder_.setSlotPlayers(answer, slot)) applyBinderPlayerPage(slot, page);
    };
    const auto request = slot < kFirstSpecialSlot ? LiveGameApi::getBinderTeam : LiveGameApi::getBinderSpecial;
    request(LiveGameContext::GetInstance()->liveYear, year_.codeOf(slot), {this, processSlot});
}

void LiveBinderScene::applyBinderPlayerPage(int slot, int page) {
    // Read before slot_ is overwritten; afterwards there would be no telling that the overview was
    // left.
    const bool comesFromOverview = slot_ == kBinderOverview;
    slot_ = slot;
    shown_ = binder_.shownCards(slot, ownedOnly_);
    // pageCount depends on slot_ and shown_, so both are set first. With 23 cards there are 3
    // pages, and kLastPage becomes 3.
    page_ = std::min(page, pageCount());
    applyBinderFrame();
    applyPaging();

    slotPages_ = loadInto(pageNode_, kPageBase);
    slotPages_.label(Base::kFilterLabel).setText(text(ownedOnly_ ? kOwnedCards : kAllCards));
    slotPages_.child(Base::kNoCards).setVisible(shown_.empty());
    showLogo(slotPages_.child(Base::kWatermark, 0), year_.codeOf(slot), TeamLogoType::L);

    auto* pager = slotPages_.child(Base::kPagerClip, 0).as<QorPageScrollLayer>();
    // Held weakly, since the pager is removed together with slotPages_; turnPage checks it before
    // use.
    pager_ = pager;
    if (!pager) return;
    pager->setEdgeMoveStop(false);
    pager->setPageChangedCallback({this, &LiveBinderScene::movePageScroll});
    pager->setMoveEndedCallback({this, [this] { slideBlock_.lift(); }});
    for (int number = kFirstPage; number <= pageCount(); ++number) {
        const View sheet = addPage(*this, *pager, kCardPage);
        const View grid = sheet.child(Page::kCardGrid);
        sheet.child(Page::kPockets).setVisible(!shown_.empty());
        // With 23 cards, page 3 runs from index 20 up to 23, which is excluded. An empty slot
        // still gets one sheet, without pockets or cards.
        const int end = std::min(number * kCardsPerPage, static_cast<int>(shown_.size()));
        for (int index = (number - 1) * kCardsPerPage; index < end; ++index) {
            applyBinderPlayerCard(addRow(grid, kCardCell), index);
        }
        refreshList(grid);
        // The cards make their entrance only when the slot is opened from the overview, and only
        // on the page in view. Turning to another slot or switching the filter shows them
        // directly.
        if (comesFromOverview && number == page_) revealSlots(grid);
    }
    // The pager counts from 0, page_ from 1.
    pager->selectPage(page_ - 1);
}

// `index` is the card's place in shown_, not on its page, and the button tag carries it back to
// onClickedPlayerCard.
void LiveBinderScene::applyBinderPlayerCard(View cell, int index) {
    const LivePlayer& card = *shown_[index];
    const View node = cell.child(Cell::kCard);
    Cards::setPlayerCard(node, binder_.listSet(slot_).getLivePlayerSetByPlayerId(card.playerId), LiveCardType::Middle);
    const bool isOwned = binder_.checkIsPlayer(card.playerId);
    cell.setTag(index);
    // Index 3 gives tag 3 for an owned card and 1003 for one that is not. The click handler
    // reverses this, which works as long as a slot shows no more than 1000 cards.
    Cards::setPlayerCardBtn(node, isOwned ? index : index + kNotOwnedTag);
    Cards::animFrontGradeBackGround(node, LiveCardType::Middle);
    cell.child(Cell::kNotOwnedCover).setVisible(!isOwned);
    if (binder_.hasUpgrade(slot_, card, upgrades_)) cell.child(Cell::kUpgradeMark).show().play("replay");
}

int LiveBinderScene::pageCount() const {
    if (slot_ == kBinderOverview) return 0;
    // Rounds up: 20 cards give 2 pages and 21 give 3. An empty slot counts as one page, so page_
    // stays at least 1 outside the overview.
    return std::max(1, (static_cast<int>(shown_.size()) + kCardsPerPage - 1) / kCardsPerPage);
}

void LiveBinderScene::applyPaging() {
    pageLabel_.setVisible(slot_ != kBinderOverview).setText(fmt::format("{}/{}", page_, pageCount()));
    // The left arrow stays on in every slot, because before the first page there is still the
    // previous slot or the overview.
    leftButton_.setVisible(slot_ != kBinderOverview);
    rightButton_.setVisible(page_ < pageCount() || slot_ + 1 < year_.slotCount());
}

// Inside a slot only the pager is moved here; page_ and the label follow in movePageScroll. Past
// either end the slot changes instead, opening on its first page to the right and asking for its
// last to the left.
void LiveBinderScene::turnPage(int direction) {
    const int page = page_ + direction;
    const int slot = slot_ + direction;
    if (page >= kFirstPage && page <= pageCount()) {
        if (auto* pager = pager_.get()) pager->moveToPage(page - 1);
    } else if (slot >= kBinderOverview && (direction < 0 || slot < year_.slotCount())) {
        changeBinderTeamAndPage(slot, direction > 0 ? kFirstPage : kLastPage);
    }
}

// Touches stay blocked until the move-ended callback or a rebuilt frame lifts the block. If the
// pager still stands on page_, the swipe had no page to go to, and turnPage carries it into the
// neighbouring slot.
void LiveBinderScene::movePageScroll(QorPageScrollLayer* pager, int direction) {
    slideBlock_.block();
    if (pager->getCurrentScreen() + 1 != page_) {
        page_ = pager->getCurrentScreen() + 1;
        applyPaging();
    } else if (direction != 0) {
        turnPage(direction);
    }
}

// From the overview this leads back to the overview, and the new choice then applies to the next
// slot opened.
void LiveBinderScene::onClickedFilter() {
    ownedOnly_ = !ownedOnly_;
    changeBinderTeamAndPage(slot_, kFirstPage);
}

void LiveBinderScene::onClickedPlayerCard(Node* sender) {
    const bool isOwned = sender->tag() < kNotOwnedTag;
    const int index = sender->tag() % kNotOwnedTag;
    // The tag belongs to the list the cell was built from, so it is checked against the current
    // shown_ before use.
    if (index < 0 || index >= std::ssize(shown_)) return;
    const LivePlayer& card = *shown_[index];
    if (slot_ < kFirstSpecialSlot && isOwned) {
        LiveGameApi::getRankInfo(card.kdxPlayerId, {this, &LiveBinderScene::processRankInfo});
    } else {
        cards_->showPlayerCardPopup(card.kdxPlayerId, card.playerType, card.playerId,
                                    binder_.getMyPlayerCardCnt(card.playerId));
    }
}

void LiveBinderScene::processRankInfo(const JSONNode& answer) {
    updateRosterStatus(answer);
    if (!binder_.hasSlot(slot_)) return;
    // slot_ and page_ are read when the callback runs, so the reload returns to the place shown at
    // that moment.
    const Callback<> refreshByUpgarade{this, [this] { requestSlot(slot_, page_); }};
    openPopup<PlayerUpgradePopup>(binder_.cardsWithStats(slot_, LiveStats(answer)), upgrades_, binder_.roster,
                                  refreshByUpgarade);
}

}  // namespace pennant
