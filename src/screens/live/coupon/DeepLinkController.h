#pragma once

#include <string>

#include "stage/Node.h"

namespace pennant {

/// Redeems the coupon that the game was opened with. It is a child of the running scene until it has reported.
class DeepLinkController : public Node {
public:
    /// Does nothing without a coupon, or while one is being redeemed.
    static void requestDeepLink();

private:
    void processDeepLink();
    bool processDeepLinkError(const std::string& code);
    void onDeepLinkConfirm();
};

}  // namespace pennant
