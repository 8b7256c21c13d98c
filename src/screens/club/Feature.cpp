#include "screens/club/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerClubFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
