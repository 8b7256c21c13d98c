/*
 * Lays the waiting players out on pages of ten slots and lets them be registered or dismissed
 * through the profile popup. A tap stores two named callbacks for the profile and remembers the
 * player in `selectedPlayerId_`; the chosen callback sends the request. The answer replaces
 * `box_`, but the slots keep their old contents while the affected one plays its timeline. The end
 * of that timeline clears the selection, refills the slots from `box_` and lifts the touch block.
 * Players and slots are matched by index when filling, and by tag when a slot has to be found
 * again.
 */
#include "screens/roster/PlayerRegisterScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/roster/player_box.h"
#include "platform/Activity.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/profile/RegistFranchisePlayerPopup.h"
#include "screens/roster/PlayerRow.h"
#include "shell/Grobal.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 4;
constexpr const char* kPageLayout = "server/ccbi/player_register/player_register_slot_02.ccbi";
constexpr int kSlotsPerPage = 10;
constexpr int kLargestBox = 100;
/// An answer's limit is not trusted with the memory.
constexpr int kMostPages = 50;

constexpr Color kOverLimitColor{255, 0, 0};
constexpr Color kCountColor{252, 200, 24};

namespace Page = layouts::player_register_slot_02;
namespace Slot = layouts::player_register_slot_01;
enum SlotContent { kEmptySlot = 1, kCardSlot = 2 };

// Asking for the holder also switches the slot to its card content, so this is not for a slot that
// should stay empty.
View cardHolderOf(View slot) {
    return slot.child(Slot::kContent).select(kCardSlot).child(Slot::kCardHolder);
}

}  // namespace

BoxPages::BoxPages(const PlayerRegister& box) : offersExtension(box.playerBoxLimit < kLargestBox) {
    const bool overflows = box.teamPlayerBoxCnt > box.playerBoxLimit;
    // The two flags add 0 or 1 page each. A limit of 40 with 43 players gives 4 + 1 + 1 = 6 pages,
    // and a full box of 100 gives 10 + 0 + 0 = 10. The lower bound keeps one page even for a limit
    // of zero.
    count = std::clamp(box.playerBoxLimit / kSlotsPerPage + offersExtension + overflows, 1, kMostPages);
}

void PlayerRegisterScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiNonRegistPlayerList", pages_);
    bind.member("pCcbiRosterPlayerLabel", rosterCount_);
    bind.member("pCcbiNonRegistPlayerLabel", boxCount_);
    bind.member("pCcbiHintSwitch", hint_);
    bind.button("onClickedLink", &PlayerRegisterScene::onClickedLink);
    bind.timeline("ccbEndAniCallback", &PlayerRegisterScene::ccbEndAniCallback);
}

void PlayerRegisterScene::setUp(const JSONNode& answer) {
    box_ = PlayerRegister(answer);
    addHelpButton(kHelpTopic);
    applyPlayerRegister();
}

// Touches stay blocked until the next frame, when `checkTutorial` lifts the block.
void PlayerRegisterScene::onOpened() {
    playOpening();
    block_.block();
    atNextFrame([this] { checkTutorial(); });
}

// Both the opening and the end of a slot's timeline finish here, so this is where the block taken
// by `onOpened` or `finishedRegisterPlayer` is released.
void PlayerRegisterScene::checkTutorial() {
    block_.lift();
    TutorialController::setTarget(this);
    TutorialController::checkTutorial(kTutorialPlayerRegister);
}

// The callbacks are bound to this scene but kept in a shared store, so they are removed before the
// scene goes.
void PlayerRegisterScene::onExit() {
    g_Grobal::sharedGrobal()->erase(NamedCallback::FromPlayerRegist_Regist);
    g_Grobal::sharedGrobal()->erase(NamedCallback::FromPlayerRegist_Dismiss);
    CommonScene::onExit();
}

