/*
 * Runs the club page and the position and grade page of a trade search, and turns the choices into
 * the strings a search needs. Tapping a tab or an item only updates the remembered numbers;
 * teamCode, gradeLetter and position convert them when asked. Bindings come first, since the reset
 * methods walk the bound views, setting marks and numbers together.
 */
#include "screens/scout/trade/TradeSearchForm.h"

#include "layouts/scout/trade.h"
#include "model/TeamPlayer.h"
#include "screens/scout/trade/Trade.h"
#include "shell/TopScene.h"
#include "widget/QorExtRadioButton.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

/// The menu on a page, in the same place on both forms.
constexpr int kPageMenu = layouts::trade_search_01_::kPageMenu;
static_assert(layouts::trade_search_02_::kPageMenu == kPageMenu);

// Exactly the items whose tag matches end up selected, so a tag that no item has clears the whole
// menu. Children that are not radio buttons are passed over.
void markChoice(View menu, int tag) {
    for (const View& child : menu.children()) {
        if (auto* item = child.tryAs<QorExtRadioButton>()) item->setSelected(item->tag() == tag);
    }
}

void showClub(View item) {
    const Club* club = findClubEver(TeamController::getTradeTeamCodeToStr(item.tag()));
    // An item whose tag leads to no known club keeps whatever the layout shows.
    if (!club) return;
    TeamController::setTeamCodeSprite(item.member("logo"), club->code, TeamLogoType::S);
    item.member("name").setText(club->name);
}

}  // namespace

void TradeSearchForm::PagedChoice::bind(Bindings& bind, const char* tabButton, const char* itemButton) {
    bind.button(tabButton, [this](Node* tab) {
        // The tag comes from a downloaded layout.
        if (tab->tag() < 0 || tab->tag() >= std::ssize(chosen)) return;
        // The tag becomes an index into chosen, which has two entries, so only 0 and 1 may pass.
        page = tab->tag();
        pages.select(page);
    });
    // The choice is filed under the page now showing, so each tab keeps its own. With defaults 1
    // and 18, picking 20 on the second tab and going back to the first makes value() return 1.
    bind.button(itemButton, [this](Node* item) { chosen[page] = item->tag(); });
}

void TradeSearchForm::PagedChoice::reset() {
    chosen = defaults;
    page = 0;
    markChoice(tabs, page);
    for (int index = 0; index < std::ssize(chosen); ++index) markChoice(pages.child(index, kPageMenu), chosen[index]);
    pages.select(page);
}

void TradeSearchForm::declareBindings(Bindings& bind) {
    bind.optionalMember("pCcbiBtnLeague", club_.tabs);
    bind.optionalMember("pCcbiLeagueSwitch", club_.pages);
    bind.optionalMember("pCcbiBtnCategory", position_.tabs);
    bind.optionalMember("pCcbiPositionSwitch", position_.pages);
    bind.optionalMember("pCcbiBtnGrade", gradeMenu_);
    club_.bind(bind, "onClickedLeague", "onClickedTradeTeam");
    position_.bind(bind, "onClickedCategory", "onClickedPosition");
    bind.button("onClickedGrade", [this](Node* item) { grade_ = item->tag(); });
}

void TradeSearchForm::resetClub() {
    club_.reset();
    for (const View& page : club_.pages.children()) {
        for (const View& item : page.child(kPageMenu).children()) showClub(item);
    }
}

void TradeSearchForm::resetPosition(const TradeRangePlayerTpye& range) {
    position_.reset();
    checkRangePlayerGrade(range);
}

void TradeSearchForm::checkRangePlayerGrade(const TradeRangePlayerTpye& range) {
    const int level = topBar().team().lv;
    // Grades count from 1, and the same number finds the item in the menu.
    for (int grade = 1; grade <= TradeRangePlayerTpye::kGradeCount; ++grade) {
        const TradeRangePlayerTpye::Access access = range.accessTo(grade, level);
        const bool isOpen = access == TradeRangePlayerTpye::Access::Open;
        const View item = gradeMenu_.child(grade).setEnabled(isOpen);
        if (auto* radio = item.as<QorExtRadioButton>()) radio->setExclusive(isOpen);
        item.member("access").select(access);
        item.member("level").setNumber(range.levelFor(grade));
    }
    // The grade is chosen anew for the team's level, replacing an earlier pick, and marked after
    // the loop has set which items are enabled.
    grade_ = range.bestGrade(level);
    markChoice(gradeMenu_, grade_);
}

std::string TradeSearchForm::teamCode() const {
    return TeamController::getTradeTeamCodeToStr(club_.value());
}

std::string TradeSearchForm::gradeLetter() const {
    return TeamPlayer::playerGradeIntToStr(grade_);
}

std::string TradeSearchForm::position() const {
    return getPositionToStr(position_.value());
}

}  // namespace pennant
