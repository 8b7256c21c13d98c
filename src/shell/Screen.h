#pragma once

#include "base/Json.h"
#include "shell/LayoutOwner.h"

namespace pennant {

class Scene;

/// What fills a scene, in either mode. It carries the per-frame controller and runs the same opening for all:
/// `declareBindings`, the layout, `setUp`, `onOpened`.
class Screen : public LayoutOwner {
public:
    /// The running scene's screen, or null when it is not a `T`.
    template <class T = Screen>
    static T* current() {
        return dynamic_cast<T*>(running());
    }

    /// A new scene of this screen and a busy indicator. `answer` is kept for `setUp`.
    Scene* makeScene(JSONNode answer = {});
    /// Replaces the running scene with this screen, outside both scene managers.
    void show(JSONNode answer = {});

    void onEnterTransitionDidFinish() final;

protected:
    Screen();

    /// Calls `loadRoot` or `setRoot`; a screen that is built in code leaves it.
    virtual void loadLayout() {}
    /// Fills the screen. It is on stage by now and not yet drawn, so it may send requests and open popups.
    virtual void setUp(const JSONNode& /*answer*/) {}
    /// Starts the opening; by default the timeline "in", if the layout has one.
    virtual void onOpened() { playOpening(); }
    /// For the bases of each mode: calls `setUp`, with whatever all their screens need around it.
    virtual void fill(const JSONNode& answer) { setUp(answer); }

private:
    static Screen* running();

    JSONNode answer_;
};

}  // namespace pennant