void PlayerRegisterScene::applyPlayerRegister() {
    const int tutorialStep = TutorialController::checkInitOrUnitTutorial(kTutorialPlayerRegister)
                                 ? TutorialController::kNoStep
                                 : TutorialController::getTutorialStep(kTutorialPlayerRegister);
    if (tutorialStep != TutorialController::kNoStep) {
        // Brings the tutorial's player to the head of the box and keeps the order of the others:
        // 7, 9, F, 4 becomes F, 7, 9, 4. Lighting the first slot and `openTutorialPlayer` both
        // rely on him being there.
        std::ranges::stable_partition(box_.boxPlayers, [](const auto& player) {
            return player->catalogueId == TutorialController::firstRunPlayerId();
        });
    }

    pages_.removeAllChildren();
    // The old views belong to the pages just removed, so they go together.
    slots_.clear();
    const BoxPages pages(box_);
    for (int number = 1; number <= pages.count; ++number) {
        const View page = addRow(pages_, kPageLayout);
        page.child(Page::kExtension).setVisible(pages.offersExtension && number == pages.count);
        page.label(Page::kPageNumber).setText(fmt::format("{} / {}", number, pages.count));
        // Slots are collected page after page, which makes the index in the box the index in
        // `slots_`: player 23, counted from 0, lands on the third page in slot 3.
        for (int slot = 0; slot < kSlotsPerPage; ++slot) slots_.push_back(page.child(Page::kSlots, slot));
    }
    fillSlots();
    refreshList(pages_);
    showCounts();

    // The first slot exists because there is at least one page, but it has a card to light only
    // when the box has a player.
    if (tutorialStep == kRegisterPickStep && !box_.boxPlayers.empty()) TutorialController::lightUp({slots_.front()});
}

void PlayerRegisterScene::fillSlots() {
    // Runs over the slots rather than the players, so that slots past the last player are emptied
    // after somebody has left.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        applyNonRegistPlayerSlot(slots_[i], i < box_.boxPlayers.size() ? box_.boxPlayers[i].get() : nullptr);
}

void PlayerRegisterScene::applyNonRegistPlayerSlot(View slot, const Player* player) {
    // The tag is how `finishedRegisterPlayer` finds the slot again, and `kNoTag` marks an empty
    // one. The default timeline replaces the "sign" or "out" timeline that a reused slot may have
    // played.
    slot.setTag(player ? player->catalogueId : Node::kNoTag).play(kDefaultTimeline);
    if (!player) {
        slot.child(Slot::kContent).select(kEmptySlot);
        return;
    }
    const View holder = cardHolderOf(slot);
    // The card is loaded once, under tag 0 in the middle of its holder, and dressed anew on later
    // fills.
    if (!holder.find(0)) {
        const Size size = holder.size();
        loadInto(holder, kSmallCardLayout).setTag(0).setPosition({size.width / 2, size.height / 2});
    }
    dressCard(holder.child(0), *player,
              {.tag = player->catalogueId, .onTap = {this, &PlayerRegisterScene::onClickedPlayerCard}});
}

void PlayerRegisterScene::showCounts() {
    showHeadCount(rosterCount_, box_.rosterCnt, box_.rosterLimit);
    // `showHeadCount` returns the label of the count, so the limit beside it keeps its colour. A
    // box filled exactly to its limit is not yet over it.
    showHeadCount(boxCount_, box_.teamPlayerBoxCnt, box_.playerBoxLimit)
        .setColor(box_.teamPlayerBoxCnt > box_.playerBoxLimit ? kOverLimitColor : kCountColor);
    hint_.select(!box_.boxPlayers.empty());
}

void PlayerRegisterScene::onClickedLink(Node* sender) {
    // The sign of the button's tag picks the destination: below zero leads to the draft, anything
    // else to the shop's team tab.
    if (sender->tag() < 0) return sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Draft);
    sceneMgr().moveToShop(kShopTabTeam);
}

