#pragma once

#include <optional>

#include "model/SceneIndex.h"
#include "shell/BottomScene.h"
#include "shell/HandOver.h"
#include "shell/Screen.h"

namespace pennant {

/// How the player came to a screen.
struct Arrival {
    SceneIndex scene = SceneIndex::NoScreen;
    /// The fetch that led here; None for a move without one.
    SceneIndex fetch = SceneIndex::None;
    HandOver handOver;
};

/// Base of every general-manager screen: its layout by scene index, the bottom bar and the ways to leave.
/// See docs/adding-a-screen.md.
class CommonScene : public Screen {
public:
    /// Called by whoever builds the screen, before it is shown.
    void arrive(Arrival arrival) { arrival_ = std::move(arrival); }
    const Arrival& arrival() const { return arrival_; }
    /// The int that the previous screen handed over, if it did.
    std::optional<int> handedInt() const;

    /// Does nothing on a screen whose layout has no bar. A handed-over context code is already its flag.
    BottomScene& bottomBar() { return bottomBar_; }

    /// The back button and the back key: goes back, handing the context code on.
    virtual void onClickedBack();
    /// A button of the bottom bar: moves to its screen, handing the context code on.
    virtual void onClickedBottomBtn(int tag);

protected:
    CommonScene();

    /// Fetches and moves to a screen, handing on `code` plus the context code. Nothing while a move is pending.
    void leaveTo(SceneIndex scene, int code = 0);
    /// Puts the help button into the lower right corner.
    void addHelpButton(int topic);

    void loadLayout() override;
    void fill(const JSONNode& answer) override;

private:
    Arrival arrival_;
    BottomScene bottomBar_{*this};
};

}  // namespace pennant
