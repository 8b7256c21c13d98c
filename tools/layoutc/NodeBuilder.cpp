/*
 * Turns an expanded element tree into LayoutNodes with the properties that the node types can set.
 * build first normalizes the tree: containers get a layout, texts become labels and lone buttons
 * get a menu. add then walks down it, taking each child's box from placement_, which asks
 * naturalSize about sizes that come from content; it writes geometry before the other properties,
 * and tags once a node's children are all known. The walk also collects facts_ and tag names. In
 * the TagsOnly pass it visits the same elements but computes no boxes and no properties other than
 * tags.
 */
#include "tools/layoutc/NodeBuilder.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/Text.h"

namespace layoutc {

using pennant::LayoutNode;
using pennant::Measure;
using pennant::MeasurePair;
using pennant::NodeLoader;
using pennant::PropertyKind;
using pennant::Vec2;

namespace {

// Bounds the nesting of naturalSize calls for included layouts, so that two that include each
// other end in an error.
constexpr int kMaxIncludeDepth = 6;
constexpr Length kWholeParent{0, 1};
constexpr std::string_view kButtonMenu = "QorPriorityMenu";
/// Marks an attribute that is a property of its node's type although the language has one of the same name.
constexpr std::string_view kPropertyMark = "property:";

// These place their children without making a node, unless they are the root or carry an attribute
// that needs one.
const std::set<std::string> kContainers{"Row", "Column", "Stack", "Grid", "Space"};
/// A container with one of these needs a node to carry it.
const std::set<std::string> kNodeAttributes{"member", "id",       "tag", "visible", "opacity",
                                            "scale",  "rotation", "z",   "anchor",  "still"};
/// What a lone button hands to the menu around it.
const std::set<std::string> kMenuAttributes{
    "width", "height", "size", "left", "right", "top",   "bottom",   "margin",         "x",          "y",
    "dx",    "dy",     "grow", "push", "fill",  "float", "priority", "swallowTouches", "checkParent"};

bool isNodeless(const Element& element) {
    return kContainers.contains(element.name);
}

bool needsNode(const Element& container) {
    return std::ranges::any_of(container.attributes, [](const Attribute& attribute) {
        // A value of "none" asks for nothing of a node: tag="none" just keeps the children inside
        // from being counted.
        return kNodeAttributes.contains(attribute.name) && attribute.value != "none";
    });
}

void setDefault(Element& element, std::string name, std::string value) {
    // Counting rather than calling find leaves the attribute unmarked, so a value nobody reads is
    // still reported.
    if (!std::ranges::count(element.attributes, name, &Attribute::name))
        element.attributes.push_back({std::move(name), std::move(value), element.place});
}

Measure across(Length length) {
    return {.offset = length.offset, .ofWidth = length.fraction};
}

Measure down(Length length) {
    return {.offset = length.offset, .ofHeight = length.fraction};
}

/// A percentage in a node's own property is of its width, or of its height if written "%h".
std::pair<Length, Axis> shareOf(Attribute attribute, const Box& box) {
    // "50%h" is read as "50%" of the box's height. The axis goes back to the caller, which must
    // measure what is left of the share along the same side.
    const Axis axis = pennant::contains(attribute.value, "%h") ? kDown : kAcross;
    attribute.value = pennant::replaceAll(attribute.value, "%h", "%");
    return {lengthOf(attribute).of(box[axis].size), axis};
}

Vec2 anchorOf(const Element& element) {
    static const std::vector<std::string> kNamed{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                 "right",       "top-left", "top",          "top-right"};
    const Attribute* anchor = element.find("anchor");
    if (!anchor) return {0.5f, 0.5f};
    const auto [x, y] = pairOf(*anchor);
    if (parseNumber(x.value)) return {numberOf(x), numberOf(y)};
    const int index = choiceOf(*anchor, kNamed);
    // The order of the names carries the numbers: the column is index % 3 and the row index / 3,
    // from the bottom. "right" is 5, which gives (1, 0.5), and "top-left" is 6, which gives (0,
    // 1).
    return {index % 3 / 2.f, static_cast<float>(index / 3) / 2};
}

// Two opposite edges fix a size just as a width or height does.
bool isGivenSize(const Element& element) {
    const auto has = [&](const char* name) { return element.find(name) != nullptr; };
    return std::ranges::any_of(std::array{"width", "height", "size", "fill", "fit", "grow"}, has) ||
           (has("left") && has("right")) || (has("top") && has("bottom"));
}

// An empty name means that the tag is a number or "parent"; no number means that the child's
// position counts.
struct TagParts {
    std::string name;
    std::optional<Attribute> number;
};

/// "3", "parent", a name such as "clubName" (the child's position), or a name and its number: "clubName=3".
TagParts partsOf(const Attribute& tag) {
    const std::size_t equals = tag.value.find('=');
    const std::string name = tag.value.substr(0, equals);
    const bool isNamed = !name.empty() && std::islower(static_cast<unsigned char>(name[0]));
    if (!isNamed || tag.value == "parent") return {{}, tag};
    // "parent" stands for the parent's own tag, so "parent=3" is refused as a name.
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }) || name == "parent")
        throw SourceError(tag.place, "\"{}\" is not a tag name: letters and digits, from a small letter", name);
    if (equals == std::string::npos) return {name, std::nullopt};
    return {name, Attribute{tag.name, tag.value.substr(equals + 1), tag.place}};
}

