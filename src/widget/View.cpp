/*
 * Wraps a node that may be missing, so that calls can be chained without a test after each step.
 * Readers give a default for an empty view, and setters go through `apply`, which skips the change
 * when there is no target of the wanted type. Lookups that miss give an empty view; `child`, `at`
 * and `member` also report the miss through `contentFault`, while `find` stays quiet.
 */
#include "widget/View.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/ContentFault.h"
#include "stage/Label.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Timeline.h"
#include "widget/CCBFileAnimComponent.h"
#include "widget/ConditionalNodes.h"
#include "widget/LayoutButton.h"
#include "widget/QorCompositeLabel.h"
#include "widget/QorProgress.h"

namespace pennant {
namespace {

std::string nameOf(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, so it must go back through `free`. It is null
    // on failure, and the raw name serves then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void setItemEnabled(MenuItem& item, bool enabled) {
    // A `LayoutButton` is switched through `setUsable`, so this test must come before the plain
    // `setEnabled`.
    if (auto* button = dynamic_cast<LayoutButton*>(&item)) {
        button->setUsable(enabled);
    } else {
        item.setEnabled(enabled);
    }
}

}  // namespace

// Runs the change at most once, on the node as a `T`, and returns the view even when nothing was
// changed, so that a chain goes on. Setters that move an argument into their change rely on that
// single run.
template <class T, class Change>
View View::apply(Change change) const {
    // A copy: the change may destroy whatever holds this view.
    const View self = *this;
    if (T* target = as<T>()) change(*target);
    return self;
}

Node* View::loneItem() const {
    return Menu::loneItemOf(node());
}

void View::reportWrongType(const std::type_info& wanted) const {
    // An empty view is not a wrong type and reports nothing; `typeid` of the node itself gives its
    // actual class, not `Node`.
    if (const Node* found = node()) {
        contentFault("{} is a {}, not a {}", found->describe(), nameOf(typeid(*found)), nameOf(wanted));
    }
}

View View::child(Tag tag) const {
    const View found = find(tag);
    // Reported only when this view has a node: after one miss, the later steps of a chain stay
    // quiet.
    if (node_ && !found) contentFault("{} has no child with tag {}", node_->describe(), tag.value);
    return found;
}

View View::find(Tag tag) const {
    return node_ ? node_->childByTag(tag.value) : nullptr;
}

View View::at(int index) const {
    if (!node_) return {};
    Node* found = node_->childAt(index);
    if (!found) contentFault("{} has no child at position {}", node_->describe(), index);
    return found;
}

View View::member(std::string_view name) const {
    if (!node_) return {};
    // Looks through all descendants by name, where `child` and `at` look at direct children.
    Node* found = node_->descendantByName(name);
    if (!found) contentFault("{} has no member \"{}\"", node_->describe(), name);
    return found;
}

View View::parent() const {
    return node_ ? node_->parent() : nullptr;
}

std::vector<View> View::children() const {
    if (!node_) return {};
    const auto nodes = node_->children();
    // A list of its own, so the node may gain or lose children while the caller goes through it.
    return {nodes.begin(), nodes.end()};
}

int View::childCount() const {
    return node_ ? node_->childCount() : 0;
}

int View::tag() const {
    return node_ ? node_->tag() : Node::kNoTag;
}

View View::setTag(Tag tag) const {
    // A menu's lone item gets the tag as well as the node itself, so either can be asked for it.
    if (Node* item = loneItem()) item->setTag(tag.value);
    return apply([=](Node& node) { node.setTag(tag.value); });
}

bool View::isVisible() const {
    return node_ && node_->isVisible();
}

View View::setVisible(bool visible) const {
    return apply([=](Node& node) { node.setVisible(visible); });
}

View View::setColor(Color color) const {
    return apply([=](Node& node) { node.setColor(color); });
}

View View::setOpacity(int opacity) const {
    return apply([=](Node& node) { node.setOpacity(opacity); });
}

Vec2 View::position() const {
    return node_ ? node_->position() : Vec2{};
}

View View::setPosition(Vec2 position) const {
    return apply([=](Node& node) { node.setPosition(position); });
}

Size View::size() const {
    return node_ ? node_->size() : Size{};
}

View View::setSize(Size size) const {
    return apply([=](Node& node) { node.setSize(size); });
}

View View::setScale(float scale) const {
    return apply([=](Node& node) { node.setScale(scale); });
}

View View::setScaleX(float scale) const {
    return apply([=](Node& node) { node.setScaleX(scale); });
}

View View::setRotation(float degrees) const {
    return apply([=](Node& node) { node.setRotation(degrees); });
}

View View::runAction(ActionPtr action) const {
    // Captured by reference so that the action can be moved on rather than copied.
    return apply([&](Node& node) { node.runAction(std::move(action)); });
}

View View::stopAllActions() const {
    return apply([](Node& node) { node.stopAllActions(); });
}

View View::add(View child) const {
    if (node_) node_->addChild(child.node());
    // Returns the child, not this view, so a chain continues on what was added. An empty view adds
    // nothing and still returns it.
    return child;
}

View View::removeAllChildren() const {
    return apply([](Node& node) { node.removeAllChildren(); });
}

void View::remove() const {
    if (node_) node_->removeFromParent();
}

std::string View::text() const {
    const auto* label = as<Label>();
    return label ? label->text() : std::string();
}

View View::setText(std::string_view text) const {
    return apply<Label>([=](Label& label) {
        label.setText(text);
        // A label that is part of a composite label needs its parent repainted after the text has
        // changed.
        if (auto* line = dynamic_cast<QorCompositeLabel*>(label.parent())) line->repaint();
    });
}

View View::setNumber(std::int64_t number) const {
    return setText(std::to_string(number));
}

View View::setImage(const std::string& path) const {
    return apply<Sprite>([&](Sprite& sprite) { sprite.setImage(path); });
}

View View::select(std::string_view value) const {
    auto* alternatives = as<vt_switch>();
    if (!alternatives) return {};
    alternatives->setValue(std::string(value));
    // Gives the case now shown, so a chain after `select` works on that case and not on the
    // switch.
    return selectedCase();
}

View View::select(Tag value) const {
    // Cases are matched as text: the tag 3 selects the case "3".
    return select(std::to_string(value.value));
}

View View::selectedCase() const {
    const auto* alternatives = as<vt_switch>();
    const View selected = alternatives ? alternatives->getSelectedChild() : nullptr;
    // A hidden case counts as none. An empty view is not visible either, so a node that is no
    // switch ends up here too.
    return selected.isVisible() ? selected : View();
}

View View::button() const {
    return as<MenuItem>();
}

View View::setEnabled(bool enabled) const {
    // A menu passes the state on to each of its items and returns; any other node is treated as a
    // single item. `tryAs` fits because not being a menu is no fault.
    if (const auto* menu = tryAs<Menu>()) {
        for (auto* item : menu->childrenOfType<MenuItem>()) setItemEnabled(*item, enabled);
        return *this;
    }
    return apply<MenuItem>([=](MenuItem& item) { setItemEnabled(item, enabled); });
}

View View::onTap(Callback<void(Node*)> callback) const {
    return apply<MenuItem>([&](MenuItem& item) { item.setCallback(std::move(callback)); });
}

View View::setTouchEnabled(bool enabled) const {
    return apply<Layer>([=](Layer& layer) { layer.setTouchEnabled(enabled); });
}

View View::setProgress(float percent, float seconds) const {
    return apply<QorProgress>([=](QorProgress& bar) {
        // With a duration the bar runs from where it stands now: from 20 to 80 over two seconds,
        // say. With zero or less it jumps there at once.
        if (seconds > 0) {
            bar.playProgress(bar.percentage(), percent, seconds);
        } else {
            bar.setPercentage(percent);
        }
    });
}

View View::play(std::string_view timeline, Callback<void()> done) const {
    // Leaves every option but `done` at its default.
    return playWith(timeline, {.done = std::move(done)});
}

View View::playWith(std::string_view timeline, PlayOptions options) const {
    CCBFileAnimComponent::runAnim(node(), timeline, options.delay, std::move(options.done), options.keepOtherProperties,
                                  options.speed);
    return *this;
}

bool View::hasTimeline(std::string_view timeline) const {
    // False as well for an empty view and for a node that has no timelines; the order of the tests
    // keeps null from being followed.
    return node_ && node_->timelines() && node_->timelines()->has(timeline);
}

std::string View::runningTimeline() const {
    return CCBFileAnimComponent::getRunningAnimName(node());
}

}  // namespace pennant
