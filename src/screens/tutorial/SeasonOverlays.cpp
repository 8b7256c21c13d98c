#include "screens/club/ManagerRoomScene.h"
#include "screens/ladder/LadderMainScene.h"
#include "screens/match/GameLoadingScene.h"
#include "screens/match/result/CommonGameResultScene.h"
#include "screens/tutorial/TutorialPopup.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr float kGoalHintSeconds = 2.7f;
/// The ladder lists the grade's parent first.
constexpr int kLentGrade = 1;

void mark(TutorialPopup& popup) {
    popup.mark();
}

void close(TutorialPopup& popup) {
    popup.closePopup();
}

// The step is marked only at the very end of the first run, so that it leads back here until then.
void openScoutLobby(TutorialPopup&) {
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::ScoutLobby);
}

void chooseBoost(TutorialPopup& popup) {
    auto* screen = popup.target<GameLoadingScene>();
    if (!screen) return;
    popup.giveBack();
    screen->onClickedBoost(popup.lent(0).node());
}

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

void leaveNewsRoom(TutorialPopup& popup) {
    auto* room = popup.target<ManagerRoomScene>();
    if (!room) return;
    popup.mark();
    room->onClickedBack();
}

void goHome(TutorialPopup&) {
    topBar().callHomeBtn();
}

void borrowGrade(TutorialPopup& popup) {
    sceneMgr().tutorialNodes.clear();
    if (auto* screen = popup.target<LadderMainScene>()) screen->getTutorialLadderNode();
}

void finishLadder(TutorialPopup& popup) {
    markAndClose(popup);
    sceneMgr().tutorialNodes.clear();
}

}  // namespace

std::span<const Overlay> seasonOverlays() {
    using enum SceneIndex;
    static const Overlay overlays[] = {
        {kTutorialLobby,
         "main",
         {
             {.button = "onClickedMainBtn",
              .control = {"pCcbiLeagueNode"},
              .event = "readyTutorialLeagueGame",
              .press = markAndMove<LeagueState>},
             {.button = "onClickedMainBtn", .control = {"pCcbiScoutNode"}, .press = openScoutLobby},
             {.button = "onClickedMainBtn", .control = {"pCcbiTeamNode"}, .press = markAndMove<TeamLobby>},
         }},
        {kTutorialSeasonPreview,
         "league",
         {
             {.button = "onClickedOkBtn",
              .face = ActionFace::Ok,
              .event = "finishedTutorialLeagueCreated",
              .press = markAndMove<LeagueProceed>},
             {.button = "onClickedStartBtn", .face = ActionFace::Play, .press = markAndMove<GameLoading>},
             {.button = "onClickedBoost", .borrows = {0}, .press = chooseBoost},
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
             {.control = {ManagerRoomScene::kTutorialSlotName},
              .event = "finishedTutorialLeagueNews",
              .prepare = showGoalHint,
              .press = awaitReply},
             {.button = "onClickedOkBtn", .face = ActionFace::Ok, .press = leaveNewsRoom},
             {.press = advance},
             {.control = {ManagerRoomScene::kTutorialSlotName}, .press = awaitReply},
             {.button = "onClickedHome", .control = {"ccbiHomeButton"}, .prepare = mark, .press = goHome},
         }},
        {kTutorialLadder,
         "ladder",
         {
             {.control = {"pCcbiStartBtn"}, .press = markAndClose},
             {.borrows = {kLentGrade}, .prepare = borrowGrade, .press = advance},
             {.control = {"pCcbiMaxBallGrid"}, .press = advance},
             {.control = {"ccbiLadderMainSwitch"}, .press = advance},
             {.control = {"onClickedStartBtn"}, .press = finishLadder},
         }},
    };
    return overlays;
}

}  // namespace pennant
