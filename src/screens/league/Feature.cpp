#include "screens/league/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerLeagueFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
