/*
 * Lets the user turn a carousel of clubs and open the confirmation for the one in front. setUp
 * adds a page for each club it can show, and the labels follow the page on which the carousel
 * comes to rest. The start button is disabled while it turns, so a tap cannot pick a club that is
 * passing by.
 */
#include "screens/startup/SelectTeamScene.h"

#include <utility>

#include "screens/startup/ClubNames.h"
#include "screens/startup/SelectTeamConfirmPopup.h"
#include "screens/startup/ServerStatePopups.h"
#include "services/Sounds.h"
#include "widget/QorCoverPageScroll.h"

namespace pennant {
namespace {

constexpr TextId kAtlasLeague = liveText(29, 999);
constexpr TextId kNovaLeague = liveText(30, 999);
constexpr LiveSoundId kCarouselTurns{208};

}  // namespace

void SelectTeamScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTeamCoverScroll", carousel_);
    bind.member("pCcbiLeagueLabel", league_);
    bind.member("pCcbiTeamNameLabel1", city_);
    bind.member("pCcbiTeamNameLabel2", nickname_);
    bind.member("pCcbiStartBtn", startButton_);
    bind.button("onClickedStart", &SelectTeamScene::onClickedStart);
}

void SelectTeamScene::setUp(const JSONNode& answer) {
    if (!carousel_) return;
    for (const SelectTeam& club : selectTeamList(answer["realTeams"])) {
        // Only a code of our own table goes into a path.
        if (!findClub(club.teamCode)) continue;
        const std::string page = fillText("server/ccbi/Live/team_select/team_s_logo_%s.ccbi", club.teamCode);
        // A club is kept only if its page loaded, so that clubs_ and the pages share their
        // indexes. If the second of three pages fails, the third club becomes index 1 in both.
        if (loadInto(carousel_, page)) clubs_.push_back(club);
    }
    carousel_->setStartMoveCallback({this, &SelectTeamScene::checkStartMove});
    carousel_->setCallback({this, &SelectTeamScene::checkTeamCoverScroll});
    carousel_->setOpacityCallbackO({this, [](Node* page, int opacity) { View(page).setOpacity(opacity); }});
    carousel_->Start();
    // The first page is described directly, because checkTeamCoverScroll ignores a call that no
    // move came before.
    describeClub(carousel_->currentIndex());
    if (clubs_.empty()) {
        // An answer that names no club of ours leaves nothing to choose from: sign in again for a fresh list.
        atNextFrame([this] { offerFreshSignIn(this); });
    }
}

void SelectTeamScene::checkStartMove() {
    // Repeated calls during one move stop here, so the sound plays once per turn.
    if (std::exchange(moving_, true)) return;
    startButton_.setTouchEnabled(false);
    playSound(kCarouselTurns);
}

void SelectTeamScene::checkTeamCoverScroll(int page) {
    if (!std::exchange(moving_, false)) return;
    startButton_.setTouchEnabled(true);
    describeClub(page);
}

void SelectTeamScene::describeClub(int page) {
    const SelectTeam* club = clubAt(page);
    if (!club) return;
    city_.setText(clubName(club->teamCode, ClubNamePart::City));
    nickname_.setText(clubName(club->teamCode, ClubNamePart::Nickname));
    // Any code other than "AL" shows the second league's name.
    const std::string league = text(club->leagueCode == "AL" ? kAtlasLeague : kNovaLeague);
    league_.setText(fillText("%s / %s", league, keywordText(club->divisionCode)));
}

void SelectTeamScene::onClickedStart() {
    const SelectTeam* club = carousel_ ? clubAt(carousel_->currentIndex()) : nullptr;
    if (club) openPopup<SelectTeamConfirmPopup>(*club);
}

// Null for a negative page, one past the end, or any page when no club was loaded; both callers
// check for it.
const SelectTeam* SelectTeamScene::clubAt(int page) const {
    return page >= 0 && std::cmp_less(page, clubs_.size()) ? &clubs_[page] : nullptr;
}

}  // namespace pennant