bool isLabel(const Element& element) {
    return element.name == "Label" || element.name == "BitmapLabel";
}

}  // namespace

/// The real node that elements are being added to.
struct NodeBuilder::Parent {
    struct ChildTag {
        int number;
        /// The author gave the number.
        bool isGiven;
        /// Empty unless the author named it.
        std::string name;
        Place place;
    };

    LayoutNode& node;
    // The index of this node's entry in facts_, or -1 for the holder above the root.
    int number;
    Length height;
    int ownTag = pennant::Node::kNoTag;
    // Runs parallel to node.children: add puts one entry into each for every child, and assignTags
    // relies on equal indices.
    std::vector<ChildTag> tags;
    int counted = 0;

    /// A position yields to a sibling that was given the same number; a named tag yields to nothing.
    void assignTags() const {
        // A position alone claims nothing; a number counts as claimed if it was given or belongs
        // to a named tag.
        const auto isClaimed = [&](std::size_t child, int number) {
            for (std::size_t other = 0; other < tags.size(); ++other) {
                if (other != child && tags[other].number == number &&
                    (tags[other].isGiven || !tags[other].name.empty()))
                    return true;
            }
            return false;
        };
        // Needs the complete list, as a later sibling may claim an earlier one's position. If the
        // second of three children has tag="0", the first yields and goes without, the second gets
        // 0 and the third keeps 2.
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const auto& [tag, isGiven, name, place] = tags[i];
            if (!name.empty() && isClaimed(i, tag))
                throw SourceError(place, "tag {} of \"{}\" is also another child's", tag, name);
            if (tag != pennant::Node::kNoTag && (isGiven || !isClaimed(i, tag)))
                node.children[i].properties.push_back({"tag", PropertyKind::Integer, tag});
        }
    }
};

// The callback captures this, so the builder must stay at its address while placement_ is in use.
NodeBuilder::NodeBuilder(Resources& resources, Pass pass)
    : resources_(resources),
      pass_(pass),
      placement_([this](const Element& element, Axis axis) { return naturalSize(element, axis); }) {}

LayoutNode NodeBuilder::build(Element root) {
    normalize(root, nullptr);
    LayoutNode holder;
    Parent parent{holder, -1, kWholeParent};
    const Span whole{{}, kWholeParent};
    // The root is added as untagged, so it takes no position. normalize has turned a container at
    // the root into a Node, so the holder has one child to hand back.
    add(root, pass_ == Pass::Whole ? placement_.placeAlone(root, {whole, whole}) : Box{}, parent, true);
    parent.assignTags();
    return std::move(holder.children.front());
}

const NodeLoader& NodeBuilder::typeOf(const Element& element) const {
    const NodeLoader* type = resources_.nodeTypes().find(element.name);
    if (!type) throw SourceError(element.place, "unknown element <{}>", element.name);
    return *type;
}

void NodeBuilder::normalize(Element& element, const NodeLoader* parentType) {
    if (isNodeless(element)) {
        // The layout is noted before the name may change, so a Row that becomes a Node still
        // places its children in a row.
        if (element.name != "Space") setDefault(element, "layout", pennant::toLower(element.name));
        if (!parentType || needsNode(element)) element.name = "Node";
    } else if (element.name == "Text") {
        normalizeText(element, parentType);
    } else if (typeOf(element).derivesFrom("MenuItem") && !(parentType && parentType->derivesFrom("Menu"))) {
        wrapInMenu(element);
    }
    // A container without a node passes on the type of the nearest real node above it.
    const NodeLoader* type = isNodeless(element) ? parentType : &typeOf(element);
    for (Attribute& attribute : element.attributes) {
        // If the type has a property called "left" or "right", the mark keeps placement from
        // reading it as an edge; addProperties takes the mark off again.
        if ((attribute.name == "left" || attribute.name == "right") && !isNodeless(element) &&
            type->find(attribute.name))
            attribute.name.insert(0, kPropertyMark);
    }
    for (Element& child : element.children) normalize(child, type);
}

