#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Singleton.h"

namespace pennant {

/// The popups that the account queue and the coupon sender open; the shell supplies them at launch.
struct PlatformPopups : MySingleton<PlatformPopups> {
    /// The network-error popup with the packaged "no connection" text.
    std::function<void(int failureCount, Callback<void()> retry)> networkError;
    /// The mode's one-button box naming `message`. It retries, or from the third failure on closes the app.
    std::function<void(int failureCount, const std::string& message, Callback<void()> retry)> accountError;
    /// A Live one-button popup with `text`; the coupon's controller leaves the running scene.
    std::function<void(const std::string& text)> couponError;
};

}  // namespace pennant
