/*
 * Lists clubs that can be sent a friend request. The opening answer and the answer to a search
 * both go through showClubs, which replaces the whole list. Sending a request leaves the slot in
 * place until the server's answer names the club.
 */
#include "screens/friends/FriendAddToScene.h"

#include "api/GameApi.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "widget/QorTextField.h"

namespace pennant {
namespace {

constexpr TextId kRequestSent{807};

}  // namespace

void FriendAddToScene::declareBindings(Bindings& bind) {
    FriendSlotsScene::declareBindings(bind);
    bind.member("pCcbiTextField", keyword_);
    bind.button("onClickedSerach", &FriendAddToScene::onClickedSerach);
    bind.button("onClickedRequestFriend", &FriendAddToScene::onClickedRequestFriend);
    // This only takes the slot off the list; the server is not told.
    bind.button("onClickedRemoveTeam", [this](Node* button) { removeSlot(button->tag()); });
}

void FriendAddToScene::setUp(const JSONNode& answer) {
    showClubs(answer);
}

void FriendAddToScene::showClubs(const JSONNode& answer) {
    clearSlots();
    for (const FriendTeamInfo& club : suggestedClubsIn(answer)) addSlot(club);
    showSlots(true);
}

void FriendAddToScene::onClickedSerach() {
    auto* field = keyword_.as<QorTextField>();
    if (!field) return;
    field->closeKeyboard();
    GameApi::searchFriends(field->text(), {this, &FriendAddToScene::showClubs});
}

void FriendAddToScene::onClickedRequestFriend(Node* button) {
    if (button->tag() >= 0) GameApi::sendFriendRequest(button->tag(), {this, &FriendAddToScene::processRequestFriend});
}

void FriendAddToScene::processRequestFriend(const JSONNode& answer) {
    // An answer that names no club leaves the list as it is and shows no message.
    if (!answer.has("otherTeamId")) return;
    removeSlot(answer["otherTeamId"].asInt());
    showMessage(text(kRequestSent));
}

}  // namespace pennant
