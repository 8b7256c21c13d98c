/*
 * Holds back a move away from the screen until a registered save has been answered. `savesFirst`
 * parks the move and starts the save; `leaveAfterSave` then runs the move, or `stay` discards it.
 */
#include "screens/roster/SavingScene.h"

#include "shell/Grobal.h"

namespace pennant {
namespace {

constexpr NamedCallback kSave = NamedCallback::RosterBottomObj;
constexpr NamedCallback kWaitingMove = NamedCallback::RosterBottomMoveScene;

g_Grobal& named() {
    return *g_Grobal::sharedGrobal();
}

}  // namespace

void SavingScene::saveBeforeLeaving(Callback<> save) {
    named().store(kSave, {this, [save] { save(); }});
}

bool SavingScene::savesFirst(Callback<> move) {
    if (!named().has(kSave)) return false;
    // Parked before the save starts, so that its answer finds the move.
    named().store(kWaitingMove, {this, [move] { move(); }});
    return named().call(kSave);
}

void SavingScene::leaveAfterSave() {
    named().erase(kSave);
    named().call(kWaitingMove);
}

void SavingScene::stay() {
    named().erase(kWaitingMove);
}

void SavingScene::onClickedBack() {
    if (!savesFirst({this, [this] { CommonScene::onClickedBack(); }})) CommonScene::onClickedBack();
}

void SavingScene::onClickedBottomBtn(int tag) {
    const Callback<> move{this, [this, tag] { CommonScene::onClickedBottomBtn(tag); }};
    // The highlight returns to the current tab, since the move may have to wait.
    bottomBar().select(bottomBar().currentTab());
    if (!savesFirst(move)) move();
}

void SavingScene::onExit() {
    named().erase(kSave);
    stay();
    CommonScene::onExit();
}

}  // namespace pennant
