/*
 * Passes input to layers in rank order and remembers which of them claimed each touch.
 * `touchBegan` collects the claims, `touchMoved` follows them, and ending, cancelling or stealing
 * a touch gives them up through `releaseClaims`. `handlers_` holds the order and `placeOf_` finds
 * a layer's place in it, so the two have to change together. Handlers are shared with the copies
 * being walked, so a layer removed during a dispatch is skipped there too.
 */
#include "stage/InputDispatcher.h"

#include <algorithm>
#include <utility>

#include "stage/Layer.h"

namespace pennant {

// Every dispatch walks a copy of its list, because the layers it calls may change the list.

void InputDispatcher::touchBegan(int id, Vec2 location) {
    // If the id is still down, its old touch is cancelled first, so that no claim is left over or
    // made twice.
    touchCancelled(id);
    const Touch touch = touches_[id] = {id, location, location, location};
    for (const auto& handler : snapshot()) {
        const Ref<Layer> layer = handler->layer.get();
        if (!layer) continue;
        const bool observes = layer->touchMode() == TouchMode::Observing;
        // An observer is told of the touch as well and claims it whatever it answers, but it never
        // ends the walk.
        if (!layer->onTouchBegan(touch) && !observes) continue;
        handler->claimed.push_back(id);
        if (!observes && layer->swallowsTouches()) return;
    }
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    found->second.previous = std::exchange(found->second.location, location);
    // Copied, because a layer called below may end the touch and remove its entry.
    const Touch touch = found->second;
    for (const auto& handler : snapshot()) {
        const Ref<Layer> layer = handler->layer.get();
        // The claim is looked up when the layer's turn comes, so one stolen earlier in this walk
        // gets no move.
        if (layer && std::ranges::count(handler->claimed, id) > 0) layer->onTouchMoved(touch);
    }
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    found->second.previous = std::exchange(found->second.location, location);
    // The touch leaves the map before any layer hears of it, so a report of the same id from
    // within a notice finds nothing.
    releaseClaims(touches_.extract(found).mapped(), &Layer::onTouchEnded);
}

void InputDispatcher::touchCancelled(int id) {
    if (const auto entry = touches_.extract(id)) releaseClaims(entry.mapped(), &Layer::onTouchCancelled);
}

void InputDispatcher::steal(const Touch& touch, const Layer& thief) {
    // The touch itself stays in `touches_`, so a thief that has claimed it goes on getting its
    // moves.
    releaseClaims(touch, &Layer::onTouchCancelled, &thief);
}

void InputDispatcher::releaseClaims(const Touch& touch, Notice notice, const Layer* spared) {
    for (const auto& handler : snapshot()) {
        const Ref<Layer> layer = handler->layer.get();
        // The claim is erased before the notice goes out, so a release set off by the notice
        // cannot tell the layer twice.
        if (layer && layer.get() != spared && std::erase(handler->claimed, touch.id) > 0) (layer.get()->*notice)(touch);
    }
}

void InputDispatcher::wheel(Vec2 location, Vec2 notches) {
    for (const auto& handler : snapshot()) {
        const Ref<Layer> layer = handler->layer.get();
        if (layer && layer->onWheel({location, notches})) return;
    }
}

void InputDispatcher::backKey() {
    for (const auto& listener : std::vector(backKeyLayers_)) {
        const Ref<Layer> layer = listener.get();
        if (layer && layer->isRunning()) layer->onBackKey();
    }
}

std::vector<Layer*> InputDispatcher::touchLayers() const {
    std::vector<Layer*> layers;
    for (const auto& [rank, handler] : handlers_) {
        if (Layer* layer = handler->layer.get()) layers.push_back(layer);
    }
    return layers;
}

std::vector<std::shared_ptr<InputDispatcher::Handler>> InputDispatcher::snapshot() {
    std::vector<std::shared_ptr<Handler>> handlers;
    handlers.reserve(handlers_.size());
    for (auto entry = handlers_.begin(); entry != handlers_.end();) {
        if (entry->second->layer.get()) {
            handlers.push_back((entry++)->second);
            continue;
        }
        const auto place = placeOf_.find(entry->second->key);
        // The address may by now belong to a newer layer, whose place must stay.
        if (place != placeOf_.end() && place->second == entry) placeOf_.erase(place);
        entry = handlers_.erase(entry);
    }
    return handlers;
}

std::shared_ptr<InputDispatcher::Handler> InputDispatcher::takeHandler(const Layer& layer) {
    const auto place = placeOf_.find(&layer);
    if (place == placeOf_.end()) return nullptr;
    std::shared_ptr<Handler> taken = std::move(place->second->second);
    handlers_.erase(place->second);
    placeOf_.erase(place);
    // A dead layer's place may have gone to a new layer at the same address.
    return taken->layer.get() == &layer ? taken : nullptr;
}

void InputDispatcher::addTouchLayer(Layer& layer) {
    auto handler = takeHandler(layer);
    // A layer already listed keeps its handler, and with it the touches it has claimed.
    if (!handler) handler = std::make_shared<Handler>(Handler{&layer, &layer, {}});
    // The count is negated, so later layers sort first among equals: the first registered gets -1,
    // the next -2. It also keeps every rank unique.
    const Rank rank{static_cast<int>(layer.touchMode()), layer.touchPriority(), -++registrations_};
    placeOf_[&layer] = handlers_.emplace(rank, std::move(handler)).first;
}

void InputDispatcher::removeTouchLayer(Layer& layer) {
    const auto handler = takeHandler(layer);
    if (!handler) return;
    // Emptied because walks under way may still hold this handler.
    handler->layer = {};
    layer.onTouchesLost();
}

void InputDispatcher::setBackKeyLayer(Layer& layer, bool listens) {
    // Drops dead listeners and the layer's own earlier entry, so that it is listed once at most.
    std::erase_if(backKeyLayers_, [&](const auto& listener) { return !listener.get() || listener.get() == &layer; });
    if (listens) backKeyLayers_.emplace_back(&layer);
}

}  // namespace pennant