// setDefault keeps what is already there, so the order is the priority: the author's attributes,
// then what the text's situation suggests, then its style, then the general defaults.
void NodeBuilder::normalizeText(Element& text, const NodeLoader* parentType) const {
    text.name = "Label";
    if (const Attribute* icon = text.find("icon"))
        text.set({"text", "=" + resources_.theme().icon(*icon), icon->place});
    if (parentType && parentType->derivesFrom("QorCompositeLabel") && !text.find("size"))
        setDefault(text, "width", "auto");
    if (text.find("x")) setDefault(text, "align", "center");
    if (text.find("right") && !text.find("left") && !text.find("width")) setDefault(text, "align", "right");
    if (numberOr(text.find("lines"), 1) > 1) setDefault(text, "overflow", "wrap");

    setDefault(text, "style", "body");
    for (const Attribute& standard : resources_.theme().style(text.require("style")))
        setDefault(text, standard.name, standard.value);
    setDefault(text, "overflow", "shrink");
    setDefault(text, "align", "left");
    setDefault(text, "anchor", text.require("align").value);
    // A text that hangs on a point has no box: its alignment says which part of it lies there.
    if (text.find("x") && !text.find("size")) setDefault(text, "width", "auto");
    // The lookup just marks the attribute as used. naturalSize reads it for heights alone, and
    // otherwise a label whose height is not asked for would have it rejected.
    text.find("lineHeight");
}

void NodeBuilder::wrapInMenu(Element& item) {
    if (item.name == "QorExtRadioButton")
        throw SourceError(item.place, "<{}> belongs in <Tabs> or <Buttons>", item.writtenName);
    // The menu takes over the decoration flag, as it now stands in the item's place among the
    // siblings; inside the menu the item is an ordinary child.
    Element menu{
        std::string(kButtonMenu), item.place, {}, {}, item.writtenName, std::exchange(item.isDecoration, false)};
    // What places or identifies the button moves to the menu, and the item then fills the menu.
    std::erase_if(item.attributes, [&](const Attribute& attribute) {
        const bool moves = kMenuAttributes.contains(attribute.name) || kNodeAttributes.contains(attribute.name);
        if (moves) menu.attributes.push_back(attribute);
        return moves;
    });
    const Attribute* itemTag = item.find("itemTag");
    // Without an itemTag the item repeats its menu's number: a button that is the third counted
    // child gets tag 2 on both.
    Attribute tag = itemTag ? *itemTag : Attribute{"tag", "parent", item.place};
    tag.name = "tag";
    item.set(std::move(tag));
    item.set({"fill", "parent", item.place});
    menu.children.push_back(std::move(item));
    item = std::move(menu);
}

// The size that the content gives along one axis, or nothing if the content does not decide it.
std::optional<float> NodeBuilder::naturalSize(const Element& element, Axis axis) {
    if (isNodeless(element)) return std::nullopt;
    if (isLabel(element)) {
        if (axis == kAcross) return element.find("x") ? std::optional(0.f) : std::nullopt;
        // One line at the default size is 24 * 1.4 = 33.6, rounded up to 34; two lines are 67.2,
        // rounded up to 68.
        const float line = numberOr(element.find("fontSize"), 24) * numberOr(element.find("lineHeight"), 1.4f);
        return std::ceil(line * numberOr(element.find("lines"), 1));
    }
    if (element.name == "SubLayout") {
        // Measuring the included root can come back here for a layout nested in it, so the counter
        // spans the whole chain and is lowered only after sizeOf returns.
        if (++includeDepth_ > kMaxIncludeDepth)
            throw SourceError(element.place, "layouts include each other without end");
        Element root = resources_.rootOf(element.require("path"));
        normalize(root, nullptr);
        const auto size = placement_.sizeOf(root, axis, kWholeParent, false);
        --includeDepth_;
        const Attribute* scale = element.find("scale");
        // A mirrored layout has a negative scale but takes the same room, hence the absolute
        // value. A size that depends on the parent gives no natural size.
        const float factor =
            scale ? std::abs(numberOf(axis == kAcross ? pairOf(*scale).first : pairOf(*scale).second)) : 1;
        return size && size->isFixed() ? std::optional(size->offset * factor) : std::nullopt;
    }
    const Attribute* image = typeOf(element).derivesFrom("Sprite") ? element.find("image") : nullptr;
    if (!image) return std::nullopt;
    const pennant::Size size = resources_.imageSize(*image);
    const float along = axis == kAcross ? size.width : size.height;
    // With one side given, the other keeps the image's shape.
    const auto other = parseNumber(element[axis == kAcross ? "height" : "width"]);
    // For an image of 200 by 100 with height="50", the width is 200 * 50 / 100 = 100.
    return other ? along * static_cast<float>(*other) / (axis == kAcross ? size.height : size.width) : along;
}

