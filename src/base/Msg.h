#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/Trackable.h"

namespace pennant {

enum MsgId : int {
    kMsgWaitBegins = 10000,
    kMsgWaitEnds = 10001,
};

struct Msg {
    int id = 0;
    const void* payload = nullptr;
};

/// A subscriber of the message bus. Its subscriptions end with it.
class MsgListenerProtocol : public virtual Trackable {
public:
    virtual void process(const Msg&) {}
};

/// The synchronous message bus, for the rendering thread only.
class MsgManager {
public:
    using Handler = void (MsgListenerProtocol::*)(const Msg&);

    static MsgManager* getInstance();

    /// Subscribing the same handler of the same subscriber again changes nothing.
    void subscribe(int id, MsgListenerProtocol* subscriber, Handler handler = &MsgListenerProtocol::process);
    void subscribe(const std::vector<int>& ids, MsgListenerProtocol* subscriber,
                   Handler handler = &MsgListenerProtocol::process);
    void unsubscribe(int id, MsgListenerProtocol* subscriber, Handler handler = &MsgListenerProtocol::process);
    void unsubscribe(const std::vector<int>& ids, MsgListenerProtocol* subscriber,
                     Handler handler = &MsgListenerProtocol::process);
    void unsubscribeAll(MsgListenerProtocol* subscriber);

    /// Calls those who were subscribed when it began, in the order in which they subscribed.
    void publish(const Msg& message);
    /// Publishes the message at the start of the next frame, after those queued before it.
    void publishDelayed(const Msg& message) { delayed_.push_back(message); }
    /// Called once a frame: publishes what was queued until now; what these queue waits for the next frame.
    void processDelayMsgs();

private:
    struct MsgListener {
        Weak<MsgListenerProtocol> subscriber;
        Handler handler;

        bool operator==(const MsgListener& other) const {
            return subscriber.get() == other.subscriber.get() && handler == other.handler;
        }
    };

    std::map<int, std::vector<MsgListener>> listeners_;
    std::deque<Msg> delayed_;
};

/// Opens a wait, which the busy indicator covers until the matching `endWait`.
void beginWait();
void endWait();

}  // namespace pennant
