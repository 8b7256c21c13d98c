#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Json.h"
#include "base/Singleton.h"
#include "model/SceneIndex.h"

namespace pennant {

struct HttpRequest;
struct MyFranchiseList;
struct MyTeam;

enum class AuthType { Platform = 0, Guest = 1 };
/// `None` is the mode-selection screen and everything before it.
enum class ModeType { None = 0, Live = 1, Manager = 2 };

/// The state of the running game that no screen owns.
struct GameContext {
    static GameContext* getInstance() { return MySingleton<GameContext>::GetInstance(); }

    /// After a log-out: nothing of the account stays, but the device's guest id, what the start-up answer told and
    /// the clock.
    void forgetAccount() {
        GameContext fresh;
        fresh.guestUdid = std::move(guestUdid);
        fresh.accountLinkReward = accountLinkReward;
        fresh.time = time;
        *this = std::move(fresh);
    }

    // Who is signed in. The "kesh" ids are the account platform's, "did" is the device id that it reports.
    AuthType authType = AuthType::Platform;
    std::string keshUid;
    std::string keshId;
    std::string guestUdid;
    std::string did;
    std::string sessionKey;
    std::string email;
    std::string country;
    /// The platform's login provider; "facebook" enables the social features.
    std::string authBy;
    /// The social login as the options show it, and the user id of social requests.
    std::string fbId;
    std::string fbUId;
    /// From the start-up answer: the cash that linking a guest's club to a platform account brings.
    int accountLinkReward = 0;

    /// The publisher's notice page is still to be shown.
    bool talvaneOpen = false;
    std::string vntPolicyUrl;
    bool eventVisible = false;
    bool friendVisible = false;
    /// The match-loading screen offers the developer buttons.
    bool debugEnabled = false;
    /// What an energy or a ticket extension adds to the maximum while it runs.
    int energyExtensionBonus = 0;
    int ticketExtensionBonus = 0;

    /// The user's club; null before sign-in.
    std::shared_ptr<MyTeam> team;
    /// What a sign-in that found no club answered: the clubs to choose from, which the choice of a club shows.
    JSONNode clubChoice;
    int limitRegistFranchiseCnt = 0;
    /// The most stars that one franchise player can have.
    int limitFranchiseStackCnt = 0;
    std::shared_ptr<MyFranchiseList> myFranchiseList;
    /// Of the club being viewed.
    std::shared_ptr<MyFranchiseList> otherFranchiseList;
    /// How long a trade stays registered, from the last trade answer; an error text names it.
    int tradePeriodHours = 0;
    /// When the draft next brings new players, on the game clock; the top bar's draft animation waits for it.
    std::int64_t nextDraftRefreshTime = 0;

    ModeType modeType = ModeType::None;
    /// The general-manager screen whose layout was loaded last, and the one before it.
    SceneIndex sceneIndex = SceneIndex::Main;
    SceneIndex beforeSceneIndex = SceneIndex::Main;

    /// The game clock: milliseconds on the server's scale. Only the per-frame controller writes it.
    std::int64_t time = 0;
    /// What a retry sends again.
    std::shared_ptr<HttpRequest> lastRequest;
};

}  // namespace pennant