void NodeBuilder::addChildren(const Element& element, const Box& box, Parent& parent, bool untagged) {
    if (pass_ == Pass::TagsOnly) {
        for (const Element& child : element.children) add(child, {}, parent, untagged);
        return;
    }
    const auto boxes = placement_.placeChildren(element, box);
    for (std::size_t i = 0; i < boxes.size(); ++i) add(element.children[i], boxes[i], parent, untagged);
    // The check for unused attributes comes last, after properties, placement and the children
    // have had their chance to read. The TagsOnly pass returns earlier, as it leaves many
    // attributes unread.
    acceptPlacingAttributes(element);
    element.rejectUnusedAttributes();
}

void NodeBuilder::add(const Element& element, const Box& box, Parent& parent, bool untagged) {
    const Attribute* tag = element.find("tag");
    // Passes down through containers without a node and ends at the next real node, whose children
    // are counted afresh.
    untagged = untagged || (tag && tag->value == "none");
    if (isNodeless(element)) return addChildren(element, box, parent, untagged);

    const auto [name, given] = tag && tag->value != "none" ? partsOf(*tag) : TagParts{};
    const bool isCounted = !untagged && !element.isDecoration;
    // A counted child uses up a position even if it was given another number, so its later
    // siblings keep theirs.
    int number = isCounted ? parent.counted++ : pennant::Node::kNoTag;
    if (given) number = given->value == "parent" ? parent.ownTag : integerOf(*given);
    if (!name.empty()) {
        if (number == pennant::Node::kNoTag)
            throw SourceError(tag->place, "\"{}\" names a child that has no tag: give it a number", name);
        addTagName(name, number, *tag, element);
    }
    parent.tags.push_back({number, given.has_value(), name, tag ? tag->place : element.place});

    LayoutNode node{.className = element.name, .member = std::string(element["member"])};
    const Attribute* opacity = element.find("opacity");
    facts_.push_back({std::string(element["id"]), node.member, parent.number, !isCounted && !given,
                      checkOr(element.find("still"), false), opacity ? opacityOf(*opacity) : 255});
    if (pass_ == Pass::Whole) {
        addGeometry(element, box, parent, node);
        addProperties(element, box, node);
    }

    Box inside;
    // Children measure against this node. A side of unknown length becomes the whole of the node
    // itself, not the share it had of its own parent.
    for (const Axis axis : {kAcross, kDown})
        inside[axis].size = box[axis].size.isFixed() ? box[axis].size : kWholeParent;
    // The index is taken right after this node's facts were added, before children add theirs.
    Parent self{node, static_cast<int>(facts_.size()) - 1, inside[kDown].size, number};
    // A grid moves its children into their cells when it runs; they only need the size of one.
    if (element.name == "QorGridLayer" && !element.children.empty() && pass_ == Pass::Whole)
        inside = {Span{{}, shareOf(element.require("cellWidth"), inside).first},
                  Span{{}, shareOf(element.require("cellHight"), inside).first}};
    addChildren(element, inside, self, false);
    // Has to run before the node is moved away below, because self refers to it and adds the tags
    // to its children.
    self.assignTags();
    parent.node.children.push_back(std::move(node));
}

void NodeBuilder::addTagName(std::string name, int number, const Attribute& tag, const Element& element) {
    const auto& [component, use] = tag.owner;
    // Names written in a component's definition are kept once for the component, and the others
    // with the layout.
    layoutc::addTagName(component ? componentTagNames_[component] : tagNames_,
                        {std::move(name), number, tag.place, use, element.place});
}

void addTagName(TagNames& names, TagName name) {
    const auto same = std::ranges::find(names, name.name, &TagName::name);
    if (same == names.end()) return names.push_back(std::move(name));
    // The same use means that the name was written twice. Another use of the component may repeat
    // it, but has to arrive at the same number, since the uses share one entry.
    if (same->use == name.use)
        throw SourceError(name.place, "the tag name \"{}\" is already used at {}:{}", name.name,
                          same->place.file->path.string(), same->place.line);
    if (same->number != name.number)
        throw SourceError(name.usedAt, "this use makes \"{}\" tag {}, but the use at {}:{} makes it {}", name.name,
                          name.number, same->usedAt.file->path.string(), same->usedAt.line, same->number);
}

