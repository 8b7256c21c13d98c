#pragma once

#include <map>

#include "screens/scout/draft/Draft.h"
#include "widget/View.h"

namespace pennant {

/// Holds the draft's pool and shows it in the four slots.
class DraftController : public virtual Trackable {
public:
    /// Takes the pool from an answer, and tells the scene manager when the next one is due.
    void setDraftInfo(const JSONNode& answer);
    const DraftSlotList& pool() const { return pool_; }

    /// Shows every slot at once.
    void applyDraftSlot();
    /// Lets the cards appear one after another. Nobody can be signed until `done`, which comes at once for no cards.
    void revealDraftSlots(Callback<> done);
    /// The same for the last slot alone, which has just been opened.
    void applyOpenedSlot(Callback<> done);
    /// Shows a slot as signed, whatever the pool says of it.
    void showSoldOut(int slotNo);

    /// The parent of the slots, whose tags are their numbers.
    View slotsNode;

private:
    View slotSwitch(int slotNo) const;
    View partOf(int slotNo, Tag tag) const;
    /// Shows one slot's player, or that it is sold out or closed.
    void applySlot(int slotNo);
    void reveal(const std::map<int, float>& delays, Callback<> done);
    void finishedAppearSlot(int slotNo, const std::string& grade);
    void completedApperPlayer();

    DraftSlotList pool_;
    int appearing_ = 0;
    Callback<> onAppeared_;
};

}  // namespace pennant
