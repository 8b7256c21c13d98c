#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/Object.h"
#include "stage/Touch.h"

namespace pennant {

class Layer;

/// Hands touches, the wheel and the back key to the layers on stage. Layers may come and go during a dispatch:
/// one that left hears no more, and one that came waits for the next event.
class InputDispatcher {
public:
    // What the host reports, in world points (see `Director::toWorld`).

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void wheel(Vec2 location, Vec2 notches);
    void backKey();

    /// The layers that take touches, in the order in which they are asked.
    std::vector<Layer*> touchLayers() const;

private:
    friend class Layer;

    struct Handler {
        Weak<Layer> layer;
        /// Where the layer was, to find its place once it is gone.
        const Layer* key = nullptr;
        std::vector<int> claimed;
    };
    using Notice = void (Layer::*)(const Touch&);
    /// Mode, then priority, then the latest registered first.
    using Rank = std::tuple<int, int, std::int64_t>;
    using Handlers = std::map<Rank, std::shared_ptr<Handler>>;

    /// Adds the layer, or moves it to the place of its new priority, keeping its claims.
    void addTouchLayer(Layer& layer);
    void removeTouchLayer(Layer& layer);
    void setBackKeyLayer(Layer& layer, bool listens);
    void steal(const Touch& touch, const Layer& thief);
    /// Gives the notice to every layer that claimed the touch, but `spared`, and ends its claim.
    void releaseClaims(const Touch& touch, Notice notice, const Layer* spared = nullptr);
    /// Takes the layer's handler, if any, out of the list.
    std::shared_ptr<Handler> takeHandler(const Layer& layer);
    /// The handlers in the order in which they are asked, once those of dead layers are dropped.
    std::vector<std::shared_ptr<Handler>> snapshot();

    // A list of many rows registers each of them, so both finding and placing a layer cost little.
    Handlers handlers_;
    std::unordered_map<const Layer*, Handlers::iterator> placeOf_;
    std::int64_t registrations_ = 0;
    std::vector<Weak<Layer>> backKeyLayers_;
    std::map<int, Touch> touches_;
};

}  // namespace pennant
