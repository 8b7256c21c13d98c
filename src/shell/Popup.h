#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/BottomBarTable.h"
#include "shell/LayoutOwner.h"

namespace pennant {

/// A modal layer over the running scene, in either mode. Each one takes touches before those opened earlier,
/// and so do the buttons and lists of its layouts. Open one with `openPopup<T>(arguments...)`.
class Popup : public LayoutOwner {
public:
    /// Opacities of the black layer behind a popup.
    static constexpr int kNoDim = 0;
    static constexpr int kDim = 200;
    /// The touch priority counter with no popup open, and what each open popup takes off it.
    static constexpr int kBasePriority = -300;
    static constexpr int kPriorityStep = 10;

    /// The popups on the running scene, lowest first.
    static std::vector<Popup*> openPopups();
    static Popup* topmost();
    /// The touch priority of the newest open popup.
    static int priorityCounter();
    /// The lowest open popup of a type, or null.
    template <class T>
    static T* findOpen() {
        for (Popup* popup : openPopups()) {
            if (auto* match = dynamic_cast<T*>(popup)) return match;
        }
        return nullptr;
    }
    template <class T>
    static void closeFirst() {
        if (T* popup = findOpen<T>()) popup->closePopup();
    }
    static void closeAll();

    /// Puts the popup on the running scene: `declareBindings`, the layout, `setUp`, `onOpened`.
    void open();
    bool isOpen() const { return parent() != nullptr; }
    /// Leaves the scene, then calls `onClosed` and the close callback. Closing again does nothing.
    /// The popup stays alive to the end of the frame. Buttons named "onClickedClosePopup" call this.
    virtual void closePopup();
    void setCloseCallback(Callback<> callback) { closeCallback_ = std::move(callback); }

    /// The back key closes the topmost popup. Override it to swallow the key or to press OK instead.
    void onBackKey() override { closePopup(); }
    /// Also lifts the buttons and lists below `node` above the popup's own touch priority.
    void linkButtons(View node) override;
    bool onTouchBegan(const Touch&) override { return true; }

protected:
    explicit Popup(std::string layoutPath, int dimOpacity = kDim);

    /// Fills the popup, which is on stage by now.
    virtual void setUp() {}
    /// Starts the opening; by default the timeline "in", if the layout has one.
    virtual void onOpened() { playOpening(); }
    virtual void onClosed() {}
    /// The touch priority of the popup's buttons; its lists come one before.
    virtual int buttonPriority() const { return touchPriority() - 1; }
    /// The popup's tag on the scene: by default how many popups are open, this one included.
    virtual int stageTag() const { return static_cast<int>(openPopups().size()); }

    /// Gives a menu or list of the popup the popup's touch priority plus `offset` in place of the default
    /// (buttons −1, lists −2); the lower, the sooner touched.
    void setTouchOffset(View node, int offset) const;
    /// The same for a member field of the popup, set again whenever a layout binds it.
    void keepTouchOffset(const View& member, int offset);

    /// A copy of the screens' action button, for an overlay that points at it.
    View createStartBtn(ActionFace face);

private:
    void applyTouchOffsets() const;

    std::string layoutPath_;
    int dimOpacity_;
    Callback<> closeCallback_;
    std::vector<std::pair<const View*, int>> touchOffsets_;
};

/// `openPopup<RewardPopup>(reward)->setCloseCallback({this, &Screen::onRewardSeen})`. Never null.
template <class T, class... Args>
T* openPopup(Args&&... args) {
    T* popup = make<T>(std::forward<Args>(args)...);
    popup->open();
    return popup;
}

/// A black layer as large as the screen.
Node* createDimmedLayer(int opacity);

}  // namespace pennant
