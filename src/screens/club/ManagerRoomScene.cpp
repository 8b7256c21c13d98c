/*
 * Lists the news items, reveals them one by one, and handles the buttons on them. A button either
 * follows a link to another scene or sends a reply, whose answer rebuilds the whole list. One item
 * may be the tutorial's target; its number and slot are remembered while building, and
 * awaitTutorialReply locks the bars until that item has been answered. Touches are blocked from
 * setUp until the reveal ends, when the way back is arranged and the tutorial checked.
 */
#include "screens/club/ManagerRoomScene.h"

#include "api/GameApi.h"
#include "screens/club/news/NewsSlot.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/ResourceController.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

/// The item that the news tutorial waits for a reply to; one that offers none would lock the room for good.
bool isTutorialTarget(const Feed& feed) {
    if (!feed.offersReply()) return false;
    const int step = TutorialController::getTutorialStep(kTutorialNews);
    // At the goal step only the "GOAL" item counts; from the first interview step onward any
    // interview does.
    return (step == kNewsGoalStep && feed.feedCode == "GOAL") ||
           (step >= kNewsFirstInterviewStep && feed.creator == "INTERVIEW");
}

/// When the league or the ladder has sent the player here, going back asks it again where to go on.
void arrangeWayBack(BackStack& stack) {
    // Taken as a copy because the stack may be cleared below. Coming from LeagueProceed, the stack
    // is rebuilt as Main, then LeagueState without a screen, then this room. Coming from
    // LeagueState or LadderState, only the room is added on top. Any other origin leaves the stack
    // alone.
    const SceneIndex cameBy = stack.top().refetch;
    if (cameBy == SceneIndex::LeagueProceed) {
        stack.clear();
        stack.push(SceneIndex::Main, SceneIndex::Main);
        stack.push(SceneIndex::NoScreen, SceneIndex::LeagueState);
    } else if (cameBy != SceneIndex::LeagueState && cameBy != SceneIndex::LadderState) {
        return;
    }
    stack.push(SceneIndex::ManagerRoom, SceneIndex::ManagerRoom);
}

}  // namespace

void ManagerRoomScene::declareBindings(Bindings& bind) {
    bind.member("ccbiNewsFlowLayer", list_);
    bind.member("ccbiNotNews", emptyNotice_);
    bind.member("pCcbiTeamCodeLarge", largeLogo_);
    bind.member("pCcbiTeamCodeSmall", smallLogo_);
    bind.button("onClickedOkBtn", [this] { onClickedBack(); });
    bind.button("onClickedReceive", &ManagerRoomScene::onClickedReceive);
    bind.timeline("ccbSlotOnCallback", &ManagerRoomScene::revealSlots);
    // Each slot that finishes appearing gets its action set and then calls up the next one, so the
    // reveal advances at the pace of the slots' own timelines.
    bind.timeline("ccbNextSlotOnCallback", [this](Node* slot) {
        setFeedAction(slot);
        reveal_.showNext();
    });
}

void ManagerRoomScene::setUp(const JSONNode& answer) {
    bottomBar().setContext(bottomBar().getBottomPlag());
    TeamController::setTeamCodeSprite(largeLogo_, topBar().team().teamCode, TeamLogoType::L);
    TeamController::setTeamCodeSprite(smallLogo_, topBar().team().teamCode, TeamLogoType::XS);
    applyManagerRoomList(answer);
    refreshList(list_);
    // Hidden only on the first build, for the reveal to bring back. The rebuild after a reply
    // leaves its slots showing.
    for (const View& slot : list_.children()) slot.hide();
    if (auto* scroll = list_.parent().as<QorClippingScrollNode>()) scroll->setPriority(kNewsListPriority);

    TutorialController::setTarget(root().node());
    openingBlock_.block();
}

