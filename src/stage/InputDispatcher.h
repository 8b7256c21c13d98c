#pragma once

#include <map>
#include <memory>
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
        std::vector<int> claimed;
    };
    using Notice = void (Layer::*)(const Touch&);

    /// Adds the layer, or moves it to the place of its new priority, keeping its claims.
    void addTouchLayer(Layer& layer);
    void removeTouchLayer(Layer& layer);
    void setBackKeyLayer(Layer& layer, bool listens);
    void steal(const Touch& touch, const Layer& thief);
    /// Gives the notice to every layer that claimed the touch, but `spared`, and ends its claim.
    void releaseClaims(const Touch& touch, Notice notice, const Layer* spared = nullptr);
    /// Takes the layer's handler, if any, out of the list, and drops those of dead layers.
    std::shared_ptr<Handler> takeHandler(const Layer& layer);

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::vector<Weak<Layer>> backKeyLayers_;
    std::map<int, Touch> touches_;
};

}  // namespace pennant
