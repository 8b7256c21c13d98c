// Compiled by the tests alone, once as it is and once for each wrong route: a route whose pattern has a "{}" too
// many or too few must not build.
#include <cstdint>

#include "api/Route.h"

namespace pennant {

std::string wellFormed(std::int64_t teamId) {
    return route("/teams/{}/info", teamId);
}

#if ROUTE_TOO_FEW_ARGUMENTS
std::string tooFew(std::int64_t year) {
    return route("/live/binder/{}/teams/{}", year);
}
#endif

#if ROUTE_TOO_MANY_ARGUMENTS
std::string tooMany(std::int64_t teamId) {
    return route("/teams/info", teamId);
}
#endif

}  // namespace pennant
