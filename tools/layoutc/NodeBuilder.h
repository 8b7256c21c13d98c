#pragma once

#include <map>

#include "tools/layoutc/Placement.h"
#include "tools/layoutc/Resources.h"

namespace layoutc {

/// What timelines need to know of a node; the list is in the order of LayoutTrack's node numbers.
struct NodeFacts {
    std::string id;
    std::string member;
    int parent = -1;
    /// Not counted among its parent's children.
    bool isDecoration = false;
    /// Stays in place when its layout's root moves.
    bool isStill = false;
    int opacity = 255;
};

/// A tag that a layout or a component gives a name, for code to refer to it by.
struct TagName {
    std::string name;
    int number;
    Place place;
    /// Which use of a component gave it; the layout's own names share one.
    int use = 0;
    /// Where that use is.
    Place usedAt;
};

/// The names of one layout or component, in the order they are given.
using TagNames = std::vector<TagName>;

/// A name is given once in a layout, or in a use of a component; every use of a component gives it the same number.
void addTagName(TagNames& names, TagName name);

/// How much of a layout a builder works out.
enum class Pass { Whole, TagsOnly };

/// Turns one layout's expanded elements into nodes.
class NodeBuilder {
public:
    /// With `Pass::TagsOnly` nothing is placed and no property is read, so no image needs to exist.
    explicit NodeBuilder(Resources& resources, Pass pass = Pass::Whole);

    pennant::LayoutNode build(Element root);
    const std::vector<NodeFacts>& facts() const { return facts_; }
    /// The layout's own tag names, not those of the components it uses.
    const TagNames& tagNames() const { return tagNames_; }
    /// The tag names of each component the layout uses, by its definition.
    const std::map<const Element*, TagNames>& componentTagNames() const { return componentTagNames_; }

private:
    struct Parent;

    /// Rewrites the language's own elements as node types, and wraps lone buttons in menus.
    void normalize(Element& element, const pennant::NodeLoader* parentType);
    void normalizeText(Element& text, const pennant::NodeLoader* parentType) const;
    static void wrapInMenu(Element& item);
    const pennant::NodeLoader& typeOf(const Element& element) const;
    std::optional<float> naturalSize(const Element& element, Axis axis);

    void add(const Element& element, const Box& box, Parent& parent, bool untagged);
    void addTagName(std::string name, int number, const Attribute& tag, const Element& element);
    void addChildren(const Element& element, const Box& box, Parent& parent, bool untagged);
    void addGeometry(const Element& element, const Box& box, const Parent& parent, pennant::LayoutNode& node) const;
    void addProperties(const Element& element, const Box& box, pennant::LayoutNode& node);
    pennant::PropertyValue valueOf(const Attribute& attribute, const pennant::NodeLoader::Setter& setter,
                                   const Box& box);

    Resources& resources_;
    Pass pass_;
    Placement placement_;
    std::vector<NodeFacts> facts_;
    TagNames tagNames_;
    std::map<const Element*, TagNames> componentTagNames_;
    int includeDepth_ = 0;
};

}  // namespace layoutc
