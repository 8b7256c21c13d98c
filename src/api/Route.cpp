/*
 * Builds HTTP requests and hands the game's own ones to the shared ApiServer. The send functions
 * take a path, complete it to a full address with the server URL from the host's configuration,
 * and return the answer of ApiServer's request call. makeRequest takes a finished address and
 * sends nothing itself.
 */
#include "api/Route.h"

#include "api/ApiServer.h"
#include "base/Text.h"
#include "platform/Host.h"

namespace pennant {

namespace {

HttpRequestPtr makeGameRequest(HttpMethod method, const std::string& path, const Form& form,
                               const ApiCallback& callback) {
    return makeRequest(method, host().config().serverUrl + "/kdx/api" + path, form, callback);
}

}  // namespace

// Encoding comes first, then "," and "@" are restored: "4,9/x" becomes "4,9%2Fx". A literal "%2C"
// is encoded to "%252C", which the replacement does not match, so it stays distinct from a comma.
std::string routeArgument(const std::string& text) {
    // A segment of dots alone would climb the path.
    if (text == "." || text == "..") return replaceAll(text, ".", "%2E");
    return replaceAll(replaceAll(percentEncode(text), "%2C", ","), "%40", "@");
}

HttpRequestPtr makeRequest(HttpMethod method, std::string url, const Form& form, const ApiCallback& callback) {
    auto request = std::make_shared<HttpRequest>(method, std::move(url));
    for (const FormField& field : form) {
        request->addPostData(field.name, field.value);
    }
    // The request holds its own copy, so the caller's callback need not outlive this call.
    request->callback = std::make_shared<ApiCallback>(callback);
    return request;
}

bool sendGet(const std::string& path, const ApiCallback& callback) {
    return ApiServer::getInstance()->request(makeGameRequest(HttpMethod::Get, path, {}, callback));
}

bool sendPost(const std::string& path, const ApiCallback& callback) {
    return sendPost(path, {}, callback);
}

bool sendPost(const std::string& path, const Form& form, const ApiCallback& callback) {
    return ApiServer::getInstance()->request(makeGameRequest(HttpMethod::Post, path, form, callback));
}

bool sendSecurePost(const std::string& path, const Form& form, const ApiCallback& callback) {
    const HttpRequestPtr request = makeGameRequest(HttpMethod::Post, path, form, callback);
    // Set before ApiServer gets the request.
    request->secure = true;
    return ApiServer::getInstance()->request(request);
}

}  // namespace pennant
