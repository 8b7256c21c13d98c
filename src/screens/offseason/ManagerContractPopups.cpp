/*
 * Turns a chosen term into a signed manager contract, or a confirmed release into news of who is
 * in charge afterwards. The offer popup only opens the question; the question popup sends the
 * request. After a contract it closes the popups that led there and opens the signature popup,
 * which reports the id and the seasons when it closes. A release instead chains three requests and
 * hands the last answer to the callback it was given.
 */
#include "screens/offseason/ManagerContractPopups.h"

#include "api/GameApi.h"
#include "platform/PlayGames.h"
#include "screens/profile/ManagerProfilePopup.h"
#include "services/Texts.h"
#include "shell/Grobal.h"
#include "shell/TopScene.h"
#include "widget/QorFrameAnimation.h"

namespace pennant {
namespace {

constexpr TextId kAskExtend{150};
constexpr TextId kAskChange{151};
constexpr TextId kOffer{172};
constexpr int kShortestTerm = 3;

}  // namespace

// Keeps its own copy of the manager; when none is set, a default candidate takes his place.
ManagerContractPopup::ManagerContractPopup(bool extend, const MyManager& manager)
    : extend_(extend), manager_(manager.manager ? *manager.manager : ManagerCandidate()) {}

void ManagerContractPopup::setUp() {
    // The payments come in the order of the terms, shortest first, and there must be exactly three
    // of them for this to compile.
    const auto& [shortest, middle, longest] = manager_.payments;
    offer(text(kOffer, manager_.name), kShortestTerm, {shortest, middle, longest});
}

void ManagerContractPopup::onChosen(int seasons) {
    using Type = ManagerAppointConfirmPopup::Type;
    // The extension text takes just the seasons, while the change text takes the name first and
    // then the seasons.
    const std::string question = extend_ ? text(kAskExtend, seasons) : text(kAskChange, manager_.name, seasons);
    ManagerAppointConfirmPopup::create(extend_ ? Type::Extension : Type::Change, question, manager_.managerId, seasons);
}

ManagerAppointConfirmPopup* ManagerAppointConfirmPopup::create(Type type, std::string question, int managerId,
                                                               int seasons) {
    // A release needs neither value and passes with the defaults. A change with id 12 and 0
    // seasons gives null, as does an extension with id -1.
    if (type != Type::Release && (seasons < 1 || managerId < 0)) return nullptr;
    return openPopup<ManagerAppointConfirmPopup>(type, std::move(question), managerId, seasons);
}

ManagerAppointConfirmPopup* ManagerAppointConfirmPopup::askRelease(std::string question, Released onReleased) {
    return openPopup<ManagerAppointConfirmPopup>(Type::Release, std::move(question), -1, 0, std::move(onReleased));
}

ManagerAppointConfirmPopup::ManagerAppointConfirmPopup(Type type, std::string question, int managerId, int seasons,
                                                       Released onReleased)
    : Popup("packaging/ccbi/popup/YesNo.ccbi"),
      type_(type),
      question_(std::move(question)),
      managerId_(managerId),
      seasons_(seasons),
      onReleased_(std::move(onReleased)) {}

void ManagerAppointConfirmPopup::declareBindings(Bindings& bind) {
    bind.member("ccbiPopupContentLabel", label_);
    bind.button("onClickedOkBtn", &ManagerAppointConfirmPopup::onClickedOkBtn);
}

// Pairs a success handler with a refusal handler that closes the popup, so the contract requests
// and each link of the release chain end alike when refused.
ApiCallback ManagerAppointConfirmPopup::answerTo(void (ManagerAppointConfirmPopup::*handler)(const JSONNode&)) {
    return {this, handler, [this](const std::string&, const JSONNode&) {
                closePopup();
                return false;
            }};
}

void ManagerAppointConfirmPopup::onClickedOkBtn() {
    using Self = ManagerAppointConfirmPopup;
    // The popup stays open while the request runs, and the handlers close it. An extension sends
    // no id, but managerId_ is still needed for the signature popup afterwards.
    switch (type_) {
        case Type::Release: GameApi::releaseManager(answerTo(&Self::processDismiss)); break;
        case Type::Change: GameApi::changeManager(managerId_, seasons_, answerTo(&Self::processContract)); break;
        case Type::Extension: GameApi::extendManager(seasons_, answerTo(&Self::processContract)); break;
    }
}

void ManagerAppointConfirmPopup::processContract(const JSONNode& answer) {
    if (type_ == Type::Change)
        GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::AppointManager);
    closePopup();
    closeFirst<ManagerContractPopup>();
    closeFirst<ManagerProfilePopup>();
    topBar().UpdateAllData(answer, true);
    openPopup<ManagerAppointContractPopup>(managerId_, seasons_);
}

// Each request of the release is sent from the answer to the one before, so a refusal stops those
// that follow. The league must have proceeded before the current manager is asked for.
void ManagerAppointConfirmPopup::processDismiss(const JSONNode&) {
    GameApi::proceedLeague(answerTo(&ManagerAppointConfirmPopup::processProceed));
}

void ManagerAppointConfirmPopup::processProceed(const JSONNode&) {
    GameApi::getCurrentManager(answerTo(&ManagerAppointConfirmPopup::processForce));
}

void ManagerAppointConfirmPopup::processForce(const JSONNode& answer) {
    closePopup();
    onReleased_(answer);
}

ManagerAppointContractPopup::ManagerAppointContractPopup(int managerId, int seasons)
    : Popup("server/ccbi/popup/ManagerAppointContractPopup.ccbi"), managerId_(managerId), seasons_(seasons) {}

void ManagerAppointContractPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiContractAnimation", signature_);
    bind.button("onClickedOkBtn", &ManagerAppointContractPopup::closePopup);
    // The signature stays hidden from setUp until the popup's own timeline ends, then plays from
    // its start.
    bind.timeline("ccbEndAniCallback", [this] {
        if (auto* pen = signature_.show().as<QorFrameAnimation>()) pen->restart();
    });
}

void ManagerAppointContractPopup::onClosed() {
    // The receiver reads the id first and the seasons second: manager 12 signed for 5 seasons
    // gives {12, 5}.
    g_Grobal::sharedGrobal()->call(NamedCallback::MangerAppoint, {managerId_, seasons_});
}

}  // namespace pennant
