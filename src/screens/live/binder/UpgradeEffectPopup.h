#pragma once

#include "layouts/live/binder.h"
#include "screens/live/model/LivePlayerSet.h"
#include "shell/LivePopup.h"

namespace pennant {

/// The ceremony of an upgrade: the copies are counted off, and the card takes its next grade.
class UpgradeEffectPopup : public LivePopup {
public:
    /// `set` holds the card as it was before.
    UpgradeEffectPopup(LivePlayerSet set, int copies, int copiesNeeded);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    void downCardCnt();
    void changeGradeBack();

    LivePlayerSet set_;
    int copiesShown_;
    int copiesNeeded_;
    int countdown_;
    bool okAllowed_ = false;
    View cardNode_;
};

/// The children of the layout that shows a big card over its copies.
namespace UpgradeSlot = layouts::binder_popup_slot_1;

/// "2/3", or the copies alone when `needed` is negative.
void showCopies(View upgradeSlot, int copies, int needed);

}  // namespace pennant
