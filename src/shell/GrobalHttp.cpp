/*
 * Sends posts through one host HTTP client and hands each answer back on a later frame. A send
 * files its callback under the request id that the host returns; a poll on each frame of the
 * overlay takes a finished exchange and finds the callback by that id. A post that cannot be
 * started is answered as failed in the next frame, so the callback does not run inside the send.
 */
#include "base/Singleton.h"
#include "platform/Host.h"
#include "platform/HttpRequest.h"
#include "shell/Grobal.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr int kConnectTimeoutMs = 30'000;
constexpr int kReadTimeoutMs = 60'000;

using Answered = Callback<void(const HttpResponse&)>;

/// The posts under way. They are polled from the overlay, which outlasts every scene.
class OpenPosts : public MySingleton<OpenPosts> {
public:
    OpenPosts() : client_(host().http().newClient(kConnectTimeoutMs, kReadTimeoutMs)) {
        director().overlay().everyFrame([](float) { GetInstance()->deliver(); });
    }

    void send(const std::string& url, const HttpFields& headers, const std::string& body, Answered callback) {
        if (const std::optional<int> id = host().http().postBody(client_, url, headers, body)) {
            waiting_[*id] = std::move(callback);
        } else {
            director().overlay().atNextFrame([callback] { callback(HttpResponse{HostHttp::kFailed}); });
        }
    }

private:
    void deliver() {
        if (waiting_.empty()) return;
        // One poll yields at most one exchange, so answers that finish together are delivered over
        // several frames.
        std::optional<HostHttp::Exchange> exchange = host().http().poll(client_);
        if (!exchange) return;
        // The entry leaves the map before its callback runs, so the callback may send another
        // post; an id that is not waiting is dropped.
        if (const auto entry = waiting_.extract(exchange->requestId)) {
            entry.mapped()(HttpResponse{exchange->status, std::move(exchange->body)});
        }
    }

    int client_;
    std::map<int, Answered> waiting_;
};

}  // namespace

void g_Grobal::HttpRequestPost(const std::string& url, const HttpFields& headers, const std::string& body,
                               Answered callback) {
    OpenPosts::GetInstance()->send(url, headers, body, std::move(callback));
}

}  // namespace pennant
