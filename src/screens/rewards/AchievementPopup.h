#pragma once

#include <array>

#include "base/Json.h"
#include "screens/rewards/Achievement.h"
#include "shell/Popup.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The club's achievements in five tabs; a tap on a card whose goal is reached claims that level's reward.
class AchievementPopup : public Popup {
public:
    explicit AchievementPopup(const JSONNode& answer);

    /// The sender's tag is the id of an achievement of the current tab.
    void onClickedRewardBtn(Node* sender);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;
    void onClosed() override;
    void startAni();
    /// Turns to the current tab's page, building its cards unless they are up to date.
    void applyAchievement();
    void applyClearAni();
    void onClickedTabBtn(Node* sender);
    void processRewardPopupOn(const JSONNode& answer, const Achievement& claimed);
    void processReward(const JSONNode& answer, const Achievement& claimed);
    void renewalAchievementList(const JSONNode& answer);

    AchievementList list_;
    AchievementCategory tab_ = kLeagueTitles;
    std::array<bool, kAchievementCategories> isBuilt_{};
    bool isClaiming_ = false;
    TouchBlock block_;
    StagedReveal reveal_;
    View tabs_, pages_, playGamesButton_;
    /// The current tab's; none while its page says that it is empty.
    View grid_;
};

}  // namespace pennant
