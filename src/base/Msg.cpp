/*
 * Keeps weakly held subscribers and their handlers under each message id. Publishing calls them
 * directly, before it returns. Queued messages take the same path in `processDelayMsgs`; they
 * carry only the payload pointer, so the payload must live until then.
 */
#include "base/Msg.h"

#include <algorithm>
#include <utility>

#include "base/Singleton.h"

namespace pennant {

MsgManager* MsgManager::getInstance() {
    return MySingleton<MsgManager>::GetInstance();
}

void MsgManager::subscribe(int id, MsgListenerProtocol* subscriber, Handler handler) {
    auto& listeners = listeners_[id];
    // Publishing skips dead entries but leaves them in the list, so they are cleared here.
    std::erase_if(listeners, [](const MsgListener& listener) { return !listener.subscriber; });
    const MsgListener listener{subscriber, handler};
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void MsgManager::subscribe(const std::vector<int>& ids, MsgListenerProtocol* subscriber, Handler handler) {
    for (const int id : ids) subscribe(id, subscriber, handler);
}

void MsgManager::unsubscribe(int id, MsgListenerProtocol* subscriber, Handler handler) {
    std::erase(listeners_[id], MsgListener{subscriber, handler});
}

void MsgManager::unsubscribe(const std::vector<int>& ids, MsgListenerProtocol* subscriber, Handler handler) {
    for (const int id : ids) unsubscribe(id, subscriber, handler);
}

void MsgManager::unsubscribeAll(MsgListenerProtocol* subscriber) {
    for (auto& [id, listeners] : listeners_) {
        std::erase_if(listeners, [=](const MsgListener& listener) { return listener.subscriber.get() == subscriber; });
    }
}

void MsgManager::publish(const Msg& message) {
    // A handler may change this list, so the loop walks a copy: one unsubscribed meanwhile is
    // still called, one destroyed meanwhile is skipped.
    const std::vector<MsgListener> receivers = listeners_[message.id];
    for (const auto& [subscriber, handler] : receivers) {
        if (subscriber && handler) (subscriber.get()->*handler)(message);
    }
}

void MsgManager::processDelayMsgs() {
    // Most frames queue nothing; an empty queue is not swapped for a new one, which would allocate each frame.
    if (delayed_.empty()) return;
    // The queue is emptied before any handler runs: if A's handler queues B, B waits for the next
    // call.
    for (const Msg& message : std::exchange(delayed_, {})) publish(message);
}

void beginWait() {
    MsgManager::getInstance()->publish({kMsgWaitBegins});
}

void endWait() {
    MsgManager::getInstance()->publish({kMsgWaitEnds});
}

}  // namespace pennant
