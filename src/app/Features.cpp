/*
 * Connects the game's features to the shell at launch. After error handling is installed, each
 * registration function in a fixed table receives the same scene table and openers, through which
 * its screens can be reached.
 */
#include "app/Features.h"

#include "screens/club/Feature.h"
#include "screens/developer/Feature.h"
#include "screens/friends/Feature.h"
#include "screens/ladder/Feature.h"
#include "screens/league/Feature.h"
#include "screens/live/Feature.h"
#include "screens/match/Feature.h"
#include "screens/offseason/Feature.h"
#include "screens/options/Feature.h"
#include "screens/profile/Feature.h"
#include "screens/rewards/Feature.h"
#include "screens/roster/Feature.h"
#include "screens/scout/Feature.h"
#include "screens/shop/Feature.h"
#include "screens/startup/Feature.h"
#include "screens/tutorial/Feature.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"
#include "shell/ServerErrors.h"

namespace pennant {
namespace {

// A new feature needs an entry here to be installed. The loop below follows this order, so if two
// features set the same thing, the later entry has the last word.
constexpr void (*kFeatures[])(SceneTable&, Openers&) = {
    registerStartupFeature,   registerOptionsFeature, registerProfileFeature,  registerClubFeature,
    registerOffseasonFeature, registerLeagueFeature,  registerLadderFeature,   registerMatchFeature,
    registerRosterFeature,    registerScoutFeature,   registerFriendsFeature,  registerRewardsFeature,
    registerShopFeature,      registerLiveFeature,    registerTutorialFeature, registerDeveloperFeature,
};

}  // namespace

void installFeatures() {
    // Comes first, so that it is in place before any feature's registration runs.
    installServerErrorHandling();
    for (const auto registerFeature : kFeatures) registerFeature(sceneTable(), openers());
}

}  // namespace pennant
