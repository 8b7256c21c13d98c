/*
 * Sends the coupon of a deep link to the server and reports the outcome in a popup. The controller
 * is added to the running scene before it sends the request, drives the request queue from there
 * each frame, and receives the answer itself. It leaves the scene when a success is confirmed, or
 * at once after a refusal.
 */
#include "screens/live/coupon/DeepLinkController.h"

#include "api/DeepLinkServer.h"
#include "api/GameApi.h"
#include "platform/Activity.h"
#include "platform/Host.h"
#include "screens/live/entry/SelectModeScene.h"
#include "services/GameContext.h"
#include "services/LiveGameContext.h"
#include "services/Texts.h"
#include "shell/LivePopup.h"
#include "shell/LiveSceneManager.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr TextId kAccepted = liveText(999, 34);
constexpr TextId kRefused = liveText(999, 35);

constexpr std::pair<std::string_view, TextId> kErrors[] = {
    {"202", liveText(100, 20)}, {"304", liveText(100, 21)}, {"306", liveText(100, 22)}, {"501", liveText(100, 23)}};

// A code without a text of its own is shown as it came.
std::string getErrorText(const std::string& code) {
    for (const auto& [known, id] : kErrors) {
        if (known == code) return text(id);
    }
    return code;
}

}  // namespace

void DeepLinkController::requestDeepLink() {
    const std::string coupon = DeepLink::getCoupon();
    Scene* scene = director().runningScene();
    // The controller in the scene is itself the mark that a request is under way, so a second call
    // ends here.
    if (coupon.empty() || !scene || scene->firstChildOfType<DeepLinkController>()) return;

    auto* controller = make<DeepLinkController>();
    controller->setTag(LiveSceneManager::kDeepLinkTag);
    scene->addChild(controller);
    // Finished requests are processed from this frame callback, so it has to run while the answer
    // is awaited.
    controller->everyFrame([](float) { DeepLinkServer::GetInstance()->processFinishedRequests(); });
    DeepLinkServer::GetInstance()->request(GameApi::requestDeepLinkGift(
        coupon, vnt::getTalvaneUserId(), host().config().packageId, GameContext::getInstance()->did,
        {controller, &DeepLinkController::processDeepLink, &DeepLinkController::processDeepLinkError}));
}

// The controller stays until the popup is confirmed, because the popup calls back into it.
void DeepLinkController::processDeepLink() {
    LiveOKPopup::create(text(kAccepted), {this, &DeepLinkController::onDeepLinkConfirm});
    DeepLink::resetCoupon();
}

bool DeepLinkController::processDeepLinkError(const std::string& code) {
    // A refused coupon is forgotten too, so it is not sent again.
    DeepLink::resetCoupon();
    LiveOKPopup::create(text(kRefused, getErrorText(code)));
    removeFromParent();
    return true;
}

void DeepLinkController::onDeepLinkConfirm() {
    // No member is used after this, since leaving the scene may destroy the controller.
    removeFromParent();
    auto* modes = Screen::current<SelectModeScene>();
    if (!modes) return;
    // The count is raised here so that the badge can show the new gift at once.
    ++LiveGameContext::GetInstance()->inBoxBadgeCnt;
    liveSceneMgr().requestSelectMode(true);
    modes->applyInboxBadge();
}

}  // namespace pennant
