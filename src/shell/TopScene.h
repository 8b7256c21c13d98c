#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Json.h"
#include "model/MyTeam.h"
#include "shell/LadderMemory.h"
#include "shell/LayoutOwner.h"
#include "shell/LevelUpChain.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The values that the top bar shows.
enum class TopSceneType { Level = 0, Exp = 1, Ap = 3, Cash = 4, Energy = 6, MaxEnergy = 7, Ticket = 8, MaxTicket = 9 };

/// The status strip over every general-manager screen. One node lives across all of them.
class TopScene : public LayoutOwner {
public:
    /// How long a value takes to count to a new one.
    static constexpr float kCountSeconds = 0.5f;

    /// Starts with the club of `answer`, or else with the one that is signed in.
    explicit TopScene(const JSONNode& answer);

    /// The player's club as shown; all zeros until an answer has brought one.
    const MyTeam& team() const { return *team_; }

    /// Takes the overall and the club from an answer, counting to the new values or jumping. False without a club.
    bool UpdateAllData(const JSONNode& answer, bool animate);
    void UpdateAllData(std::shared_ptr<MyTeam> team, bool animate);
    /// Counts one value to `value`, or by it with `add`. The level and the maxima change at once.
    void SetTopSceneData(int value, TopSceneType type, bool add = false, float duration = kCountSeconds);
    /// Shows every value.
    void UpdateData();
    /// Shows and returns the answer's "overall" or "teamOverall"; without either, the one known.
    int getTeamOverall(const JSONNode& answer);

    /// Unread news, from an answer's "feedCnt".
    void setFeedCnt(const JSONNode& answer);
    int feedCount() const { return feedCount_; }
    /// Fetches the side menu's badge, and opens the menu with it when asked to.
    void requestBadge(bool showSideMenu);
    void setVisibleBadge(int count);

    /// Whether the buttons that lead to the shop can be pressed.
    void SetShopButtonMode(bool on);
    void SetTopTouchEnable(bool on);
    void callHomeBtn();
    void callCashBtn();
    void callApBtn();
    /// Goes to the match's loading screen despite injuries, from the league's and the post-season's main screens.
    void requestGameLoading();
    /// Shows the bar and plays one of its timelines: "Default Timeline" puts it at rest, "bar_down" slides it in.
    void aniStart(const std::string& timeline, float speed = 1);
    /// Plays the highlight of one value, and with `sound` its effect.
    void aniStart(TopSceneType type, bool sound, float speed = 1);

    /// Whether the draft has new players to present.
    void setDraftRefreshAnim(bool on);
    /// Turns that on once the draft's refresh time has come.
    void setDraftAnimValue();

    /// Whether the value is counting to a new one.
    bool isCounting(TopSceneType type);
    /// Counts to the club of `answer` from an empty experience bar, as a new level begins.
    void countAfterNewLevel(const JSONNode& answer);

    // The steps of the level-up chain (shell/LevelUpChain.h).
    bool callCheckLevelUp(const JSONNode& answer) { return levelUps_.countReward(answer); }
    bool checkLevelUp() { return levelUps_.check(); }
    /// Asks for the level-up that is due, and once none is left, runs `afterLast`.
    bool checkLevelUp(Callback<> afterLast) {
        levelUps_.goOnWith(std::move(afterLast));
        return levelUps_.check();
    }
    void startLevelUpAni(const JSONNode& levelUp) { levelUps_.celebrate(levelUp); }
    void repeatCheckLevelUp() { levelUps_.next(); }

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    LadderMemory ladder;

private:
    /// A value on its way to a new one.
    struct Counter {
        TopSceneType type;
        float elapsed = 0;
        float duration = 0;
        int start = 0;
        int target = 0;
        bool active = false;
    };

    /// The nodes of the energy or the ticket gauge.
    struct GaugeNodes {
        View node, value, max, progress, button;
        /// The value and the maximum that its labels show.
        std::optional<std::pair<int, int>> shown;
    };

    void declareBindings(Bindings& bind) override;
    void build();
    void adopt(std::shared_ptr<MyTeam> team);
    Counter* counterOf(TopSceneType type);
    void advance(Counter& counter, float dt);
    void showValue(TopSceneType type);
    void showExp(float fillSeconds);
    void applyProgress(TopSceneType type);
    void applyExtendContent();
    static void showToolTip(View toolTip);
    std::array<View, 7> buttons() const;
    void showGaugeToolTip(TopSceneType type);
    bool saveRosterFirst(void (TopScene::*pressAgain)());

    std::shared_ptr<MyTeam> team_ = std::make_shared<MyTeam>();
    std::array<Counter, 5> counters_{{{TopSceneType::Exp},
                                      {TopSceneType::Ap},
                                      {TopSceneType::Cash},
                                      {TopSceneType::Energy},
                                      {TopSceneType::Ticket}}};
    int overall_ = 0;
    int feedCount_ = 0;
    bool built_ = false;
    bool draftRefreshAnim_ = false;
    TopSceneType toolTipOwner_ = TopSceneType::Level;
    LevelUpChain levelUps_{*this};

    View logo_, teamName_, level_, expBar_, expToolTip_, gaugeToolTip_, overallNode_;
    View apNode_, apLabel_, cashNode_, cashLabel_, badge_;
    View apButton_, cashButton_, sideMenuButton_, homeButton_, expButton_;
    GaugeNodes energy_, tickets_;
};

/// The one top bar.
TopScene& topBar();

}  // namespace pennant
