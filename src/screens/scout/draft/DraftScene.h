#pragma once

#include <array>

#include "screens/scout/DeadlineWatch.h"
#include "screens/scout/ScoutPresenters.h"
#include "screens/scout/draft/DraftController.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

class Popup;

/// Signs players from a small pool, which is replaced in time or for a price.
class DraftScene : public CommonScene {
public:
    /// What a refresh of the pool costs in AP.
    int refreshPrice() const { return draft_.pool().baseAp; }
    void requestDraftApRefresh();
    /// Signs the player of a slot without asking, as the first run does.
    void signSlot(int slotNo);

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void takeAnswer(const JSONNode& answer);
    void showOptions();
    void draftPickTypeSwitch();
    void setRefreshEnabled(bool enabled);
    void setVisibleLastSlotAnim(bool show);
    void onPlayersAppeared();
    void tutorialPopOpen();

    void onClickedRefresh(Node* sender);
    void onClickedDraftPlayer(Node* sender);
    /// Signs the player of the chosen slot.
    void requestDraftRenewal();
    void processDraftPick(const JSONNode& answer);
    void processDraftExtendSlot(const JSONNode& answer);
    void processDraftSlotPlayer(const JSONNode& answer);

    DraftController draft_;
    DraftOptions options_;
    int selectedSlot_ = 0;
    bool premiumRefresh_ = false;
    DeadlineWatch refreshDeadline_;
    TouchBlock block_;
    Weak<Popup> signQuestion_;

    SquadSize squadSize_;
    std::array<View, kDraftOptionCount> optionSwitches_;
    View remainTime_, extendPrice_, paySwitch_, ticketSwitch_, lastSlotHint_;
    View cashButton_, apButton_, premiumTicketButton_, ticketButton_, addSlotButton_;
};

}  // namespace pennant
