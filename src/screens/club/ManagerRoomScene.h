#pragma once

#include <optional>

#include "screens/club/news/Feed.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The news room: a column of items, some of which ask for a reply or lead to another screen.
class ManagerRoomScene : public CommonScene {
public:
    /// Lights up the item that the news tutorial waits for, if there is one.
    void replayTutorialSlot();

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    bool barReplacesScreen() const override { return true; }

    void applyManagerRoomList(const JSONNode& answer);
    void revealSlots();
    void finishOpening();
    void onClickedReceive(Node* sender);
    void follow(const FeedLink& link);
    void receiveProcess(const JSONNode& answer, int repliedFeedNo);

    ManagerRoom room_;
    View list_, emptyNotice_, largeLogo_, smallLogo_;
    TouchBlock openingBlock_;
    StagedReveal reveal_;
    View tutorialSlot_;
    std::optional<int> tutorialFeedNo_;
};

}  // namespace pennant
