#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Callback.h"
#include "stage/Node.h"

namespace pennant {

/// A child's tag: a number or any enumerator.
struct Tag {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Tag(T tag) : value(static_cast<int>(tag)) {}

    int value;
};

/// How `View::play` plays a timeline. All but `keepOtherProperties` hold for chained timelines too.
struct PlayOptions {
    float delay = 0;
    float speed = 1;
    /// Leaves what earlier timelines changed as it is, instead of resetting it to the layout's values.
    bool keepOtherProperties = false;
    Callback<void()> done = {};
};

/// A null-safe handle on a node of a layout, cheap to copy; it does not keep the node alive.
///
/// Asking for what the layout lacks, or using a node as what it is not, is a content fault and gives an empty view.
/// Everything on an empty view does nothing, so a screen needs no null checks. Setters chain.
class View {
public:
    View() = default;
    View(Node* node) : node_(node) {}
    template <std::derived_from<Node> T>
    View(const Ref<T>& node) : node_(node.get()) {}
    template <std::derived_from<Node> T>
    View(const Weak<T>& node) : node_(node.get()) {}

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const View& other) const { return node() == other.node(); }
    /// Null when empty.
    Node* node() const { return node_.get(); }

    // Finding nodes

    /// The required child with this tag; with several tags, each leads one level further down.
    View child(Tag tag) const;
    View child(Tag first, auto... rest) const requires(sizeof...(rest) > 0) { return child(first).child(rest...); }
    /// The same, where the child is a label.
    View label(auto... tags) const { return child(tags...); }
    /// A child that may be absent: no fault.
    View find(Tag tag) const;
    View find(Tag first, auto... rest) const requires(sizeof...(rest) > 0) { return find(first).find(rest...); }
    /// The required child at a position. Prefer tags: components add untagged decoration.
    View at(int index) const;
    /// The required node of this member name, at any depth.
    View member(std::string_view name) const;
    View parent() const;
    /// A copy, so the loop may add and remove.
    std::vector<View> children() const;
    int childCount() const;

    /// The node as a `T`, which it must be (a lone button's menu stands for its item); null otherwise.
    template <class T>
    T* as() const {
        T* match = tryAs<T>();
        if (!match) reportWrongType(typeid(T));
        return match;
    }
    /// The same without the fault.
    template <class T>
    T* tryAs() const {
        T* match = dynamic_cast<T*>(node());
        return match ? match : dynamic_cast<T*>(loneItem());
    }

    // Any node

    int tag() const;
    /// On a lone button's menu it tags the item too, which is the sender that a handler sees.
    View setTag(Tag tag) const;
    bool isVisible() const;
    View setVisible(bool visible) const;
    View show() const { return setVisible(true); }
    View hide() const { return setVisible(false); }
    View setColor(Color color) const;
    /// 0..255, for the node and everything in it.
    View setOpacity(int opacity) const;
    Vec2 position() const;
    View setPosition(Vec2 position) const;
    Size size() const;
    View setSize(Size size) const;
    View setScale(float scale) const;
    View setScaleX(float scale) const;
    View setRotation(float degrees) const;
    View runAction(ActionPtr action) const;
    View stopAllActions() const;
    /// Adds the child and returns it.
    View add(View child) const;
    View removeAllChildren() const;
    void remove() const;

    // Labels of any kind. A composite label around one lines its children up again.

    std::string text() const;
    View setText(std::string_view text) const;
    View setNumber(std::int64_t number) const;

    // Sprites

    /// A file that is missing leaves the old image.
    View setImage(const std::string& path) const;

    // Switches

    /// Sets the value and returns the case or default now shown; empty if none is.
    View select(std::string_view value) const;
    /// Numbers and enumerators as their digits; true as "1" and false as "0".
    View select(Tag value) const;
    View selectedCase() const;

    // Buttons: an item, or the menu of a lone button

    /// The item itself.
    View button() const;
    /// A disabled button shows its disabled look, takes no taps, and stays so when it enters the stage.
    /// On a menu of several buttons it applies to them all.
    View setEnabled(bool enabled) const;
    /// Replaces the action that the button was bound to by name; the callback may take the button.
    View onTap(Callback<void(Node*)> callback) const;
    /// For a menu, a list or any other layer.
    View setTouchEnabled(bool enabled) const;

    // Progress bars

    /// Fills to `percent` (0..100), at once or from the present value over `seconds`.
    View setProgress(float percent, float seconds = 0) const;

    // Timelines of a layout's root

    /// Plays a required timeline; `done` is called when it ends, and again when a chained one does.
    View play(std::string_view timeline, Callback<void()> done = {}) const;
    View playWith(std::string_view timeline, PlayOptions options) const;
    bool hasTimeline(std::string_view timeline) const;
    /// Empty when none runs.
    std::string runningTimeline() const;

private:
    Node* loneItem() const;
    void reportWrongType(const std::type_info& wanted) const;
    template <class T = Node, class Change>
    View apply(Change change) const;

    Weak<Node> node_;
};

}  // namespace pennant
