/*
 * Keeps what the director's input knows of a layer in step with its switches and its time on
 * stage. The setters record a value and register the layer only while it runs; `onEnter` registers
 * it from whatever was recorded before.
 */
#include "stage/Layer.h"

#include "stage/Director.h"

namespace pennant {

Layer::Layer() {
    setIgnoresAnchor(true);
    setAnchor({0.5f, 0.5f});
    Node::setSize(director().designSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (enabled) {
        registerTouches();
    } else {
        director().input().removeTouchLayer(*this);
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    registerTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    registerTouches();
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (isRunning()) director().input().setBackKeyLayer(*this, enabled);
}

// Also called for a layer already registered, when its priority or mode changes.
void Layer::registerTouches() {
    if (touchEnabled_ && isRunning()) director().input().addTouchLayer(*this);
}

void Layer::onEnter() {
    // Before the children do, so that they are asked first at equal priority.
    if (touchEnabled_) director().input().addTouchLayer(*this);
    if (backKeyEnabled_) director().input().setBackKeyLayer(*this, true);
    Node::onEnter();
}

// The switches stay set, so a later `onEnter` registers the layer again.
void Layer::onExit() {
    if (touchEnabled_) director().input().removeTouchLayer(*this);
    if (backKeyEnabled_) director().input().setBackKeyLayer(*this, false);
    Node::onExit();
}

void Layer::stealTouch(const Touch& touch) {
    director().input().steal(touch, *this);
}

}  // namespace pennant
