#include "screens/shop/Feature.h"

#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerShopFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

}  // namespace pennant
