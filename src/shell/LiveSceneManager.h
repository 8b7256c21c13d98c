#pragma once

#include "base/Singleton.h"
#include "base/Trackable.h"
#include "model/LiveSceneIndex.h"

namespace pennant {

/// Moves from screen to screen in Live mode and on the way to mode selection.
class LiveSceneManager : public MySingleton<LiveSceneManager>, public virtual Trackable {
public:
    /// The tag of the coupon's controller in the running scene.
    static constexpr int kDeepLinkTag = 100;

    LiveSceneIndex getCurrentSceneIndex() const { return current_; }

    /// Sends the screen's request, if it has one, and switches when the answer has come.
    void moveSceneByRequestServer(LiveSceneIndex index);
    /// Switches at once.
    void moveScene(LiveSceneIndex index);
    void moveMainScene() { moveSceneByRequestServer(LiveSceneIndex::Main); }
    /// Turns the shop, if that is running, to its cash category.
    void moveCash();
    /// The back key outside general-manager mode.
    void keyBackClicked();

private:
    LiveSceneIndex current_ = LiveSceneIndex::SelectMode;
};

}  // namespace pennant
