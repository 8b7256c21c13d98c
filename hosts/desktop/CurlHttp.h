#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Host.h"

namespace pennant {

/// The desktop's HTTP clients: every exchange runs on one background thread.
class CurlHttp : public HostHttp {
public:
    CurlHttp();
    ~CurlHttp() override;

    int newClient(int connectTimeoutMs, int readTimeoutMs) override;
    std::optional<int> get(int client, const std::string& url, const Fields& headers) override;
    std::optional<int> post(int client, const std::string& url, const Fields& headers, const Fields& form,
                            bool secure) override;
    std::optional<int> postBody(int client, const std::string& url, const Fields& headers,
                                const std::string& body) override;
    std::optional<Exchange> poll(int client) override;

    /// Blocks until every exchange has finished.
    void waitForExchanges();

    /// Told of each request as it is handed over: method, URL and form fields; any other body is the field "body".
    std::function<void(const std::string&, const std::string&, const Fields&)> onRequest;

private:
    struct Transfer;
    struct Client {
        int connectTimeoutMs = 0;
        int readTimeoutMs = 0;
        std::map<int, Exchange> finished;
    };

    std::optional<int> start(int client, const std::string& url, const Fields& headers, const std::string* body,
                             bool secure);
    void run(const std::stop_token& stop);
    void finish(Transfer& transfer, int status);

    void* multi_;
    std::mutex mutex_;
    std::condition_variable allFinished_;
    std::map<int, Client> clients_;
    std::vector<std::unique_ptr<Transfer>> queued_;
    int running_ = 0;
    int lastClient_ = 0;
    int lastRequest_ = 0;
    std::jthread worker_;
};

}  // namespace pennant
