#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Host.h"

namespace pennant {

/// Reads the JSON of finished exchanges on a thread of its own, for a host whose HTTP threads cannot run the game's
/// code, so that the rendering thread receives answers ready to use. Each client's exchanges come out in the order
/// in which they went in.
class AnswerReader {
public:
    AnswerReader();
    ~AnswerReader();
    AnswerReader(const AnswerReader&) = delete;
    AnswerReader& operator=(const AnswerReader&) = delete;

    void add(int client, HostHttp::Exchange exchange);
    /// The client's oldest exchange, once it has been read; nothing until then.
    std::optional<HostHttp::Exchange> take(int client);

private:
    struct Entry {
        int client = 0;
        HostHttp::Exchange exchange;
        bool isRead = false;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable woken_;
    /// In the order of arrival. Only the reader's thread touches an exchange until it is read.
    std::list<std::shared_ptr<Entry>> entries_;
    std::size_t unread_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace pennant
