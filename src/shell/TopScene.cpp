/*
 * Builds the general-manager top bar, handles its buttons and keeps its club shared with
 * `GameContext`. The layout is built once, when the first club is adopted, because the set-up
 * needs the club's id; until then the bar has no loaded nodes. The home, AP and cash buttons give
 * the roster a chance to act before they leave the screen. Counting and drawing the values goes
 * through `UpdateAllData` and `UpdateData`, which work on the same club.
 */
#include "shell/TopScene.h"

#include "api/GameApi.h"
#include "model/Main.h"
#include "platform/QorUserDefault.h"
#include "services/GameContext.h"
#include "services/SettingKeys.h"
#include "shell/Grobal.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "stage/DefaultTimeline.h"
#include "stage/Menu.h"

namespace pennant {
namespace {

/// Ahead of every screen's buttons and lists, behind popups.
constexpr int kButtonPriority = -132;

/// Forgets what was stored about the club that played on this device before.
void checkUser(int teamId) {
    // On a first run or after a change of club, "userTeamCheck" becomes false, the new id is
    // stored and the season reward comment is reset. The next start with the same club sets the
    // flag to true and leaves the rest alone.
    const bool sameClub = QorUserDefault::getIntegerForKey("userTeamId") == teamId;
    QorUserDefault::setBoolForKey("userTeamCheck", sameClub);
    if (sameClub) return;
    QorUserDefault::setIntegerForKey("userTeamId", teamId);
    QorUserDefault::setIntegerForKey(SettingKeys::kSeasonRewardComment, 0);
}

}  // namespace

TopScene& topBar() {
    return sceneMgr().topScene();
}

TopScene::TopScene(const JSONNode& answer) {
    // The signed-in club is used only when the answer has none. With neither, the bar stays
    // unbuilt until a later answer brings a club.
    if (UpdateAllData(answer, false)) return;
    if (const auto& signedIn = GameContext::getInstance()->team) UpdateAllData(signedIn, false);
}

void TopScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTeamCodeNode", logo_);
    bind.member("pCcbiTeamName", teamName_);
    bind.member("pCcbiLevelLabel", level_);
    bind.member("pCcbiLevelProgress", expBar_);
    bind.member("pCcbiExpRemainCnt", expToolTip_);
    bind.member("pCcbiRemainTime", gaugeToolTip_);
    bind.member("pCcbiOverallNode", overallNode_);
    bind.member("pCcbiEnergyNode", energy_.node);
    bind.member("pCcbiEnergyLabel", energy_.value);
    bind.member("pCcbiMaxEnergyLabel", energy_.max);
    bind.member("pCcbiEnergyProgress", energy_.progress);
    bind.member("ccbiEnergyButton", energy_.button);
    bind.member("pCcbiTicketNode", tickets_.node);
    bind.member("pCcbiTicketLabel", tickets_.value);
    bind.member("pCcbiMaxTicketLabel", tickets_.max);
    bind.member("pCcbiTicketProgress", tickets_.progress);
    bind.member("ccbiTicketButton", tickets_.button);
    bind.member("pCcbiApNode", apNode_);
    bind.member("pCcbiApLabel", apLabel_);
    bind.member("ccbiApButton", apButton_);
    bind.member("pCcbiCashNode", cashNode_);
    bind.member("pCcbiCashLabel", cashLabel_);
    bind.member("ccbiCashButton", cashButton_);
    bind.member("ccbiShopButton", sideMenuButton_);
    bind.member("ccbiHomeButton", homeButton_);
    bind.member("ccbiExpButton", expButton_);
    bind.member("pCcbiNormalBadge", badge_);

    bind.button("onClickedHome", &TopScene::callHomeBtn);
    bind.button("onClickedApBtn", &TopScene::callApBtn);
    bind.button("onClickedCashBtn", &TopScene::callCashBtn);
    bind.button("onClickedSideMenu", [this] { requestBadge(true); });
    bind.button("onClickedExp", [this] { showToolTip(expToolTip_); });
    bind.button("onClickedEnergy", [this] { showGaugeToolTip(TopSceneType::Energy); });
    bind.button("onClickedTicket", [this] { showGaugeToolTip(TopSceneType::Ticket); });
    bind.timeline("ccbEndLevelUpCallback", [this] { levelUps_.celebrated(); });
}

void TopScene::build() {
    declareBindings(bindings());
    loadRoot("server/ccbi/common_01/ui_common_top_bar.ccbi");
    aniStart(kDefaultTimeline);
    // The button views are bound by the layout, so this loop has to come after `loadRoot`.
    for (const View& menu : buttons()) {
        if (auto* layer = menu.as<Layer>()) layer->setTouchPriority(kButtonPriority);
    }
    expToolTip_.hide();
    gaugeToolTip_.hide();
    checkUser(team_->teamId);
}

