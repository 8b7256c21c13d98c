/*
 * Reads answer bodies into JSON on one worker thread, so callers don't wait for that work. Answers
 * queue up through add, and take returns those of one client in order of arrival. The mutex guards
 * the queue, the unread count and the stop flag.
 */
#include "platform/AnswerReader.h"

#include <algorithm>

namespace pennant {

AnswerReader::AnswerReader() : thread_([this] { work(); }) {}

AnswerReader::~AnswerReader() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, so the worker can't miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    woken_.notify_all();
    thread_.join();
}

void AnswerReader::add(int client, HostHttp::Exchange exchange) {
    {
        const std::scoped_lock lock(mutex_);
        entries_.push_back(std::make_shared<Entry>(Entry{client, std::move(exchange)}));
        ++unread_;
    }
    woken_.notify_one();
}

std::optional<HostHttp::Exchange> AnswerReader::take(int client) {
    const std::scoped_lock lock(mutex_);
    const auto oldest = std::ranges::find_if(entries_, [client](const auto& entry) { return entry->client == client; });
    // An unread oldest answer holds back the client's later ones, which keeps their order.
    if (oldest == entries_.end() || !(*oldest)->isRead) return std::nullopt;
    HostHttp::Exchange exchange = std::move((*oldest)->exchange);
    entries_.erase(oldest);
    return exchange;
}

void AnswerReader::work() {
    for (;;) {
        std::shared_ptr<Entry> entry;
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return stopping_ || unread_ > 0; });
            if (stopping_) return;
            // The count matches the unread entries, so this search always finds one.
            entry = *std::ranges::find_if(entries_, [](const auto& queued) { return !queued->isRead; });
        }
        // Runs without the lock, so add and take aren't blocked; take leaves unread entries alone.
        std::optional<JSONNode> json = HostHttp::readAnswer(entry->exchange.status, entry->exchange.body);
        const std::scoped_lock lock(mutex_);
        entry->exchange.json = std::move(json);
        entry->isRead = true;
        --unread_;
    }
}

}  // namespace pennant
