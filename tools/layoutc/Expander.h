#pragma once

#include <functional>
#include <map>

#include "base/Json.h"
#include "tools/layoutc/Expression.h"

namespace layoutc {

/// Component definitions by id: one file's own, in front of the shared ones.
struct Components {
    const Components* shared = nullptr;
    std::map<std::string, const Element*, std::less<>> definitions;

    void add(const Element& definition);
    const Element* find(std::string_view id) const;
};

/// Does away with components, slots, loops, conditions and braces.
class Expander {
public:
    /// `globals` are the theme's values; the members of `lists` are what `<for in="clubs">` runs over.
    Expander(const Components& components, const Scope& globals, const pennant::JSONNode& lists)
        : components_(components), globals_(globals), lists_(lists) {}

    std::vector<Element> expandChildren(const Element& parent, const Scope& scope);
    /// Calls `body` once for each turn of a `<for>`.
    void forEachTurn(const Element& loop, const Scope& scope, const std::function<void(const Scope&)>& body) const;

private:
    /// The use of a component whose body is being expanded.
    struct Use {
        const Element* element = nullptr;
        bool hasSlot = false;
        /// What the attributes of its body are marked with.
        TagOwner owner;
    };

    void expand(const Element& source, const Scope& scope, const Use& use, std::vector<Element>& into);
    /// The element with its own braces and its children expanded.
    Element fillIn(const Element& source, const Scope& scope, const Use& use);
    /// Replaces the use of a component or preset by its body; other elements stay as they are.
    Element resolve(Element element);
    Element instantiate(const Element& definition, Element element);

    const Components& components_;
    const Scope& globals_;
    const pennant::JSONNode& lists_;
    int depth_ = 0;
};

}  // namespace layoutc