void ManagerRoomScene::applyManagerRoomList(const JSONNode& answer) {
    topBar().setFeedCnt(answer);
    room_ = ManagerRoom(answer);
    list_.removeAllChildren();
    ResourceController::GetInstance()->releaseResource();
    for (const auto& [feedNo, feed] : room_.feeds) {
        const View slot = addNewsSlot(*this, list_, feed);
        // addNewsSlot can come back empty, and such an item cannot be a target. If several items
        // qualify, the last one visited is the one remembered.
        if (!slot || !isTutorialTarget(feed)) continue;
        slot.node()->setName(kTutorialSlotName);
        tutorialSlot_ = slot;
        tutorialFeedNo_ = feedNo;
    }
    // Counts slots rather than feeds, so the notice also appears when there are feeds but none of
    // them produced a slot.
    emptyNotice_.setVisible(list_.childCount() == 0);
}

void ManagerRoomScene::revealSlots() {
    reveal_.start(list_, {this, &ManagerRoomScene::finishOpening}, list_.childCount());
}

void ManagerRoomScene::finishOpening() {
    openingBlock_.lift();
    arrangeWayBack(sceneMgr().backStack);
    TutorialController::checkTutorial(kTutorialNews);
}

void ManagerRoomScene::onClickedReceive(Node* sender) {
    // A tag packs two numbers: reply 2 of feed 7 is 7 * kFeedTagUnit + 2. Division gives back the
    // feed and the remainder the reply.
    const int feedNo = sender->tag() / kFeedTagUnit;
    const auto found = room_.feeds.find(feedNo);
    if (found == room_.feeds.end()) return;
    if (const auto* link = std::get_if<FeedLink>(&found->second.data)) return follow(*link);
    // The feed number travels with the callback because the rebuild discards the clicked button
    // before receiveProcess compares it.
    GameApi::replyFeed(feedNo, sender->tag() % kFeedTagUnit,
                       {this, [this, feedNo](const JSONNode& answer) { receiveProcess(answer, feedNo); }});
}

void ManagerRoomScene::follow(const FeedLink& link) {
    if (link.linksAccount()) return openers().linkAccount();
    // A second tap while a move is pending is dropped, so it cannot replace the value handed over
    // for the first.
    if (sceneMgr().isMovePending()) return;
    const auto [scene, handOver] = link.destination(bottomBar().getBottomPlag());
    if (handOver) sceneMgr().setVpTest(*handOver);
    sceneMgr().ServerDataSetAndMoveScene(scene);
}

void ManagerRoomScene::receiveProcess(const JSONNode& answer, int repliedFeedNo) {
    topBar().getTeamOverall(answer["roster"]);
    topBar().UpdateAllData(answer, true);
    applyManagerRoomList(answer);
    bottomBar().applyNewsBadge();

    // Rewinding tells the view the new length; the list then returns to where the player was reading.
    const Vec2 place = list_.position();
    refreshList(list_);
    list_.setPosition(place);
    if (auto* scroll = list_.parent().as<QorClippingScrollNode>()) scroll->setScrollChildBottom();

    // The rebuild above may already have chosen a new target. If the number is still the one just
    // answered, the tutorial's wait is over: the bars open and it goes on. If another item is
    // awaited, its slot is newly built and has to be lit up again.
    if (tutorialFeedNo_ == repliedFeedNo) {
        tutorialFeedNo_.reset();
        setLocked(false);
        TutorialController::checkTutorial(kTutorialNews);
    } else if (tutorialFeedNo_) {
        tutorialSlot_.play("replay");
    }
}

void ManagerRoomScene::awaitTutorialReply() {
    // With no target to answer, locking the bars would leave nothing to open them again, so the
    // tutorial simply continues.
    if (!tutorialFeedNo_) {
        TutorialController::checkTutorial(kTutorialNews);
        return;
    }
    tutorialSlot_.play("replay");
    setLocked(true);
}

void ManagerRoomScene::setLocked(bool locked) {
    topBar().SetTopTouchEnable(!locked);
    bottomBar().setBackEnabled(!locked);
    bottomBar().setTabsVisible(!locked);
    bottomBar().setActionVisible(!locked);
}

void ManagerRoomScene::onExit() {
    // While a reply is still awaited the top bar may be locked by setLocked; its touches are given
    // back before the scene goes.
    if (tutorialFeedNo_) topBar().SetTopTouchEnable(true);
    CommonScene::onExit();
}

}  // namespace pennant
