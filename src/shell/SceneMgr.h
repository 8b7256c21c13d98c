#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "shell/BackStack.h"
#include "shell/HandOver.h"

namespace pennant {

class Node;
class TopScene;
struct Route;

/// Moves the general-manager mode from screen to screen, and holds what its screens pass to one another.
class SceneMgr : public virtual Trackable {
public:
    SceneMgr();
    ~SceneMgr() override;

    /// The usual way to a screen: sends its request, if it has one, and moves when the answer has come.
    /// Dropped while another move is pending or a request is open.
    void ServerDataSetAndMoveScene(SceneIndex index, bool back = false);
    void moveMainScene() { ServerDataSetAndMoveScene(SceneIndex::Main); }
    /// Builds the screen from the kept answer, at once; it takes over at the end of the frame.
    void moveScene(SceneIndex index, bool back = false);
    /// Has the screen of the next move take the current one's place on the back stack. If that move fails, the
    /// stack stays as it is.
    void replaceCurrentOnNextMove() { replaceRequested_ = !movePending_; }
    bool canMoveBack() const { return !movePending_ && backStack.canGoBack(); }
    void movedBackScene();
    /// Opens another club's screen through one of the OtherTeam fetches.
    void visitTeam(int teamId, SceneIndex fetch = SceneIndex::OtherTeamLobby);
    /// The other club that the current screen shows, or that the pending fetch asks for; none for the player's own.
    /// Each move sets it from the fetch that leads to the screen.
    std::optional<int> viewedClub() const { return viewedClub_; }
    /// Takes a match start out of the hand-over, as the match preparation's request is sent; the default without one.
    MatchStart takeMatchStart();
    /// Opens the shop on a tab, arranging the back stack so that the way back leads through the shop's lobby.
    void moveToShop(ShopTab tab);
    /// Opens the choice of a club, from the clubs that the last sign-in without one offered.
    void showTeamSelection();
    /// Drops the top bar and returns to mode selection.
    void leaveManagerMode();

    bool isMovePending() const { return movePending_; }
    /// Allows new moves again; the pending fetch and the hand-over stay, for a retry.
    void clearPendingMove() { movePending_ = false; }
    SceneIndex getMoveSceneType() const { return moveSceneType_; }
    SceneIndex currentScene() const { return backStack.top().scene; }

    /// Hands a value to the next screen, which finds it in its `arrival()`.
    void setVpTest(HandOver value) { handOver_ = std::move(value); }
    const HandOver& handOver() const { return handOver_; }

    /// The top bar, made on first use; `topBar()` is short for this.
    TopScene& topScene();
    void destroyTopBar();

    /// Routes the answer of the pending fetch to a screen.
    void process(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);
    /// The retry of the network-error popup.
    void networkErrorCallback();
    void logOut();
    /// Once the platform has signed out: forgets the account's club, counters and badges.
    void forgetAccount();
    /// Schedules the refill notifications and ends the game.
    void exitGame();

    BackStack backStack;
    /// The answer that the next screen is built from.
    JSONNode keptAnswer;

private:
    static bool hasFetch(SceneIndex index);
    void sendFetch(SceneIndex index);
    void becomeIdle();

    void processHome(const JSONNode& answer);
    void processMain(const JSONNode& answer);
    void follow(const Route& route, const JSONNode& answer);
    void keepAndMove(SceneIndex index, const JSONNode& answer);
    void goToOffSeason(OffSeasonStep step, const JSONNode& answer);
    void processMissingLeague(const std::string& code, const JSONNode& params);

    bool movePending_ = false;
    bool backMove_ = false;
    bool replaceRequested_ = false;
    bool replacing_ = false;
    SceneIndex moveSceneType_ = SceneIndex::None;
    /// The index last given to `moveScene`.
    SceneIndex lastTarget_ = SceneIndex::None;
    HandOver handOver_;
    std::optional<int> viewedClub_;
    Ref<TopScene> topScene_;
};

SceneMgr& sceneMgr();

}  // namespace pennant
