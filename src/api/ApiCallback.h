#pragma once

#include <string>
#include <utility>

#include "base/Callback.h"
#include "base/Json.h"

namespace pennant {

/// For an owner with one way of handling answers: it overrides these and passes `this` to a builder.
class ApiCallbackProtocol : public virtual Trackable {
public:
    virtual void process(const JSONNode& /*data*/) {}
    /// Returns true when it has dealt with the code.
    virtual bool processError(const std::string& /*code*/, const JSONNode& /*errorParams*/) { return false; }
    virtual void processHttpError(int /*status*/) {}
};

/// Who gets the answer of a request: `{this, &Screen::onOk}`, `{this, &Screen::onOk, &Screen::onError}`, the same
/// with lambdas, or `{}` for nobody. The handlers lapse with their owner.
struct ApiCallback {
    ApiCallback() = default;
    template <class Owner, class Success>
    ApiCallback(Owner* owner, Success onSuccess) : success(owner, std::move(onSuccess)) {}
    template <class Owner, class Success, class Error>
    ApiCallback(Owner* owner, Success onSuccess, Error onError)
        : success(owner, std::move(onSuccess)), error(owner, std::move(onError)) {}
    ApiCallback(ApiCallbackProtocol* owner)
        : success(owner, &ApiCallbackProtocol::process),
          error(owner, &ApiCallbackProtocol::processError),
          httpError(owner, &ApiCallbackProtocol::processHttpError) {}

    Callback<void(const JSONNode& data)> success;
    /// Returns true when it has dealt with the code; otherwise the standard error popup follows.
    Callback<bool(const std::string& code, const JSONNode& errorParams)> error;
    /// Runs before the network-error popup opens.
    Callback<void(int status)> httpError;
};

}  // namespace pennant