void NodeBuilder::addGeometry(const Element& element, const Box& box, const Parent& parent, LayoutNode& node) const {
    const auto [x, y] = box;
    if ((x.size.isFixed() && x.size.offset < 0) || (y.size.isFixed() && y.size.offset < 0))
        throw SourceError(element.place, "<{}> has no room left: {} × {}", element.writtenName, x.size.offset,
                          y.size.offset);

    MeasurePair size{across(x.size), down(y.size)};
    if (isLabel(element)) {
        if (element["width"] == "auto") size.x = {};
        if (element["height"] == "auto") size.y = {};
    }
    // A sprite that was given no size takes that of whatever image it shows.
    const bool followsImage = typeOf(element).derivesFrom("Sprite") && element.find("image") && !isGivenSize(element);
    if (!followsImage) node.properties.push_back({"size", PropertyKind::Size, size});

    const Vec2 anchor = anchorOf(element);
    node.properties.push_back({"anchor", PropertyKind::Point, MeasurePair{{anchor.x}, {anchor.y}}});
    // A position written by the author is set by addProperties instead.
    if (element.find("position")) return;
    // Boxes count down from the parent's top, positions up from its bottom. In a parent 300 high,
    // a box 100 high that starts at 20 with a centred anchor gets 300 - 20 - 50 = 230.
    const MeasurePair position{across(x.start + x.size * anchor.x),
                               down(parent.height - y.start - y.size * (1 - anchor.y))};
    node.properties.push_back({"position", PropertyKind::Point, position});
}

void NodeBuilder::addProperties(const Element& element, const Box& box, LayoutNode& node) {
    const NodeLoader& type = typeOf(element);
    for (const Attribute& attribute : element.attributes) {
        const std::string name =
            attribute.name.substr(attribute.name.starts_with(kPropertyMark) ? kPropertyMark.size() : 0);
        const NodeLoader::Setter* setter = type.find(name);
        // Size, anchor and tag are written by addGeometry and assignTags. An attribute without a
        // setter is left unmarked, so that it is rejected later unless placement accepts it.
        if (!setter || name == "size" || name == "anchor" || name == "tag") continue;
        attribute.used = true;
        node.properties.push_back({name, setter->kind, valueOf(attribute, *setter, box)});
    }
    // Images come first, as other properties act on them; texts last, so that they are laid out once.
    std::ranges::stable_sort(node.properties, {}, [](const pennant::Property& property) {
        return property.kind == PropertyKind::Image ? 0 : property.kind == PropertyKind::Text ? 2 : 1;
    });
    // The size is thrown away. Measuring loads and normalizes the included layout, which brings
    // out a missing path or an endless inclusion even where placement did not ask for the size.
    if (element.name == "SubLayout") naturalSize(element, kAcross);
}

pennant::PropertyValue NodeBuilder::valueOf(const Attribute& attribute, const NodeLoader::Setter& setter,
                                            const Box& box) {
    switch (setter.kind) {
        case PropertyKind::Float: {
            const auto [length, axis] = shareOf(attribute, box);
            return axis == kAcross ? across(length) : down(length);
        }
        case PropertyKind::Check: return checkOf(attribute);
        case PropertyKind::Integer: return integerOf(attribute);
        case PropertyKind::Choice: {
            const auto index = pennant::parseInt(attribute.value);
            // A choice may be written as its index; a number out of range is handed to choiceOf
            // like a name.
            return index && *index >= 0 && *index < std::ssize(setter.choices) ? *index
                                                                               : choiceOf(attribute, setter.choices);
        }
        // The comparison serves as the start index, so one leading "=" is dropped: "=x" gives "x".
        case PropertyKind::String: return attribute.value.substr(attribute.value.starts_with('='));
        case PropertyKind::Byte:
            // Opacities are told by the end of the property's name; other bytes are clamped, so
            // 300 becomes 255.
            return pennant::toLower(attribute.name).ends_with("opacity") ? opacityOf(attribute)
                                                                         : std::clamp(integerOf(attribute), 0, 255);
        case PropertyKind::Color: return resources_.theme().color(attribute);
        case PropertyKind::Point:
        case PropertyKind::Size:
            return MeasurePair{across(lengthOf(pairOf(attribute).first)), down(lengthOf(pairOf(attribute).second))};
        case PropertyKind::Text: return resources_.texts().resolve(attribute);
        case PropertyKind::Image: resources_.imageSize(attribute); return attribute.value;
    }
    return {};
}

}  // namespace layoutc
