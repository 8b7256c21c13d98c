#pragma once

#include <vector>

#include "model/SceneIndex.h"
#include "screens/tutorial/Overlay.h"
#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {

class LitNodes;
class Spotlight;

/// Every tutorial overlay of general-manager mode: it darkens the screen but for one control, explains it on a card
/// and waits for the one button that its page is about, which lies over the control. The control stays on its
/// screen, which shows through a hole in the shade; the nodes that a page lights are drawn above the shade, where they
/// stand. What the pages show and do is in the tables of Overlay.h.
class TutorialPopup : public Popup {
public:
    /// Opens the page of a tutorial's step, in place of one that the same tutorial has open.
    static void createPopup(int id, int step);
    static void closeTutorial(int id);

    TutorialPopup(const Overlay& overlay, int id, int step, int page);

    void onBackKey() override;

    // What pages do. A page stays when its request fails, so all of these bear repeating.

    /// Marks this page's step as done.
    void mark() const;
    /// Marks the step and turns to the next page.
    void advance();
    /// Takes every touch until the overlay closes.
    void block() { block_.block(); }
    bool isFirstPress() const { return presses_ == 1; }
    /// The tag of the item that was pressed last.
    int pressedTag() const { return pressedTag_; }

    /// Puts out the light on the page's nodes, as a handler of their screen takes them over.
    void letGo();
    /// The screen or popup that the overlay drives, if it is a `T` or the layout of one.
    template <class T>
    static T* target() {
        const View node = TutorialController::target();
        T* match = node.tryAs<T>();
        return match ? match : node.parent().tryAs<T>();
    }

private:
    /// A node of the screen that the page lights where it stands.
    struct Lit {
        View node, home;
        /// Where the node stood in its parent when the page lit it, and on the screen: the light stays there while
        /// the node may hop or jump.
        Rect place, world;
    };

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;
    void onClosed() override;

    const TutorialPage& page() const;
    void showPage();
    void light(View node);
    View findBeneath(const Control& control) const;
    View findControl() const;
    /// Lays the light, the button, the card and the hand over the control, which may still be moving.
    void follow();
    void onClicked(Node* sender);

    const Overlay& overlay_;
    const int id_;
    int step_;
    int page_;
    int presses_ = 0;
    int pressedTag_ = 0;
    std::vector<Lit> lit_;
    TouchBlock block_;
    Ref<Spotlight> spotlight_;
    Ref<LitNodes> litNodes_;
    View pages_, shade_, litLayer_, rim_, hand_;
    View card_, tap_, control_, topic_, startButton_;
};

/// The presses that many pages share.
void markAndClose(TutorialPopup& popup);
void advance(TutorialPopup& popup);
/// Marks the step and goes to the roster, from where the way back leads to the lobby.
void markAndOpenRoster(TutorialPopup& popup);

template <SceneIndex kScene>
void markAndMove(TutorialPopup& popup) {
    popup.mark();
    sceneMgr().ServerDataSetAndMoveScene(kScene);
}

}  // namespace pennant