void PlayerRegisterScene::onClickedPlayerCard(Node* sender) {
    // A tag without a player in the box ends the tap here, before anything is selected or stored.
    const auto player = std::ranges::find(box_.boxPlayers, View(sender).tag(), &Player::catalogueId);
    if (player == box_.boxPlayers.end()) return;
    selectedPlayerId_ = sender->tag();
    g_Grobal* named = g_Grobal::sharedGrobal();
    named->store(NamedCallback::FromPlayerRegist_Regist, {this, &PlayerRegisterScene::requestRegist});
    named->store(NamedCallback::FromPlayerRegist_Dismiss, {this, &PlayerRegisterScene::requestDismiss});
    // The popup gets its own player object, because `box_` is replaced by the answer while the
    // profile may still be open.
    openPopup<PlayerProfilePopup>(std::make_shared<TeamPlayer>(**player), PROFILE_PLAYER_REGISTER,
                                  topBar().team().teamCode);
}

void PlayerRegisterScene::openTutorialPlayer() {
    // An untagged first slot means an empty box, and then nothing opens.
    if (!slots_.empty() && slots_.front().tag() != Node::kNoTag) onClickedPlayerCard(slots_.front().node());
}

void PlayerRegisterScene::requestRegist() {
    // The profile stays open when the registration is refused, and its button has to work again.
    g_Grobal::sharedGrobal()->store(NamedCallback::FromPlayerRegist_Regist,
                                    {this, &PlayerRegisterScene::requestRegist});
    GameApi::registPlayerRegister({selectedPlayerId_}, {this, &PlayerRegisterScene::processRegist});
}

void PlayerRegisterScene::requestDismiss() {
    GameApi::dismissPlayerRegister({selectedPlayerId_}, {this, &PlayerRegisterScene::processDismiss});
}

void PlayerRegisterScene::processRegist(const JSONNode& answer) {
    // From here `box_` no longer matches what the slots show; `ccbEndAniCallback` brings them
    // together again.
    box_ = PlayerRegister(answer);
    // Only a registration that the server took ends the tutorial's step: after a refusal the page stays.
    if (TutorialController::checkTutorialPlayerRegister()) {
        ToastCloudWrapper::trackEvent("ChangeMode", "GM", "finishedPlayerActivated", 1, topBar().team().lv);
        TutorialController::markNextStep(kTutorialPlayerRegister);
        openers().closeTutorialPopup(kTutorialPlayerRegister);
        TutorialController::lightUp({});
    }
    Popup::closeFirst<PlayerProfilePopup>();
    // Used by both branches below: the slot's timeline starts when the franchise popup is closed,
    // or at once if there is none to show.
    const Callback<> sign{this, [this] { finishedRegisterPlayer("sign"); }};
    const auto player = box_.teamPlayer;
    if (player && PlayerController::checkScoutFranchisePlayerStar(player->playerId, player->playerType) > 0)
        openPopup<RegistFranchisePlayerPopup>(*player)->setCloseCallback(sign);
    else
        sign();
}

void PlayerRegisterScene::processDismiss(const JSONNode& answer) {
    box_ = PlayerRegister(answer);
    finishedRegisterPlayer("out");
}

void PlayerRegisterScene::finishedRegisterPlayer(const char* timeline) {
    // This works because the slots have not been refilled yet and still carry the tags from before
    // the answer.
    const auto slot = std::ranges::find(slots_, selectedPlayerId_, &View::tag);
    // Without an attached slot no timeline can play and report its end, so the closing steps are
    // run directly.
    if (slot == slots_.end() || !slot->parent()) return ccbEndAniCallback();
    PlayerCardController::setFranchise(cardHolderOf(*slot).child(0), 0, {});
    // Blocked until the timeline's end reaches `checkTutorial`.
    block_.block();
    slot->play(timeline);
}

// Refilling waits for this moment so that the leaving card stays visible while its timeline plays.
void PlayerRegisterScene::ccbEndAniCallback() {
    selectedPlayerId_ = Node::kNoTag;
    fillSlots();
    showCounts();
    checkTutorial();
}

}  // namespace pennant
