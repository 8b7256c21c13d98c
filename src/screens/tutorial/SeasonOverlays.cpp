/*
 * Supplies the page tables of the lobby, season preview, news and ladder overlays, with the
 * handlers that their pages run. TutorialPopup looks a row up by its id, calls a page's `prepare`
 * as the page is shown and its `press` when its button is pressed. The handlers keep no state:
 * they mark steps or close through the popup they are given, and reach the screen beneath through
 * its `target`. Pages are numbered from 1 by their place in the list, so their order is part of
 * the data.
 */
#include "screens/club/ManagerRoomScene.h"
#include "screens/ladder/LadderMainScene.h"
#include "screens/match/GameLoadingScene.h"
#include "screens/match/result/CommonGameResultScene.h"
#include "screens/tutorial/TutorialPopup.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr float kGoalHintSeconds = 2.7f;

// Used as a `prepare`, this counts the step as done once the page is shown, even if the player
// never presses.
void mark(TutorialPopup& popup) {
    popup.mark();
}

// Marks nothing, so the page that uses it has `mark` as its `prepare`.
void close(TutorialPopup& popup) {
    popup.closePopup();
}

/// The lobby's three panels, as the tags of their buttons on the overlay.
enum LobbyItem { kLeagueItem = 1, kScoutItem = 2, kTeamItem = 3 };

// Serves all three lobby pages. The tag comes from the pressed item, or from the page's `itemTag`
// when another button stood in for it: 2 leads to the scout lobby either way.
void openLobbyItem(TutorialPopup& popup) {
    switch (popup.pressedTag()) {
        case kLeagueItem: return markAndMove<SceneIndex::LeagueState>(popup);
        // The step is marked only at the very end of the first run, so that it leads back here until then.
        case kScoutItem: return sceneMgr().ServerDataSetAndMoveScene(SceneIndex::ScoutLobby);
        case kTeamItem: return markAndMove<SceneIndex::TeamLobby>(popup);
        default: return;
    }
}

// The popup lets go first, so that the screen's handler gets a node drawn by its own parent again.
// `letGo` leaves the controller's list alone, so `lit(0)` can still be read after it.
void chooseBoost(TutorialPopup& popup) {
    auto* screen = popup.target<GameLoadingScene>();
    if (!screen) return;
    popup.letGo();
    screen->onClickedBoost(TutorialController::lit(0).node());
}

// The screen is looked up before the overlay closes: over any other target, the page stays and
// nothing starts.
void startMatch(TutorialPopup& popup) {
    auto* screen = popup.target<GameLoadingScene>();
    if (!screen) return;
    popup.closePopup();
    screen->onClickedStartBtn();
}

void leaveResult(TutorialPopup& popup) {
    if (auto* screen = popup.target<CommonGameResultScene>()) screen->onClickedOkBtn();
}

/// Leaves the player alone with the item that wants a reply; the reply brings the next page.
void awaitReply(TutorialPopup& popup) {
    markAndClose(popup);
    if (auto* room = popup.target<ManagerRoomScene>()) room->awaitTutorialReply();
}

void showGoalHint(TutorialPopup& popup) {
    popup.mark();
    popup.after(kGoalHintSeconds, [&popup] { awaitReply(popup); });
}

// Marks only once the room is found, and before going back, which may take the overlay's screen
// away.
void leaveNewsRoom(TutorialPopup& popup) {
    auto* room = popup.target<ManagerRoomScene>();
    if (!room) return;
    popup.mark();
    room->onClickedBack();
}

void goHome(TutorialPopup&) {
    topBar().callHomeBtn();
}

// Has to run as `prepare`: the popup reads the lit nodes right after it. Emptying the list first
// keeps a node of an earlier page from being lit here.
void lightGrade(TutorialPopup& popup) {
    TutorialController::lightUp({});
    if (auto* screen = popup.target<LadderMainScene>()) screen->getTutorialLadderNode();
}

// Empties the list that `lightGrade` had filled, so that no later page picks up a ladder node.
void finishLadder(TutorialPopup& popup) {
    markAndClose(popup);
    TutorialController::lightUp({});
}

}  // namespace

// The table is static because each open popup keeps a reference to its row. `kLeaguePages` in
// TutorialPopup.cpp points into the season preview's list by number: step 2 of
// `kTutorialGameLoading` is page 4, `startMatch`. A page put in before it means changing those
// numbers too.
std::span<const Overlay> seasonOverlays() {
    using enum SceneIndex;
    static const Overlay overlays[] = {
        {kTutorialLobby,
         "main",
         {
             {.button = "onClickedMainBtn",
              .control = {"pCcbiLeagueNode"},
              .itemTag = kLeagueItem,
              .event = "readyTutorialLeagueGame",
              .press = openLobbyItem},
             {.button = "onClickedMainBtn",
              .control = {"pCcbiScoutNode"},
              .itemTag = kScoutItem,
              .press = openLobbyItem},
             {.button = "onClickedMainBtn", .control = {"pCcbiTeamNode"}, .itemTag = kTeamItem, .press = openLobbyItem},
         }},
        {kTutorialSeasonPreview,
         "league",
         {
             {.button = "onClickedOkBtn",
              .face = ActionFace::Ok,
              .event = "finishedTutorialLeagueCreated",
              .press = markAndMove<LeagueProceed>},
             {.button = "onClickedStartBtn", .face = ActionFace::Play, .press = markAndMove<GameLoading>},
             {.button = "onClickedBoost", .lights = {0}, .press = chooseBoost},
             {.button = "onClickedStartBtn", .face = ActionFace::Watch, .press = startMatch},
             {.button = "onClickedOkBtn",
              .face = ActionFace::Ok,
              .event = "finishedTutorialLeagueGame",
              .press = leaveResult},
             {.control = {"ccbiHomeButton"}, .prepare = mark, .press = close},
             {.press = markAndClose},
         }},
        {kTutorialNews,
         "news",
         {
             {.press = advance},
             {.button = {},
              .control = {ManagerRoomScene::kTutorialSlotName},
              .event = "finishedTutorialLeagueNews",
              .prepare = showGoalHint},
             {.button = "onClickedOkBtn", .face = ActionFace::Ok, .press = leaveNewsRoom},
             {.press = advance},
             {.control = {ManagerRoomScene::kTutorialSlotName}, .hasHand = false, .press = awaitReply},
             {.button = "onClickedHome", .control = {"ccbiHomeButton"}, .prepare = mark, .press = goHome},
         }},
        {kTutorialLadder,
         "ladder",
         {
             {.control = {"pCcbiStartBtn"}, .press = markAndClose},
             {.lights = {0}, .prepare = lightGrade, .press = advance},
             {.control = {"pCcbiMaxBallGrid"}, .press = advance},
             {.control = {"ccbiLadderMainSwitch"}, .press = advance},
             {.control = {"onClickedStartBtn"}, .press = finishLadder},
         }},
    };
    return overlays;
}

}  // namespace pennant
