#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/ContentFault.h"

namespace pennant {

class JSONNode;
class Popup;
struct CheckServer;
struct GetLivePlayerList;
struct LvUpReward;
struct Main;
struct MyManager;
struct MyRetirePlayer;
struct UpdateInfo;

/// What every entry of the table shares: a name, and whether a feature has filled it.
class OpenerEntry {
public:
    explicit OpenerEntry(const char* name);
    /// A copy, such as one bound into a callback, is no entry of the table.
    OpenerEntry(const OpenerEntry& other) : isFilled_(other.isFilled_), name_(other.name_) {}
    OpenerEntry& operator=(const OpenerEntry&) = delete;
    ~OpenerEntry();

    const char* name() const { return name_; }
    bool isFilled() const { return isFilled_; }

protected:
    bool isFilled_ = false;

private:
    const char* name_;
};

/// The names of the entries that exist and that no feature has filled.
std::vector<std::string> unfilledOpeners();

template <class Signature>
class Opener;

/// One entry of the table. Calling it while nobody has filled it is a content fault and gives `Result()`.
template <class Result, class... Args>
class Opener<Result(Args...)> : public OpenerEntry {
public:
    using OpenerEntry::OpenerEntry;

    void operator=(std::function<Result(Args...)> function) {
        function_ = std::move(function);
        isFilled_ = static_cast<bool>(function_);
    }
    Result operator()(Args... args) const {
        if (function_) return function_(std::forward<Args>(args)...);
        contentFault("no feature provides the opener {}", name());
        return Result();
    }

private:
    std::function<Result(Args...)> function_;
};

enum class RefillType { Energy = 0, Ticket = 1 };

/// The one way in which a folder reaches what lies above it, or a feature one that it may not include.
/// Each feature fills its entries in its Feature.cpp. A `Callback<>` argument runs when the popup has closed.
struct Openers {
    // startup
    Opener<void()> logoScene{"logoScene"};
    /// Leaves the account platform and returns to the title.
    Opener<void()> signOut{"signOut"};
    /// Asks a guest whether to link a platform account, naming the reward.
    Opener<void()> offerAccountLink{"offerAccountLink"};
    /// Starts the link without asking.
    Opener<void()> linkAccount{"linkAccount"};
    Opener<void()> multiDevicePopup{"multiDevicePopup"};
    Opener<void(const UpdateInfo&)> updatePopup{"updatePopup"};
    Opener<void(const CheckServer&)> maintenancePopup{"maintenancePopup"};

    // options
    Opener<void()> optionPopup{"optionPopup"};
    /// The callback gets the greeting that the server has stored.
    Opener<void(const std::string& greeting, Callback<void(const std::string&)>)> greetingPopup{"greetingPopup"};
    /// Covers the league screen, showing the tip, until the next scene replaces it.
    Opener<void(const std::string& tip)> leagueLoadingPopup{"leagueLoadingPopup"};
    Opener<void(int topic)> helpPopup{"helpPopup"};
    Opener<void(const Main&)> sideMenu{"sideMenu"};
    /// Opens the quit question, or closes it when it is open.
    Opener<void()> quitPopup{"quitPopup"};

    // match
    /// Opens the pause popup over the match playback, or closes it when it is open.
    Opener<void()> togglePausePopup{"togglePausePopup"};

    // profile
    Opener<void(const MyRetirePlayer&)> retirePlayerPopup{"retirePlayerPopup"};

    // offseason
    /// Takes the renewal-info answer. The first callback gets the renewal's answer once a contract has been signed.
    Opener<void(const JSONNode& renewalInfo, Callback<void(const JSONNode&)> onSigned, Callback<>)> playerContractPopup{
        "playerContractPopup"};
    Opener<void(bool extend, const MyManager&, int managerId, Callback<>)> managerContractPopup{"managerContractPopup"};
    Opener<void()> closeManagerAppointConfirm{"closeManagerAppointConfirm"};

    // rewards; each JSON argument is the answer that the popup shows
    Opener<void(const LvUpReward&)> levelUpPopup{"levelUpPopup"};
    Opener<void(const JSONNode& errorParams, RefillType)> refillPopup{"refillPopup"};
    Opener<void(const JSONNode& gifts)> inboxPopup{"inboxPopup"};
    Opener<void(const JSONNode& achievements)> achievementPopup{"achievementPopup"};
    Opener<void(const JSONNode& missions)> dailyMissionPopup{"dailyMissionPopup"};
    Opener<void(const JSONNode& attendance)> attendancePopup{"attendancePopup"};
    Opener<void(const JSONNode& attendance, Callback<> onRewardShown)> newUserAttendancePopup{"newUserAttendancePopup"};

    // tutorial
    Opener<void(int tutorialId, int step)> tutorialPopup{"tutorialPopup"};
    /// Closes the lowest open overlay of the kind that shows this tutorial.
    Opener<void(int tutorialId)> closeTutorialPopup{"closeTutorialPopup"};

    // live
    Opener<void(const GetLivePlayerList&, const std::string& packImage, Callback<>)> cardPackPopup{"cardPackPopup"};
    Opener<void()> liveSideMenu{"liveSideMenu"};
    /// Turns the running Live shop to its cash category.
    Opener<void()> liveShopCashTab{"liveShopCashTab"};
    Opener<void()> liveTutorialNoticePopup{"liveTutorialNoticePopup"};
    Opener<void(int tutorialType)> liveUnitTutorialPopup{"liveUnitTutorialPopup"};
    /// Sends a waiting coupon and shows its outcome.
    Opener<void()> redeemDeepLink{"redeemDeepLink"};
    /// Shows the Live context's inbox count on the mode-selection screen, if that is running.
    Opener<void()> refreshInboxBadge{"refreshInboxBadge"};
};

/// `openers().helpPopup(kRosterHelp)`.
Openers& openers();

}  // namespace pennant
