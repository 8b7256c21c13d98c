#include "screens/match/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerMatchFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
