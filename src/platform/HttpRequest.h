#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Json.h"

namespace pennant {

struct ApiCallback;

enum class HttpMethod { Post = 0, Get = 1 };

/// Form fields or headers, ordered by name.
using HttpFields = std::map<std::string, std::string>;

/// What came back from one exchange.
struct HttpResponse {
    static constexpr int kOk = 200;

    int status = 0;
    /// Any bytes, NUL included.
    std::string body;
    /// The body as JSON, if the host's HTTP thread has read it already.
    std::optional<JSONNode> json;

    bool isOk() const { return status == kOk; }
    /// The body as JSON, read here if no other thread has; the absent value if it is none.
    JSONNode answer() const { return json ? *json : JSONNode::parse(body).value_or(JSONNode()); }
};

/// One HTTP exchange: what to send and, once it has finished, what came back.
struct HttpRequest {
    HttpRequest(HttpMethod method, std::string url) : method(method), url(std::move(url)) {}

    /// The first value given for a name stays.
    void addPostData(const std::string& name, const std::string& value) { postData.try_emplace(name, value); }
    /// The last value given for a name stays.
    void addHeader(const std::string& name, const std::string& value) { headers[name] = value; }

    HttpMethod method;
    std::string url;
    HttpFields postData;
    HttpFields headers;
    /// Attached by the transport when the exchange has finished; a resend replaces it.
    std::shared_ptr<HttpResponse> response;
    /// Who wants the answer; the transport only carries it.
    std::shared_ptr<ApiCallback> callback;
    bool secure = false;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

}  // namespace pennant
