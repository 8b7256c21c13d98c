#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"
#include "stage/Menu.h"

namespace pennant {

/// What the owner of a layout offers it by name: fields for its members, and handlers for its timeline
/// callbacks and buttons. One object serves every layout loaded for that owner, and lives inside the owner.
///
/// A handler is a member function of the owner or a lambda, taking nothing or the sender (as `Node*`,
/// `Node&` or anything made from a `Node*`). It lapses with the owner.
class Bindings {
public:
    using Handler = Callback<void(Node*)>;

    explicit Bindings(Trackable* owner) : owner_(owner) {}
    Bindings(const Bindings&) = delete;
    Bindings& operator=(const Bindings&) = delete;

    /// A member that the owner's own layout must have. The field is a `Ref<T>`, a `Weak<T>`, anything made
    /// from a `Node*` (a view), or a vector of those, which collects every node of that name.
    template <class Field>
    void member(std::string name, Field& field) {
        addMember(std::move(name), true, [&field](Node* node) { return assign(field, node); });
    }
    /// A member that only some of the owner's layouts have.
    template <class Field>
    void optionalMember(std::string name, Field& field) {
        addMember(std::move(name), false, [&field](Node* node) { return assign(field, node); });
    }
    /// Handles a timeline's callback key. The sender is the root of the layout that plays it.
    void timeline(std::string name, auto handler) {
        timelines_.insert_or_assign(std::move(name), wrap(std::move(handler)));
    }
    /// Accepts a callback key that this owner has no use for.
    void ignoreTimeline(std::string name) {
        timeline(std::move(name), [] {});
    }
    /// Handles the buttons that carry this callback name. The sender is the button.
    void button(std::string name, auto handler) {
        buttons_.insert_or_assign(std::move(name), wrap(std::move(handler)));
    }

    /// Offers a named node to the owner; false when it has no such member. A node of the wrong type is a
    /// content fault and leaves the field empty.
    bool assignMember(std::string_view name, Node* node, std::string_view layoutPath);
    /// Reports each required member that no layout has bound yet as a content fault.
    void reportMissingMembers(std::string_view layoutPath) const;
    const Handler* findTimeline(std::string_view name) const;
    const Handler* findButton(std::string_view name) const;
    const std::map<std::string, Handler, std::less<>>& buttons() const { return buttons_; }
    Trackable* owner() const { return owner_; }

private:
    struct Member {
        std::function<bool(Node*)> assign;
        bool missing;
    };

    void addMember(std::string name, bool required, std::function<bool(Node*)> assign);

    /// The `T` that a named node stands for: itself, or the only item of a lone button's menu.
    template <class T>
    static T* nodeAs(Node* node) {
        T* match = dynamic_cast<T*>(node);
        return match ? match : dynamic_cast<T*>(Menu::loneItemOf(node));
    }

    template <class T>
    static bool assign(Ref<T>& field, Node* node) {
        T* match = nodeAs<T>(node);
        field = Ref<T>(match);
        return match != nullptr;
    }
    template <class T>
    static bool assign(Weak<T>& field, Node* node) {
        T* match = nodeAs<T>(node);
        field = Weak<T>(match);
        return match != nullptr;
    }
    template <class Element>
    static bool assign(std::vector<Element>& field, Node* node) {
        return assign(field.emplace_back(), node);
    }
    template <class Field>
    static bool assign(Field& field, Node* node) {
        field = Field(node);
        return true;
    }

    template <class Function>
    static void invoke(Function& function, Node* sender, auto*... self) {
        if constexpr (std::is_invocable_v<Function&, decltype(self)...>)
            std::invoke(function, self...);
        else if constexpr (std::is_invocable_v<Function&, decltype(self)..., Node*>)
            std::invoke(function, self..., sender);
        else
            std::invoke(function, self..., *sender);
    }
    template <class Function>
    Handler wrap(Function function) const {
        return {owner_, [function](Node* sender) mutable { invoke(function, sender); }};
    }
    template <class Signature, class Owner>
    Handler wrap(Signature Owner::*method) const {
        // The cast waits for the call: an owner may declare its bindings while it is still being constructed.
        return {owner_,
                [method, owner = owner_](Node* sender) { invoke(method, sender, &dynamic_cast<Owner&>(*owner)); }};
    }

    Trackable* owner_;
    std::map<std::string, Member, std::less<>> members_;
    std::map<std::string, Handler, std::less<>> timelines_;
    std::map<std::string, Handler, std::less<>> buttons_;
};

}  // namespace pennant
