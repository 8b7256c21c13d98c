/*
 * Hooks the tutorial popup's open and close functions into the shared openers; it adds no scenes.
 */
#include "screens/tutorial/Feature.h"

#include "screens/tutorial/TutorialPopup.h"
#include "shell/Openers.h"

namespace pennant {

void registerTutorialFeature(SceneTable& /*scenes*/, Openers& open) {
    open.tutorialPopup = TutorialPopup::createPopup;
    open.closeTutorialPopup = TutorialPopup::closeTutorial;
}

}  // namespace pennant
