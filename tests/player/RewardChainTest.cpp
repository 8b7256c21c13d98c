/*
 * Follows a reward from its bundles to the popups that present them. The chain opens one popup at
 * a time and goes on when that one closes, so the tests let time run, check which popup is open
 * and leave it by the back key. The callback countEnd, shared through the fixture, counts how
 * often a chain or popup reports its end. The text lines of a reward are checked apart from the
 * popups.
 */
#include "base/Json.h"
#include "model/LivePlayer.h"
#include "model/MyFranchiseList.h"
#include "player/RewardComponent.h"
#include "player/RewardPopup.h"
#include "player/ScoutResultPopups.h"
#include "player/SkillResultPopups.h"
#include "services/GameContext.h"
#include "shell/Grobal.h"
#include "shell/Openers.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

class RewardChainTest : public ContentTest {
protected:
    static std::shared_ptr<BuySkillList> skills(int count) {
        auto list = std::make_shared<BuySkillList>();
        // All entries point to the same Skill, so a change to one shows in all. That is enough
        // where just the number counts.
        list->skills.assign(count, std::make_shared<Skill>());
        return list;
    }

    static Reward fullReward() {
        Reward reward;
        reward.ap = 12000;
        reward.exp = 5;
        reward.skillBundle = skills(7);
        reward.playerGetBundle = std::make_shared<RewardPlayerList>();
        for (const int id : {1, 2}) {
            const auto player = reward.playerGetBundle->players.emplace_back(std::make_shared<Player>());
            player->catalogueId = id;
            player->playerType = "P";
        }
        reward.livePlayerGetBundle = std::make_shared<GetLivePlayerList>();
        return reward;
    }

    /// Lets the popup play out, and leaves it by the back key.
    template <class Expected>
    void watchAndClose() {
        runSeconds(3);
        EXPECT_FALSE(NotTouchLayer::isBlocking());
        // A failed ASSERT leaves this helper but not the calling test. It stands before topmost(),
        // which is used without a null check.
        ASSERT_EQ(Popup::openPopups().size(), 1u);
        EXPECT_TRUE(Popup::findOpen<Expected>());
        Popup::topmost()->onBackKey();
    }

    RewardComponent chain;
    int ends = 0;
    Callback<> countEnd{this, [this] { ++ends; }};
};

TEST_F(RewardChainTest, ShowsEachBundleInTurnAndEnds) {
    GameContext::getInstance()->myFranchiseList = std::make_shared<MyFranchiseList>();
    GameContext::getInstance()->myFranchiseList->starCounts[2] = 5;
    Callback<> packClosed;
    openers().cardPackPopup = [&](const GetLivePlayerList&, const std::string&, Callback<> done) { packClosed = done; };

    chain.showReward(fullReward(), countEnd);
    watchAndClose<RewardPopup>();
    watchAndClose<SuccessBuySkillPopup>();
    watchAndClose<SuccessScoutPlayerPopup>();
    watchAndClose<ScoutFranchisePlayerPopup>();
    // Four popups are done but the pack is still open, so the chain must not have reported its end
    // yet.
    EXPECT_TRUE(chain.isBusy());
    packClosed();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(chain.isBusy());

    // An empty reward opens nothing and calls back within this very call, with no time run in
    // between.
    chain.createReward({}, countEnd);
    EXPECT_EQ(ends, 2);
}

TEST_F(RewardChainTest, DetailLinesReplaceTheBundles) {
    const auto textsOf = [](const Reward& reward) {
        std::vector<std::string> texts;
        for (const RewardLine& line : rewardLines(reward)) texts.push_back(line.text);
        return texts;
    };
    Reward reward = fullReward();
    reward.content = "null";
    EXPECT_THAT(textsOf(reward),
                testing::ElementsAre("12,000 AP", "5 EXP", "Skill × 7", "Platinum player × 2", "Live card pack"));

    // Once there are item details, the lines for skills, players and live cards give way to them,
    // while AP and EXP stay. The name has a percent sign to show that it is printed as it is and
    // not read as a format.
    reward.itemDetails.emplace_back(JSONNode::object({{"name", "100%s"}, {"amount", 3}}));
    reward.content = "Thanks";
    EXPECT_THAT(textsOf(reward), testing::ElementsAre("12,000 AP", "5 EXP", "100%s x3", "Thanks"));
}

TEST_F(RewardChainTest, NoSkillsLeaveNoBlockerAndOkCallsOnOnce) {
    // Stored once for two popups: a total of 1 at the end shows that closing both does not call it
    // twice.
    g_Grobal::sharedGrobal()->store(NamedCallback::SkillPopColseNext, {this, [this] { ++ends; }});
    for (const int count : {0, 13}) {
        openPopup<SuccessBuySkillPopup>(*skills(count));
        watchAndClose<SuccessBuySkillPopup>();
    }
    EXPECT_EQ(ends, 1);
}

// Nobody presses a key here. Each popup has to be gone within four seconds and must call back
// once, for a low grade and a high one.
TEST_F(RewardChainTest, TheCombinationClosesItself) {
    for (const int grade : {2, 5}) {
        Skill result;
        result.grade = grade;
        openPopup<CombineSkillPopup>("", "", result)->setCloseCallback(countEnd);
        runSeconds(4);
    }
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Popup::topmost(), nullptr);
}

}  // namespace
}  // namespace pennant
