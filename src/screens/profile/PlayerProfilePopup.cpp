/*
 * Drives the profile popup: it fills the card, offers the buttons that fit the profile type and
 * the player, and slides a panel with the chosen tab out and back. A tap on a tab goes through
 * extendTab, which opens the panel, turns its page, or closes it, saving a substitution first.
 * Touches are blocked when a slide starts and released by the callback at its end, while busy_
 * holds off taps during a request. A skill that was chosen but not mounted is taken back before
 * the player changes or the popup closes.
 */
#include "screens/profile/PlayerProfilePopup.h"

#include "screens/profile/PlayerProfileController.h"
#include "screens/profile/ProfileDetailPage.h"
#include "services/Sounds.h"
#include "shell/Openers.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr const char* kChangePageLayout = "server/ccbi/playerProfile/playerProfile/ProfileDetailSub.ccbi";
constexpr const char* kSkillPageLayout = "server/ccbi/playerProfile/playerProfile/ProfileDetailSkill.ccbi";
constexpr int kProfileHelp = 2;
constexpr SoundId kOpened{154};
/// The mount button lies over the skill list and is touched before it.
constexpr int kMountButtonOffset = -3;

}  // namespace

PlayerProfilePopup::PlayerProfilePopup(std::shared_ptr<TeamPlayer> player, PlayerProfileType type, std::string clubCode,
                                       std::shared_ptr<SkillInfo> skills, std::shared_ptr<TeamRoster> roster,
                                       bool fillDh)
    : CommonPlayerProfile(std::move(player), type, std::move(clubCode), std::move(roster)) {
    // The player parameter has been moved from by now, so the id is read from the base class's
    // player_.
    substitution_.firstPlayerId = player_->playerId;
    substitution_.fillDh = fillDh;
    // Without a roster the skills are dropped too, and canChooseSkill then answers false for every
    // id.
    if (!roster_) return;
    substitution_.working = *roster_;
    skills_ = std::move(skills);
}

void PlayerProfilePopup::declareBindings(Bindings& bind) {
    using Self = PlayerProfilePopup;
    CommonPlayerProfile::declareBindings(bind);
    bindHelp(kProfileHelp);
    bind.member("ccbiDetailSubstitutionSwitch", pages_);
    bind.member("pCcbiPitcherDhNode", pitcherDhMark_);
    // The optional members belong to pages that turnToPage loads later, so they may be unset here.
    // subButtonsToOffer relies on that when it tests candidateGrid_.
    bind.optionalMember("ccbiSubstitutionGrid", candidateGrid_);
    bind.optionalMember("pCcbiNoCandidates", noCandidates_);
    bind.optionalMember("pCcbiSkillGrid", skillGrid_);
    bind.optionalMember("pCcbiNoSkills", noSkills_);
    bind.optionalMember("pCcbiSkillInfoNode", skillPreview_);
    bind.optionalMember("pCcbiMountSkillBtn", mountButton_);
    bind.button("onClickedDetail", [this] { extendTab(Tab::Detail); });
    bind.button("onClickedChange", &Self::onClickedChange);
    bind.button("onClickedSkillTab", &Self::onClickedSkillTab);
    bind.button("onClickedPlayerSkill", &Self::onClickedPlayerSkill);
    bind.button("onClickedSkill", &Self::onClickedSkill);
    bind.button("onClickedSlot1UnMountSkill", &Self::unMountSkill);
    bind.button("onClickedMountSkill", &Self::onClickedMountSkill);
    bind.timeline("ccbPopOpenCallback", &Self::ccbPopOpenCallback);
    bind.timeline("ccbPopExtendCallback", &Self::ccbPopExtendCallback);
    bind.timeline("ccbPopCloseCallback", &Self::ccbPopCloseCallback);
}

