#pragma once

#include <set>

#include "base/Json.h"
#include "player/RewardComponent.h"
#include "screens/rewards/InBox.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

/// The inbox of both modes: each message unfolds to its text and a button that collects or dismisses it.
class InBoxPopup : public Popup {
public:
    explicit InBoxPopup(const JSONNode& answer);

    void onBackKey() override { onClickedClosePopup(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClosed() override;
    void applyInBox();
    void fillHead(View head, const InBoxMessage& message);
    void fillTitle(View titleSwitch, const InBoxMessage& message);
    void fillExtension(View row, const InBoxMessage& message);
    void checkScrollStatus();
    void showRows();
    void setExtended(int id, bool extended);
    void onClickedCollect(Node* sender);
    void onClickedDismiss(Node* sender);
    void onClickedClosePopup();
    void processReceiveReward(const JSONNode& answer);

    InBox inBox_;
    /// The ids of the unfolded messages.
    std::set<int> extended_;
    std::vector<View> newBadges_;
    /// Whether the list is taller than its view.
    bool isTall_ = false;
    RewardComponent rewards_;
    TouchBlock opening_;
    View list_, scroll_, empty_;
};

}  // namespace pennant
