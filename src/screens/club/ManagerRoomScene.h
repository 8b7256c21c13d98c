#pragma once

#include <optional>

#include "screens/club/news/Feed.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The news room: a column of items, some of which ask for a reply or lead to another screen.
class ManagerRoomScene : public CommonScene {
public:
    /// The name of the item that the news tutorial waits for.
    static constexpr const char* kTutorialSlotName = "tutorialSlot";

    /// Lights that item up and closes the ways out until it has its reply. Without one the tutorial goes on at once.
    void awaitTutorialReply();
    void onExit() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applyManagerRoomList(const JSONNode& answer);
    void revealSlots();
    void finishOpening();
    void setLocked(bool locked);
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