// `team_` is replaced before `build`, which reads its id. From here on the bar and `GameContext`
// hold the same object, so a change made through one is seen through the other.
void TopScene::adopt(std::shared_ptr<MyTeam> team) {
    team_ = std::move(team);
    GameContext::getInstance()->team = team_;
    if (!std::exchange(built_, true)) build();
}

void TopScene::onEnterTransitionDidFinish() {
    LayoutOwner::onEnterTransitionDidFinish();
    UpdateData();
    // `UpdateData` has just put the bar at its real fraction; setting it to 0 lets it fill up over
    // one second.
    expBar_.setProgress(0);
    showExp(1);
    scheduleUpdate();
}

void TopScene::setFeedCnt(const JSONNode& answer) {
    // An answer without "feedCnt" keeps the count known so far.
    feedCount_ = answer["feedCnt"].asInt(feedCount_);
}

void TopScene::requestBadge(bool showSideMenu) {
    // The badge is refreshed on every answer; the menu opens from the same summary, so the two
    // agree.
    GameApi::getMainInfo({this, [this, showSideMenu](const JSONNode& answer) {
                              const Main summary(answer);
                              setVisibleBadge(summary.sideMenuBadgeCount());
                              if (showSideMenu) openers().sideMenu(summary);
                          }});
}

void TopScene::setVisibleBadge(int count) {
    badge_.setVisible(count > 0);
}

std::array<View, 7> TopScene::buttons() const {
    return {apButton_, cashButton_, sideMenuButton_, homeButton_, expButton_, energy_.button, tickets_.button};
}

// Covers three buttons only; home, experience and the gauges stay as they are.
void TopScene::SetShopButtonMode(bool on) {
    for (const View& button : {apButton_, cashButton_, sideMenuButton_}) button.setEnabled(on);
    // Shown pressed while it cannot be pressed.
    if (auto* item = sideMenuButton_.button().tryAs<MenuItem>()) on ? item->unselected() : item->selected();
}

void TopScene::SetTopTouchEnable(bool on) {
    for (const View& menu : buttons()) menu.setTouchEnabled(on);
}

// True means that the roster's callback has taken over and the caller must not move yet.
// `pressAgain` is stored before the call, so the roster can repeat the press when it is done.
// False, either because no callback is registered or because it returned false, lets the press go
// ahead.
bool TopScene::saveRosterFirst(void (TopScene::*pressAgain)()) {
    g_Grobal* named = g_Grobal::sharedGrobal();
    if (!named->has(NamedCallback::RosterBottomObj)) return false;
    named->store(NamedCallback::RosterBottomMoveScene, {this, pressAgain});
    return named->call(NamedCallback::RosterBottomObj);
}

void TopScene::callHomeBtn() {
    if (saveRosterFirst(&TopScene::callHomeBtn)) return;
    // From the result screen, the way back is forgotten before going home.
    if (sceneMgr().currentScene() == SceneIndex::CommonGameResult) sceneMgr().backStack.clear();
    sceneMgr().moveMainScene();
}

void TopScene::callCashBtn() {
    if (!saveRosterFirst(&TopScene::callCashBtn)) sceneMgr().moveToShop(kShopTabCash);
}

void TopScene::callApBtn() {
    if (!saveRosterFirst(&TopScene::callApBtn)) sceneMgr().moveToShop(kShopTabAp);
}

void TopScene::requestGameLoading() {
    const BackEntry current = sceneMgr().backStack.top();
    // The entry on top of the back stack decides: the league or post-season main screen, or an
    // entry that refetches the league state. From anywhere else the call does nothing.
    if (current.scene != SceneIndex::LeagueMain && current.scene != SceneIndex::PostSeasonMain &&
        current.refetch != SceneIndex::LeagueState) {
        return;
    }
    sceneMgr().setVpTest(MatchStart{.despiteInjuries = true});
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::GameLoading);
}

void TopScene::aniStart(const std::string& timeline, float speed) {
    setVisible(true);
    root().playWith(timeline, {.speed = speed});
}

void TopScene::setDraftRefreshAnim(bool on) {
    draftRefreshAnim_ = on;
    QorUserDefault::setBoolForKey(SettingKeys::kAnimDraftAppearPlayer, on);
}

void TopScene::setDraftAnimValue() {
    const GameContext& context = *GameContext::getInstance();
    // Does nothing once the flag is on, so the setting is not written again while the refresh time
    // lies in the past.
    if (!draftRefreshAnim_ && context.nextDraftRefreshTime <= context.time) {
        setDraftRefreshAnim(true);
    }
}

// For the five values in `counters_` only; the level and the maxima have no counter.
bool TopScene::isCounting(TopSceneType type) {
    return counterOf(type)->active;
}

void TopScene::countAfterNewLevel(const JSONNode& answer) {
    // `UpdateAllData` counts from the club shown, so emptying it first makes the bar rise from
    // zero. With 80 shown and 15 in the answer, it counts 0 to 15 instead of 80 down to 15.
    team_->exp = 0;
    UpdateAllData(answer, true);
}

}  // namespace pennant
