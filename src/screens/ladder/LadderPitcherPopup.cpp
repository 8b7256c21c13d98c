/*
 * Presents both starting pitchers before a ladder match and goes on to the loading scene when
 * closed. setUp fills both sides but leaves their cards hidden; the popup's timeline callbacks
 * then reveal the cards and run the franchise effects.
 */
#include "screens/ladder/LadderPitcherPopup.h"

#include <fmt/format.h>

#include "layouts/ladder/popups.h"
#include "model/Skill.h"
#include "player/PlayerCardController.h"
#include "player/SkillComponent.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"

namespace pennant {

namespace {

namespace Starter = layouts::Starter;

// A null skill hides the button, so an empty cell shows no picture left from the layout.
void showSkill(View cell, const Skill* skill) {
    const View button = cell.child(0).setVisible(skill != nullptr);
    if (skill) SkillComponent::applySkillImg(button, skill->imgPath);
}

}  // namespace

LadderPitcherPopup::LadderPitcherPopup(GameLoadingInfo info)
    : Popup("server/ccbi/popup/LadderPitcherPopup.ccbi"), info_(std::move(info)) {}

void LadderPitcherPopup::declareBindings(Bindings& bind) {
    // Both sides bind by the same pattern: "Home" gives pCcbiHomePitcherNode, for example. The
    // pointers lead to the members themselves, so the bindings fill home_ and away_.
    for (const auto& [name, side] : {std::pair("Home", &home_), std::pair("Away", &away_)}) {
        bind.member(fmt::format("pCcbi{}PitcherNode", name), side->card);
        bind.member(fmt::format("pCcbi{}CompositeLabel", name), side->club);
        bind.member(fmt::format("pCcbi{}NoLabel", name), side->starterNo);
        bind.member(fmt::format("pCcbi{}HandLabel", name), side->hand);
        bind.member(fmt::format("pCcbi{}SkillGrid", name), side->skills);
    }
    bind.button("onClickedClosePopup", &LadderPitcherPopup::onClickedClosePopup);
    bind.timeline("ccbiAnimPlayerBackground", &LadderPitcherPopup::showCards);
    bind.timeline("ccbiAnimVisibleFranchise", &LadderPitcherPopup::showFranchise);
    bind.timeline("ccbiAnimInVisibleFranchise",
                  [this] { PlayerCardController::animFranchise(home_.card, FranchiseStarAnimTag::Hidden); });
}

void LadderPitcherPopup::setUp() {
    showSide(home_, info_.home);
    showSide(away_, info_.away);
    // The away card gets its franchise count right away, whereas the home card's franchise is
    // animated by showFranchise and hidden again by a later callback.
    if (const auto& pitcher = info_.away.startingPitcher) {
        PlayerCardController::setFranchise(away_.card, pitcher->fchiseRegCnt, pitcher->playerType);
    }
}

void LadderPitcherPopup::showSide(const Side& side, const GameLoadingSide& club) {
    const std::string clubCode = club.team ? club.team->teamCode : "";
    if (club.team) showClubName(side.club, clubCode, club.team->teamName);

    const auto& pitcher = club.startingPitcher;
    side.card.hide();
    // Done before the return for a missing pitcher, so that both skill cells are cleared in that
    // case too.
    showSkill(side.skills.child(Starter::kFirstSkill), pitcher ? pitcher->skill1.get() : nullptr);
    showSkill(side.skills.child(Starter::kSecondSkill), pitcher ? pitcher->skill2.get() : nullptr);
    if (!pitcher) return PlayerCardController::setEmptyCard(side.card);

    PlayerCardController::setPlayerCard(side.card, *pitcher, CardType::Small, clubCode);
    PlayerCardController::clearTeamSpirit(side.card);
    // spNo counts from zero, so 0 reads "1 SP". Widening it first keeps the addition from
    // overflowing at the largest 32-bit value.
    side.starterNo.setText(fmt::format("{} SP", std::int64_t{pitcher->spNo} + 1));
    // A throwing hand other than "R" reads as left.
    side.hand.setText(pitcher->throwHand == "R" ? "RHP" : "LHP");
}

void LadderPitcherPopup::showCards() {
    for (const View& card : {home_.card, away_.card}) {
        const View frame = PlayerCardController::getBackground(card.show());
        // Backgrounds without this timeline simply appear with their card.
        if (frame.hasTimeline("ladder_in")) frame.play("ladder_in");
    }
}

void LadderPitcherPopup::showFranchise() {
    PlayerCardController::animBackEffect(home_.card);
    PlayerCardController::animFranchise(home_.card);
    PlayerCardController::animBackEffect(away_.card);
}

void LadderPitcherPopup::onClickedClosePopup() {
    closePopup();
    // Closing does not lead back to the ladder: the match is already prepared, and its answer
    // waits in the scene manager.
    sceneMgr().moveScene(SceneIndex::GameLoading);
}

}  // namespace pennant
