/*
 * Registers the title and club selection scenes and fills the openers through which other features
 * reach sign-in, sign-out and the startup popups. The openers merely forward, so callers need not
 * know the classes behind them.
 */
#include "screens/startup/Feature.h"

#include "screens/startup/KeshController.h"
#include "screens/startup/LogoScene.h"
#include "screens/startup/SelectTeamScene.h"
#include "screens/startup/ServerStatePopups.h"
#include "screens/startup/TitleScene.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {
namespace {

constexpr TextId kLinkOffer = packagingText(22);

void offerAccountLink() {
    // The reward in the text is read at the moment of the offer. Accepting leads to the same
    // acquireKeshUid call that linkAccount makes without asking.
    keshController().showChangeLoginPopup(
        text(kLinkOffer, QorUtils::MakeComma(GameContext::getInstance()->accountLinkReward)),
        &KeshController::acquireKeshUid);
}

}  // namespace

void registerStartupFeature(SceneTable& scenes, Openers& open) {
    scenes.add<TitleScene>(SceneIndex::Title);
    scenes.add<SelectTeamScene>(SceneIndex::SelectTeam);

    // The logo scene is built and shown directly, without an entry in the scene table.
    open.logoScene = [] { make<LogoScene>()->show(); };
    open.signOut = [] { keshController().logout(); };
    open.offerAccountLink = offerAccountLink;
    open.linkAccount = [] { keshController().acquireKeshUid(); };
    open.multiDevicePopup = [] { openPopup<MultiDeviceErrorPopup>(); };
    open.updatePopup = [](const UpdateInfo& update) { openPopup<UpdateInfoPopup>(update); };
    open.maintenancePopup = [](const CheckServer& maintenance) { openPopup<CheckServerPopup>(maintenance); };
}

}  // namespace pennant