void PlayerProfilePopup::setUp() {
    keepTouchOffset(mountButton_, kMountButtonOffset);
    TutorialController::setTarget(this);
    // Stays blocked until ccbPopOpenCallback lifts it at the end of the opening timeline.
    sliding_.block();
    applyPlayerInfo(player_);
    playSound(kOpened);
}

void PlayerProfilePopup::closePopup() {
    if (busy_ || !isOpen()) return;
    // The popup stays open for now: closeAfterSave runs once the answer to the save has come.
    if (showsSubstitute()) return requestModifyRoster(false, {this, &PlayerProfilePopup::closeAfterSave});
    unMountSkill();
    sliding_.lift();
    Popup::closePopup();
}

void PlayerProfilePopup::applyPlayerInfo(std::shared_ptr<TeamPlayer> player) {
    // The skills on offer depend on who is shown.
    unMountSkill();
    // An empty grid is the sign for applySkillInfo to build it again, so clearing it here makes
    // the list follow the new player's category and position. The former choice has to be taken
    // back before that, while its grid still stands.
    skillGrid_.removeAllChildren();

    CommonPlayerProfile::applyPlayerInfo(std::move(player));
    const std::vector<SubButton> buttons = subButtonsToOffer();
    setSubButtons(*this, subButtons_, buttons);
    frames_.select(!buttons.empty());
    if (type_ == PROFILE_PLAYER_REGISTER) closeButton_.setEnabled(!TutorialController::checkTutorialPlayerRegister());
    pitcherDhMark_.setVisible(substitution_.fillDh && player_->playerCategory == "PITCHER");

    // Whatever tab is open is filled again for the new player; with no tab open, only the change
    // data is refreshed.
    applyChangeInfo();
    if (tab_ == Tab::Skill) applySkillInfo();
    if (tab_ == Tab::Detail) applyDetailInfo();
    lightCurrentTab();
}

std::vector<SubButton> PlayerProfilePopup::subButtonsToOffer() const {
    using enum SubButton;
    switch (type_) {
        case PROFILE_MY_ROSTER: break;
        case PROFILE_LEAGUE_MY_TEAM:
        case PROFILE_OTHER_ROSTER:
        case PROFILE_LEAGUE_OTHER_TEAM: return {};
        case PROFILE_PLAYER_REGISTER:
            if (TutorialController::checkTutorialPlayerRegister()) return {Register};
            return {Detail, Register, Release};
        default: return {Detail};
    }

    const TeamPlayer& player = *player_;
    // A substitute is not in the saved line-up yet, but was chosen on the change tab.
    const bool hasPlace = isStarting() || candidateGrid_;
    // The order here is the order of the buttons. Change and Release exclude each other through
    // hasPlace. A starter with tiredness 5 and a running contract gets Detail, Change, Skill and
    // Recover; a rested, healthy bench player, before the change page has been loaded, gets
    // Detail, Skill and Release.
    const std::pair<SubButton, bool> offers[] = {
        {Detail, true},
        {Change, hasPlace},
        {Skill, true},
        {Recover, player.isInjured() || player.tiredness > 0},
        {Contract, player.isOutOfContract()},
        {Retire, player.fchiseCnt >= player.fchiseSeason && player.faGetYN == "N" && player.playerType == "P"},
        {Release, !hasPlace},
    };
    std::vector<SubButton> buttons;
    for (const auto& [button, offered] : offers) {
        if (offered) buttons.push_back(button);
    }
    return buttons;
}

void PlayerProfilePopup::replayFranchiseEffect() {
    PlayerProfileController::animFranchiseEffect(profile_,
                                                 PlayerProfileController::shownFranchiseStars(*player_, type_));
}

void PlayerProfilePopup::replayRetireButton() {
    subButtons_.find(SubButton::Retire).play("replay");
}

void PlayerProfilePopup::ccbPopOpenCallback() {
    sliding_.lift();
    if (type_ == PROFILE_PLAYER_REGISTER) {
        // The registration's page drives the profile as the first named node.
        TutorialController::lightUp({this});
        // When no tutorial step comes up, the empty list withdraws the node named just above.
        if (!TutorialController::checkTutorial(kTutorialPlayerRegister)) TutorialController::lightUp({});
    } else {
        TutorialController::checkTutorialProfile();
    }
    replayFranchiseEffect();
    replayRetireButton();
}

