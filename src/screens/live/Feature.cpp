#include "screens/live/Feature.h"

#include "screens/live/entry/SelectModeScene.h"
#include "screens/live/entry/TutorialPopups.h"
#include "screens/live/main/LiveMainScene.h"
#include "screens/live/popups/OpenBoostPopup.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLiveFeature(SceneTable& scenes, Openers& open) {
    scenes.add<SelectModeScene>(LiveSceneIndex::SelectMode);
    scenes.add<LiveMainScene>(LiveSceneIndex::Main);

    open.cardPackPopup = OpenBoostPopup::create;
    open.refreshInboxBadge = [] {
        if (auto* screen = Screen::current<SelectModeScene>()) screen->applyInboxBadge();
    };
    open.liveTutorialNoticePopup = [] { openPopup<TutorialNoticePopup>(); };
    open.liveUnitTutorialPopup = [](int tip) { openPopup<UnitTutorialPopup>(static_cast<LiveTip>(tip)); };
}

}  // namespace pennant
