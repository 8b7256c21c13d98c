#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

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

    bool isOk() const { return status == kOk; }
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
