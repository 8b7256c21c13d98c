/*
 * Answers a submitted coupon with a bare code; the first good use is tallied and announced as
 * "coupon.redeemed", for which the inbox routes send a gift.
 */
#include "practice/world/Reward.h"

namespace practice {
namespace {

constexpr const char* kAccepted = "100";
constexpr const char* kUnknown = "202";
constexpr const char* kAlreadyUsed = "304";
constexpr const char* kExpired = "306";

/// "PLAYBALL" is good once, and "LASTSEASON" has expired.
const char* redeem(World& world, const std::string& coupon) {
    if (coupon == "LASTSEASON") return kExpired;
    if (coupon != "PLAYBALL") return kUnknown;
    // The tally is the only record of use here, so it must stay at zero until a coupon succeeds.
    if (world.tallyOf("coupon.redeemed") > 0) return kAlreadyUsed;
    world.tally("coupon.redeemed");
    world.complete("coupon.redeemed");
    return kAccepted;
}

}  // namespace

void addCouponRoutes(Routes& routes) {
    routes.raw("POST", "/ci/coupon_page/version2/submit", [](World& world, const Request& request) {
        return Response{.body = object({{"code", redeem(world, request.text("coupon"))}}).write()};
    });
}

}  // namespace practice