void PlayerProfilePopup::ccbPopExtendCallback() {
    sliding_.lift();
    TutorialController::checkTutorialProfile();
    replayFranchiseEffect();
}

void PlayerProfilePopup::ccbPopCloseCallback() {
    sliding_.lift();
    unMountSkill();
    applySkill();
    selectSkillBox(std::nullopt);
    replayFranchiseEffect();
    // Cleared only when the slide out has ended, although closePanel empties tab_ at its start. In
    // between, the panel still counts as open.
    detailOpen_ = false;
}

void PlayerProfilePopup::onClickedChange() {
    closeProfileTutorial();
    extendTab(Tab::Change);
}

void PlayerProfilePopup::onClickedSkillTab() {
    closeProfileTutorial();
    // The tab button starts at the first slot; onClickedPlayerSkill is the way to open the page on
    // the second.
    selectedSlot_ = 0;
    extendTab(Tab::Skill);
}

void PlayerProfilePopup::closeProfileTutorial() {
    if (!TutorialController::getInitTutorialStatus()) openers().closeTutorialPopup(kTutorialProfile);
}

void PlayerProfilePopup::extendTab(Tab tab) {
    // The tap has flipped the button, whatever comes of it.
    lightCurrentTab();
    if (busy_) return;
    // With Detail open, a tap on Skill turns the page, and a second tap on Detail closes the
    // panel. If a substitute is shown, that second tap saves the line-up first and closePanel
    // follows the answer.
    if (!detailOpen_ || tab != tab_)
        openPanel(tab);
    else if (showsSubstitute())
        requestModifyRoster(true, {this, &PlayerProfilePopup::closePanel});
    else
        closePanel();
}

void PlayerProfilePopup::openPanel(Tab tab) {
    changePopup(tab);
    // The page is filled before the slide starts, so the panel comes out with its content. If it
    // was out already, only the page changes and no timeline runs.
    if (std::exchange(detailOpen_, true)) return;
    sliding_.block();
    root().play("detail_in");
}

void PlayerProfilePopup::closePanel() {
    tab_.reset();
    lightCurrentTab();
    sliding_.block();
    root().play("out");
}

void PlayerProfilePopup::changePopup(Tab tab) {
    tab_ = tab;
    lightCurrentTab();
    // Puts out the lit skill box for every tab; on the skill tab showSelectedSlot lights the right
    // one again.
    selectSkillBox(std::nullopt);
    if (tab == Tab::Change) {
        turnToPage(*this, pages_, "SUB", kChangePageLayout);
        applyChangeInfo();
    } else if (tab == Tab::Skill) {
        turnToPage(*this, pages_, "SKILL", kSkillPageLayout);
        applySkillInfo();
        showSelectedSlot();
    } else {
        applyDetailInfo();
    }
}

void PlayerProfilePopup::lightCurrentTab() {
    // An empty tab_ equals none of the three, so closing the panel turns all of them off.
    for (const Tab tab : {Tab::Detail, Tab::Change, Tab::Skill}) setDetailSubBtnOnOff(subButtons_, tab, tab == tab_);
}

void PlayerProfilePopup::applyDetailInfo() {
    using Extent = ProfileDetail::Extent;
    const Extent extent = type_ == PROFILE_MY_ROSTER   ? Extent::Full
                          : type_ == PROFILE_FA_MARKET ? Extent::Market
                                                       : Extent::Catalogue;
    // The stats pointers lead into roster_ and are null without one.
    showProfileDetail(*this, pages_, *player_,
                      {extent, roster_ ? &roster_->leagueStats : nullptr, roster_ ? &roster_->ladderStats : nullptr});
}

}  // namespace pennant
