#pragma once

#include "screens/friends/FriendModels.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// Base of the four friend screens: the counts, the bar's badges and the platform's buttons.
class CommonFriendScene : public CommonScene {
protected:
    void declareBindings(Bindings& bind) override;
    void fill(const JSONNode& answer) override;

    /// Shows `counts_` above the list and on the bar's tabs.
    void applyCounts();

    FriendCounts counts_;

private:
    View friendNum_;
    View friendMax_;
};

/// A friend screen that lists clubs, one slot each.
class FriendSlotsScene : public CommonFriendScene {
protected:
    FriendSlotsScene(const char* gridMember, const char* slotLayout)
        : gridMember_(gridMember), slotLayout_(slotLayout) {}

    void declareBindings(Bindings& bind) override;

    void clearSlots();
    /// Appends the club's slot, which like its buttons is tagged with the club's id.
    View addSlot(const FriendTeamInfo& team);
    /// Places the slots, or says that there are none.
    void showSlots(bool animate);
    void removeSlot(int teamId);

private:
    void applyEmptySwitch();

    const char* gridMember_;
    const char* slotLayout_;
    View grid_;
    View emptySwitch_;
    StagedReveal reveal_;
};

}  // namespace pennant
