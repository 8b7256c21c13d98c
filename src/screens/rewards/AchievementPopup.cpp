/*
 * Shows the achievements by tab and leads a claim through its steps. The opening timeline calls
 * startAni, which reveals the cards that setUp has built. A tap on a claim button sends the
 * request, then the reward popup opens, and its closing runs processReward, which takes over the
 * new list and animates the changed card. renewalAchievementList ends the claim by rebuilding the
 * page. From the request to that point isClaiming_ keeps the tab fixed and refuses further claims.
 */
#include "screens/rewards/AchievementPopup.h"

#include "api/GameApi.h"
#include "platform/PlayGames.h"
#include "screens/rewards/AchievementController.h"
#include "screens/rewards/ClearDailyMissionPopup.h"
#include "services/Sounds.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorExtRadioButton.h"

namespace pennant {
namespace {

constexpr int kAchievementHelp = 14;
constexpr int kCardsInView = 4;
constexpr SoundId kNewStar{159};

}  // namespace

AchievementPopup::AchievementPopup(const JSONNode& answer)
    : Popup("server/ccbi/popup/AchievementPopup.ccbi"), list_(answer) {}

void AchievementPopup::declareBindings(Bindings& bind) {
    bind.member("ccbiTabBtn", tabs_);
    bind.member("ccbiTabSwitch", pages_);
    bind.member("pCcbiBtnGooglePlayGameService", playGamesButton_);
    bind.button("onClickedTabBtn", &AchievementPopup::onClickedTabBtn);
    bind.button("onClickedRewardBtn", &AchievementPopup::onClickedRewardBtn);
    bind.button("onClickedGooglePlayGameService", [] { gs::showAchievements(); });
    bindHelp(kAchievementHelp);
    bind.timeline("ccbStartAniCallback", &AchievementPopup::startAni);
    bind.timeline("ccbNextSlotCallback", [this] { reveal_.showNext(); });
    bind.timeline("ccbStarOnCallback", [](Node* card) { AchievementController::playStars(card); });
}

void AchievementPopup::setUp() {
    // The tab has to be chosen before the page is built, because applyAchievement works on tab_.
    tab_ = list_.openingCategory(
        TutorialController::getTutorialStepStatus(kTutorialAchievement, TutorialController::kFirstStep));
    if (auto* tab = tabs_.child(tab_).as<QorExtRadioButton>()) tab->setSelected(true);
    AchievementController::applyTabBadges(tabs_, list_);
    applyAchievement();
}

void AchievementPopup::onOpened() {
    // The cards stay hidden and touches blocked until the timeline reaches startAni, which undoes
    // both.
    grid_.hide();
    playGamesButton_.hide();
    block_.block();
    root().play(kDefaultTimeline);
}

void AchievementPopup::startAni() {
    block_.lift();
    playGamesButton_.show();
    // The claimable cards light up through the callback given to the reveal, not while the rows
    // are still to come.
    reveal_.start(grid_.show(), {this, &AchievementPopup::applyClearAni}, kCardsInView);
}

void AchievementPopup::applyAchievement() {
    const bool hasCards = !list_.categories[tab_].empty();
    const View page = pages_.select(tab_).child(0).select(hasCards);
    grid_ = hasCards ? page.child(0, 0) : View();
    // The exchange comes first in the condition, so an empty page is marked as built too. On a
    // later visit grid_ has been set anew but its cards are kept, until renewalAchievementList
    // clears the marks.
    if (std::exchange(isBuilt_[tab_], true) || !grid_) return;
    grid_.removeAllChildren();
    for (const Achievement& achievement : list_.sorted(tab_)) {
        AchievementController::addCard(*this, grid_, achievement, tab_ == kCompleted);
    }
    refreshList(grid_);
}

void AchievementPopup::applyClearAni() {
    AchievementController::applyClearAni(grid_, list_, tab_);
}

void AchievementPopup::onClickedTabBtn(Node* sender) {
    // The tag becomes an index into the categories, so one outside their range is dropped. During
    // a claim tab_ must not change, as processReward looks the next level up in it.
    if (isClaiming_ || sender->tag() < 0 || sender->tag() >= kAchievementCategories) return;
    tab_ = static_cast<AchievementCategory>(sender->tag());
    applyAchievement();
    applyClearAni();
}

void AchievementPopup::onClickedRewardBtn(Node* sender) {
    const Achievement* achievement = list_.find(tab_, sender->tag());
    if (isClaiming_ || !achievement) return;
    // The achievement is captured as a copy, because processReward replaces list_ and a pointer
    // into the old one would dangle. The copy also keeps the level that was claimed.
    const auto onClaimed = [this, claimed = *achievement](const JSONNode& answer) {
        processRewardPopupOn(answer, claimed);
    };
    const auto onError = [this] {
        // A failed request opens the cards for claiming again.
        isClaiming_ = false;
        return false;
    };
    isClaiming_ =
        GameApi::receiveAchievementReward("Y", achievement->achvId, achievement->lv, {this, onClaimed, onError});
}

void AchievementPopup::processRewardPopupOn(const JSONNode& answer, const Achievement& claimed) {
    // The list and the card stay as they are until this popup closes. The answer is copied into
    // the callback, since it is needed after this call has returned.
    openPopup<ClearDailyMissionPopup>(ClearMission{ClearType::Mission, "AP", claimed.ap, claimed.exp})
        ->setCloseCallback({this, [this, answer, claimed] { processReward(answer, claimed); }});
}

void AchievementPopup::processReward(const JSONNode& answer, const Achievement& claimed) {
    list_ = AchievementList(answer);
    // Claiming level 5 completes the achievement, so it is then looked up among the completed
    // ones. After level 3 it is still in the current tab, with its next level.
    const bool isCompleted = claimed.lv >= Achievement::kTopLevel;
    const Achievement* next = list_.find(isCompleted ? kCompleted : tab_, claimed.achvId);
    const View oldCard = grid_.find(claimed.achvId);
    // Without a next level or a card to lay it on there is nothing to animate, and the page is
    // rebuilt at once.
    if (!next || !oldCard) return renewalAchievementList(answer);

    // The renewal replaces every card, so it waits for this one to show its next level.
    block_.block();
    // The old parts are hidden before the new card is added, as it becomes a child of the same
    // card and would be hidden with them.
    for (const View& part : oldCard.children()) part.hide();
    const View card = AchievementController::addCard(*this, oldCard, *next, isCompleted);
    card.play(isCompleted ? "complete" : kDefaultTimeline, {this, [this, answer] { renewalAchievementList(answer); }});
    if (isCompleted) return;
    AchievementController::playStar(card, next->lv);
    playSound(kNewStar);
}

void AchievementPopup::renewalAchievementList(const JSONNode& answer) {
    block_.lift();
    isClaiming_ = false;
    // The marks are cleared before applyAchievement, which would otherwise keep the old cards.
    // This covers all tabs, since a completed achievement changes two of them.
    isBuilt_ = {};
    TutorialController::lightUp({});
    AchievementController::applyTabBadges(tabs_, list_);
    applyAchievement();
    applyClearAni();
    topBar().callCheckLevelUp(answer);
}

void AchievementPopup::onClosed() {
    topBar().requestBadge(false);
}

}  // namespace pennant
