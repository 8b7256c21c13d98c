/*
 * Shows a player's card and carries out recovery, renewal, retirement, release and registration. A
 * button leads through a question or a price request to a GameApi call, whose answer comes back
 * through answerTo() to a process method. That method brings player_ and the roster up to date if
 * he stays, tells the listener through report(), and lets the popup close. Registration, and
 * release for PROFILE_PLAYER_REGISTER, go through named callbacks on g_Grobal instead. busy_ marks
 * a recovery under way, which keeps a second one from starting and an outside touch from closing
 * the popup.
 */
#include "screens/profile/CommonPlayerProfile.h"

#include <algorithm>

#include "api/GameApi.h"
#include "base/Utf8.h"
#include "model/MyFranchiseList.h"
#include "platform/PlayGames.h"
#include "player/PlayerController.h"
#include "player/RewardPopup.h"
#include "screens/profile/InjuryPopup.h"
#include "screens/profile/PlayerProfileController.h"
#include "services/GameContext.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/Grobal.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

using Change = PlayerChange::Kind;

constexpr TextId kAskRelease{20};
constexpr TextId kStarterCannotRetire{25};
constexpr TextId kAskRetire{26};
constexpr TextId kRetired{27};
constexpr TextId kAskRegister{113};
constexpr TextId kAskDismiss{115};
constexpr SoundId kRegistered{153};

/// The farewell message box takes no more bytes than this.
constexpr std::size_t kFarewellBytes = 255;

// AP wins when both flags are set: apUse with ap 30 and cashUse with cash 5 costs 30. With neither
// flag the cost is 0.
int recoveryCost(const JSONNode& price) {
    return price["apUse"].asBool() ? price["ap"].asInt() : price["cashUse"].asBool() ? price["cash"].asInt() : 0;
}

// Terms of 1, 3 and 5 seasons must each have a price: prices for 1 and 3 alone give false, while
// extra or repeated terms do no harm.
bool offersEveryTerm(const JSONNode& prices) {
    return std::ranges::all_of(std::array{1, 3, 5}, [&](int seasons) {
        for (const JSONNode& price : prices) {
            if (price["season"].asInt() == seasons) return true;
        }
        return false;
    });
}

}  // namespace

std::string cutAtCharacter(const std::string& text, std::size_t maxBytes) {
    // Trails offset at the last character boundary that fits. For "aé", which takes 3 bytes, and a
    // limit of 2, offset goes to 1 and then 3, so end stays 1 and the result is "a".
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        utf8::next(text, offset);
        if (offset > maxBytes) break;
        end = offset;
    }
    return text.substr(0, end);
}

// A null player is replaced by an empty one, which lets the other methods dereference player_
// without a check.
CommonPlayerProfile::CommonPlayerProfile(std::shared_ptr<TeamPlayer> player, PlayerProfileType type,
                                         std::string clubCode, std::shared_ptr<TeamRoster> roster)
    : Popup("server/ccbi/popup/PlayerProfilePopup.ccbi"),
      type_(type),
      player_(player ? std::move(player) : std::make_shared<TeamPlayer>()),
      roster_(std::move(roster)),
      clubCode_(std::move(clubCode)) {}

void CommonPlayerProfile::declareBindings(Bindings& bind) {
    using Self = CommonPlayerProfile;
    bind.member("pCcbiPlayerProfileNode", profile_);
    bind.member("pCcbiStatProgressNode", abilities_);
    bind.member("pCcbiSkillBoxBtn1", skillBoxes_[0]);
    bind.member("pCcbiSkillBoxBtn2", skillBoxes_[1]);
    bind.member("pCcbiDetailSubBtnGrid", subButtons_);
    bind.member("pCcbiPopupBtn", closeButton_);
    bind.member("pCcbiFrameSwitch", frames_);
    bind.member("pCcbiWideFrame", wideFrame_);
    bind.button("onClickedRecover",
                [this] { GameApi::getRecoverInfo(player_->playerId, answerTo(&Self::processRecoverInfo)); });
    bind.button("onClickedContract", [this] {
        GameApi::getRosterPlayerRenewalInfo(player_->playerId, answerTo(&Self::processRenewalInfo));
    });
    bind.button("onClickedRegist", &Self::onClickedRegist);
    bind.button("onClickedRelease", &Self::onClickedRelease);
    bind.button("onClickedRetire", &Self::onClickedRetire);
}

