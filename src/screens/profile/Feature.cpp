/*
 * Installs the opener for RetirePlayerPopup, so callers can show it through Openers without
 * including its header.
 */
#include "screens/profile/Feature.h"

#include "screens/profile/RetirePlayerPopup.h"
#include "shell/Openers.h"

namespace pennant {

void registerProfileFeature(SceneTable& /*scenes*/, Openers& open) {
    open.retirePlayerPopup = [](const MyRetirePlayer& retiring) { openPopup<RetirePlayerPopup>(retiring); };
}

}  // namespace pennant
