/*
 * Gives the shell tests a running lobby and lets them play both the player and the server. The
 * shell sends a request to the fake, the test answers the newest one through succeed or refuse,
 * and frames run before the helper returns, so the resulting screen or popup can be checked at
 * once. Answering or reading a path requires that a request has been sent.
 */
#pragma once

#include "base/Json.h"
#include "platform/QorUserDefault.h"
#include "services/GameContext.h"
#include "shell/CommonScene.h"
#include "shell/Indicator.h"
#include "shell/Openers.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"
#include "shell/SceneTable.h"
#include "shell/ServerErrors.h"
#include "shell/TopScene.h"
#include "stage/Menu.h"
#include "tests/support/ContentTest.h"

namespace pennant {

/// General-manager mode in the lobby, with a bare screen at every index and a server that the test answers for.
class ShellTest : public ContentTest {
protected:
    // Loads no layout and keeps the answer it was set up with, so tests can see what a move
    // delivered. Its leaveTo is made public for them.
    struct BareScreen : CommonScene {
        using CommonScene::leaveTo;
        void loadLayout() override {}
        void setUp(const JSONNode& kept) override { answer = kept; }

        JSONNode answer;
    };

    static constexpr std::int64_t kNow = 1'000'000'000;

    ShellTest() {
        installServerErrorHandling();
        // Screens must be registered before the first move below, and NoScreen itself gets none.
        for (int index = 0; index < static_cast<int>(SceneIndex::NoScreen); ++index) {
            sceneTable().add<BareScreen>(static_cast<SceneIndex>(index));
        }
        QorUserDefault::setBoolForKey("INIT_TUTORIAL", true);
        GameContext::getInstance()->modeType = ModeType::Manager;
        GameContext::getInstance()->time = kNow;
        // Set ahead of the move, so the lobby gets its club without a request and tests start with
        // an empty request list.
        sceneMgr().keptAnswer = withClub("{}");
        sceneMgr().moveScene(SceneIndex::Main);
        runFrames();
    }

    static JSONNode json(std::string_view text) { return JSONNode::parse(text).value(); }
    /// An answer with the usual club, changed by these members.
    static JSONNode withClub(std::string_view changes) {
        // The changes override single members: {"ap":7} yields 7 ap while lv stays 3.
        JSONNode club = json(R"({"teamId":1,"lv":3,"exp":10,"maxExp":100,"ap":500,"energy":10,"maxEnergy":10,
                                 "energyRefillPeriod":300,"ticket":5,"maxTicketCnt":5})");
        return JSONNode::object({{"team", club.merge(json(changes))}});
    }

    void respond(int status, std::string body) {
        fake.answerLast(status, std::move(body));
        runFrames();
    }
    void succeed(const JSONNode& data = JSONNode::object()) {
        respond(200, JSONNode::object({{"resultCode", "SUCCESS"}, {"data", data}}).write());
    }
    // A refusal also arrives with status 200 and differs from success by its resultCode. A failure
    // of the connection is played with respond(500, "") instead.
    void refuse(const char* code, const JSONNode& params = JSONNode::object()) {
        respond(200, JSONNode::object({{"resultCode", code}, {"errorParams", params}}).write());
    }
    // Drops everything up to and including "/api", so ".../api/shop" gives "/shop"; a query stays
    // on.
    std::string lastPath() const { return fake.requests.back().url.substr(fake.requests.back().url.find("/api") + 4); }

    static BareScreen& screen() { return *Screen::current<BareScreen>(); }
    static void pressBack() {
        director().input().backKey();
        runFrames();
    }
    /// Taps the shown button that has this callback in the topmost popup, or else in the top bar.
    static void tapButton(std::string_view callback) {
        // Frames run before the search, so animations advance by 0.3 s with every tap.
        runSeconds(0.3f);
        Node* button = findButton(Popup::topmost() ? *Popup::topmost() : static_cast<Node&>(topBar()), callback);
        // This ends only the helper; the calling test goes on after a missing button.
        ASSERT_TRUE(button) << callback;
        tap(button);
    }

private:
    // Searches depth first, the node before its children. A hidden item with the right callback is
    // passed over and the search goes on; null means that none is shown.
    static Node* findButton(Node& node, std::string_view callback) {
        const auto* item = dynamic_cast<MenuItem*>(&node);
        if (item && item->callbackName() == callback && item->isShown()) return &node;
        for (Node* child : node.children()) {
            if (Node* found = findButton(*child, callback)) return found;
        }
        return nullptr;
    }
};

}  // namespace pennant