void CommonPlayerProfile::applyPlayerInfo(std::shared_ptr<TeamPlayer> player) {
    player_ = std::move(player);
    PlayerProfileController::showPlayer(profile_, *player_, type_, clubCode_);
    // These two types show the stats of the catalogue entry, the others those of the player
    // himself.
    if (type_ == PROFILE_PLAYER_REGISTER || type_ == PROFILE_CANDIDATE)
        PlayerController::applyPlayerDefaultStats(abilities_, player_->catalogue());
    else
        PlayerController::applyPlayerDefaultStats(abilities_, *player_);
    applySkill();
}

void CommonPlayerProfile::showChangedPlayer(std::shared_ptr<TeamPlayer> player) {
    applyPlayerInfo(std::move(player));
    root().playWith(kDefaultTimeline, {.keepOtherProperties = true});
}

void CommonPlayerProfile::applySkill() {
    PlayerProfileController::applySkill(skillBoxes_[0], skillBoxes_[1], *player_);
    for (const View& box : skillBoxes_) box.setTouchEnabled(type_ == PROFILE_MY_ROSTER);
}

bool CommonPlayerProfile::onTouchBegan(const Touch& touch) {
    // With the detail panel open the wide frame is the boundary, so a touch on the panel does not
    // count as outside. Without a frame node the popup stays open.
    const Node* frame = (detailOpen_ ? wideFrame_ : frames_.selectedCase()).node();
    if (TutorialController::getInitTutorialStatus() && !busy_ && frame && !frame->containsWorldPoint(touch.location))
        closePopup();
    return true;
}

void CommonPlayerProfile::report(Change kind, int playerId, const JSONNode& answer, int skillSlot) {
    const bool hasLeft = kind == Change::Released || kind == Change::Retired;
    // A departure takes the listener out, so it is the last change reported; other kinds copy it
    // and leave it in place for the next.
    const auto listener = hasLeft ? onChanged_.take() : onChanged_;
    listener({kind, playerId, skillSlot, answer});
}

Callback<> CommonPlayerProfile::stepAside() {
    setVisible(false);
    return {this, [this] { setVisible(true); }};
}

// Recovery and renewal

void CommonPlayerProfile::processRecoverInfo(const JSONNode& answer) {
    if (!answer.has("price")) {
        showMessage("No data");
        return;
    }
    // The profile hides once the question is open and comes back through its close callback.
    openPopup<InjuryPopup>(*player_, recoveryCost(answer["price"]), Callback<>(this, &CommonPlayerProfile::recoverYes))
        ->setCloseCallback(stepAside());
}

void CommonPlayerProfile::recoverYes() {
    // busy_ takes the result of the call, so a second yes is ignored while a request is out.
    if (!busy_) busy_ = GameApi::recoverPlayer(player_->playerId, answerTo(&CommonPlayerProfile::processRecover));
}

void CommonPlayerProfile::processRecover(const JSONNode& answer) {
    // An answer is dropped if the busy mark is already gone; the exchange clears it in the same
    // step.
    if (!std::exchange(busy_, false) || !answer.has("player")) return;
    topBar().UpdateAllData(answer, true);
    takeChangedPlayer(Change::Recovered, answer);
    closePopup();
}

void CommonPlayerProfile::processRenewalInfo(const JSONNode& answer) {
    if (!offersEveryTerm(answer["renewalPrices"])) return;
    openers().playerContractPopup(answer, {this, &CommonPlayerProfile::completedRenewal}, stepAside());
}

void CommonPlayerProfile::completedRenewal(const JSONNode& answer) {
    // An answer for another player skips the update, but the popup closes all the same.
    if (answer.has("player") && answer["player"]["playerId"].asInt() == player_->playerId)
        takeChangedPlayer(Change::Renewed, answer);
    closePopup();
}

