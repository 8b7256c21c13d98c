#pragma once

#include <string>

#include "base/Callback.h"
#include "stage/Layer.h"

namespace pennant {

/// A button: a direct child of a `Menu`, which hands it the touches that fall on its rectangle.
class MenuItem : public Node {
public:
    MenuItem();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Pressed; for a radio button, chosen.
    bool isSelected() const { return selected_; }
    /// The finger came onto the item, or left it.
    virtual void selected();
    virtual void unselected();
    /// Whether a finger is on the item right now.
    bool isUnderFinger() const;
    /// A tap: an enabled item calls its callback.
    virtual void activate();

    /// The callback receives the item.
    void setCallback(Callback<void(Node*)> callback) { callback_ = std::move(callback); }
    /// The name by which the layout's owner binds the callback.
    const std::string& callbackName() const { return callbackName_; }
    void setCallbackName(std::string name) { callbackName_ = std::move(name); }

protected:
    /// An item with no look of its own for it is drawn smaller and fainter while it is under the finger.
    virtual bool hasPressedLook() const { return false; }
    void visitContent(Renderer& renderer) override;

private:
    Callback<void(Node*)> callback_;
    std::string callbackName_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A layer that turns touches into presses and taps of its `MenuItem` children, one touch at a time.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    Menu();

    /// The item of a menu that holds one button and nothing else; null for any other node.
    static MenuItem* loneItemOf(const Node* node);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The first visible, enabled item under a world point, or null.
    virtual MenuItem* itemAt(Vec2 world) const;
    bool isTracking() const { return tracking_; }
    /// The item under the finger.
    MenuItem* highlighted() const { return highlighted_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesLost() override;
    bool onWheel(const Wheel&) override { return false; }

protected:
    /// Waiting, enabled and shown.
    bool acceptsTouch() const { return !tracking_ && enabled_ && isShown(); }
    void setTracking(bool tracking);
    /// Only remembers the item; its look stays as it is.
    void setHighlighted(MenuItem* item);
    /// Releases the highlighted item and presses `item`, which may be null.
    void moveHighlight(MenuItem* item);
    /// Releases the highlighted item and goes back to waiting.
    void stopTracking();

private:
    Weak<MenuItem> highlighted_;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace pennant
