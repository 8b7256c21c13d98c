#pragma once

#include <vector>

#include "player/Roster.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The pages of ten slots that a player box is shown on.
struct BoxPages {
    explicit BoxPages(const PlayerRegister& box);

    int count = 0;
    /// The last page offers a larger box.
    bool offersExtension = false;
};

/// The player box: new players wait here until they are registered with the club or dismissed.
class PlayerRegisterScene : public CommonScene {
public:
    /// Builds the pages and the counts anew.
    void applyPlayerRegister();
    /// The sender, a slot or its card's button, is tagged with the player's id.
    void onClickedPlayerCard(Node* sender);
    /// Opens the profile of the player at the head of the box, whom the tutorial registers.
    void openTutorialPlayer();
    void onExit() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void fillSlots();
    void applyNonRegistPlayerSlot(View slot, const Player* player);
    void showCounts();
    void checkTutorial();
    void onClickedLink(Node* sender);

    void requestRegist();
    void requestDismiss();
    void processRegist(const JSONNode& answer);
    void processDismiss(const JSONNode& answer);
    void finishedRegisterPlayer(const char* timeline);
    void ccbEndAniCallback();

    PlayerRegister box_;
    int selectedPlayerId_ = Node::kNoTag;
    std::vector<View> slots_;
    TouchBlock block_;

    View pages_, rosterCount_, boxCount_, hint_;
};

}  // namespace pennant