void CommonPlayerProfile::takeChangedPlayer(Change kind, const JSONNode& answer) {
    // Read before showChangedPlayer() replaces player_. Roster and popup then share one new
    // object, and the listener is told last, when both are up to date.
    const int playerId = player_->playerId;
    auto changed = std::make_shared<TeamPlayer>(answer["player"]);
    if (roster_) roster_->playersById[playerId] = changed;
    showChangedPlayer(std::move(changed));
    report(kind, playerId, answer);
}

// Retirement as a franchise player

void CommonPlayerProfile::onClickedRetire() {
    if (isStarting()) {
        showMessage(text(kStarterCannotRetire));
        return;
    }
    const auto send = [this] {
        GameApi::registerFranchisePlayer(player_->playerId, answerTo(&CommonPlayerProfile::processRegisterFranchise));
    };
    askYesNo(text(kAskRetire), {this, send});
}

void CommonPlayerProfile::processRegisterFranchise(const JSONNode& answer) {
    GameContext::getInstance()->myFranchiseList = std::make_shared<MyFranchiseList>(answer);
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::Franchise);

    const SceneIndex screen = sceneMgr().currentScene();
    // The current scene decides the report: Roster hears Retired with the id from the answer,
    // PlayerList hears Released with the id shown. In other scenes nobody is told, and the reset
    // drops the listener there too.
    if (screen == SceneIndex::Roster && answer.has("playerId"))
        report(Change::Retired, answer["playerId"].asInt(), answer);
    if (screen == SceneIndex::PlayerList) report(Change::Released, player_->playerId, answer);
    onChanged_.reset();

    // Read out now and captured by value, because the message box closes after this method has
    // returned and its answer may be gone.
    const auto reward = answer.has("reward") ? std::optional(Reward(answer["reward"])) : std::nullopt;
    showMessage(cutAtCharacter(text(kRetired, player_->name), kFarewellBytes))
        ->setCloseCallback({this, [this, reward] { confirmRegisterFranchisePlayer(reward); }});
    setVisible(false);
}

void CommonPlayerProfile::confirmRegisterFranchisePlayer(const std::optional<Reward>& reward) {
    onRetired();
    const Callback<> close{this, [this] { closePopup(); }};
    // Without a reward the popup closes at once. Otherwise rewards_ is given the close callback: a
    // reward with ap 0, cash 0 and no skill bundle goes to createReward(), the rest to
    // showReward().
    if (!reward)
        close();
    else if (reward->ap > 0 || reward->cash > 0 || reward->skillBundle)
        rewards_.showReward(*reward, close);
    else
        rewards_.createReward(*reward, close);
}

// Release, and the two choices for a player of the box

void CommonPlayerProfile::onClickedRelease() {
    askYesNo(type_ == PROFILE_PLAYER_REGISTER ? text(kAskDismiss, player_->name) : text(kAskRelease),
             {this, &CommonPlayerProfile::releaseOk});
}

void CommonPlayerProfile::releaseOk() {
    if (type_ == PROFILE_PLAYER_REGISTER) {
        // No release request is sent from here; the named callback takes over.
        g_Grobal::sharedGrobal()->call(NamedCallback::FromPlayerRegist_Dismiss);
        closePopup();
    } else {
        GameApi::releasePlayer(player_->playerId, answerTo(&CommonPlayerProfile::processRelease));
    }
}

void CommonPlayerProfile::processRelease(const JSONNode& answer) {
    report(Change::Released, player_->playerId, answer);
    closePopup();
}

void CommonPlayerProfile::askToRegister(const Player& player, Callback<> onYes) {
    askYesNo(text(kAskRegister, player.name), std::move(onYes));
}

void CommonPlayerProfile::onClickedRegist() {
    askToRegister(*player_, {this, &CommonPlayerProfile::registOk});
}

void CommonPlayerProfile::registOk() {
    g_Grobal* named = g_Grobal::sharedGrobal();
    // With no callback registered a yes does nothing, not even the sound.
    if (!named->has(NamedCallback::FromPlayerRegist_Regist)) return;
    playSound(kRegistered);
    named->call(NamedCallback::FromPlayerRegist_Regist);
}

}  // namespace pennant
