/*
 * Turns the placing attributes of a parent and its children into one box per child, in the order
 * of the children. placeChildren takes the padding off, sends the children in flow to a stack,
 * grid or line routine, then merges the others back in and applies the nudges. Sizes come from
 * sizeOf, which may call sizeAroundChildren, which calls sizeOf again for each child in flow, so a
 * measurement can run down the whole tree. Positions and sizes stay Lengths, a fixed offset plus a
 * share of the parent, because the parent's final size need not be known here. Nothing is stored
 * between calls.
 */
#include "tools/layoutc/Placement.h"

#include <algorithm>
#include <utility>

namespace layoutc {
namespace {

// The enumerators stand in the order of the labels given to option, which casts a label's index;
// the first is also the default when the attribute is absent.
enum class Layout { Stack, Row, Column, Grid };
enum class Justify { Start, Center, End, Between };

struct AxisNames {
    std::string_view size, before, after, center, nudge;
};
// Indexed by Axis, so the entry for kAcross must come first.
constexpr std::array kNames{AxisNames{"width", "left", "right", "x", "dx"},
                            AxisNames{"height", "top", "bottom", "y", "dy"}};

// Stands in for the area while a parent is being measured from its children: a length that depends
// on the parent keeps its share and can be told from a fixed one.
constexpr Length kWholeParent{0, 1};

template <class Enum>
Enum option(const Element& element, std::string_view name, const std::vector<std::string>& labels) {
    const Attribute* attribute = element.find(name);
    return static_cast<Enum>(attribute ? choiceOf(*attribute, labels) : 0);
}

Layout layoutOf(const Element& element) {
    return option<Layout>(element, "layout", {"stack", "row", "column", "grid"});
}

std::optional<Length> lengthIn(const Element& element, std::string_view name, Length area) {
    const Attribute* attribute = element.find(name);
    return attribute ? std::optional(lengthOf(*attribute).of(area)) : std::nullopt;
}

/// The two sides along an axis.
struct Sides {
    Length before;
    Length after;

    Length sum() const { return before + after; }
    Span shrink(Span span) const { return {span.start + before, span.size - sum()}; }
};

/// From one, two or four lengths: top, right, bottom, left.
Sides sidesOf(const Element& element, std::string_view name, Axis axis, Length area) {
    const Attribute* attribute = element.find(name);
    if (!attribute) return {};
    const auto words = wordsOf(*attribute);
    // Three words must be refused, as the wrap-around below would take the left side from the top
    // one.
    if (words.empty() || words.size() == 3 || words.size() > 4)
        throw SourceError(attribute->place, "\"{}\" takes one, two or four lengths", name);
    // The index wraps, so one word serves all four sides, and of two the first is top and bottom,
    // the second left and right.
    const auto side = [&](std::size_t index) { return lengthOf(words[index % words.size()]).of(area); };
    return axis == kAcross ? Sides{side(3), side(1)} : Sides{side(0), side(2)};
}

// An edge given by its own attribute replaces the margin on that side only; the other side keeps
// its margin.
Sides edgesOf(const Element& element, Axis axis, Length area) {
    const Sides margin = sidesOf(element, "margin", axis, area);
    return {lengthIn(element, kNames[axis].before, area).value_or(margin.before),
            lengthIn(element, kNames[axis].after, area).value_or(margin.after)};
}

/// One gap, or the one across and the one down.
float gapOf(const Element& parent, Axis axis) {
    const Attribute* gap = parent.find("gap");
    return gap ? numberOf(axis == kAcross ? pairOf(*gap).first : pairOf(*gap).second) : 0;
}

bool coversParent(const Element& element) {
    const Attribute* fill = element.find("fill");
    return fill && choiceOf(*fill, {"parent"}) == 0;
}

bool isInFlow(const Element& element) {
    return !coversParent(element) && !checkOr(element.find("float"), false);
}

std::vector<const Element*> childrenInFlow(const Element& parent) {
    std::vector<const Element*> children;
    for (const Element& child : parent.children) {
        if (isInFlow(child)) children.push_back(&child);
    }
    return children;
}

/// How many cells a grid of so many children has along an axis.
int cellCount(const Element& grid, std::size_t children, Axis axis) {
    // At least one column, since the count is divided by here and in placeInGrid.
    const int columns = std::max(1, integerOf(grid.require("columns")));
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    return axis == kAcross ? columns : std::max(1, (static_cast<int>(children) + columns - 1) / columns);
}

}  // namespace

void acceptPlacingAttributes(const Element& element) {
    for (const AxisNames& names : kNames) {
        // The results are dropped because find is called only to mark the attribute as used.
        for (const auto name : {names.size, names.before, names.after, names.center, names.nudge}) element.find(name);
    }
    for (const auto name : {"size", "margin", "grow", "push", "fill", "float"}) element.find(name);
}

std::optional<Length> Placement::sizeOf(const Element& element, Axis axis, Length area, bool hugs) const {
    const Attribute* given = element.find(kNames[axis].size);
    // No size means that the caller picks one: the rest of the room, or a share of the line.
    if (given && given->value == "fill") return std::nullopt;
    if (given && given->value != "auto") return lengthOf(*given).of(area);
    // The axis's own attribute wins over "size", even as "auto": with width="auto" and size="40"
    // only the height is 40.
    if (const Attribute* size = given ? nullptr : element.find("size"))
        return lengthOf(axis == kAcross ? pairOf(*size).first : pairOf(*size).second).of(area);

    auto size = naturalSize_(element, axis);
    // An explicit "auto" measures the children even where the caller did not ask for hugging.
    if (!size && (hugs || given)) size = sizeAroundChildren(element, axis);
    if (!size && given && !element.children.empty())
        throw SourceError(element.place, "<{}> needs a {}, as not all its children have one", element.writtenName,
                          given->name);
    return size ? std::optional(Length{*size}) : std::nullopt;
}

std::optional<float> Placement::sizeAroundChildren(const Element& parent, Axis axis) const {
    const Layout layout = layoutOf(parent);
    const auto children = childrenInFlow(parent);
    if (layout == Layout::Stack || children.empty()) return std::nullopt;
    const bool inLine = layout == (axis == kAcross ? Layout::Row : Layout::Column);
    // Justifying needs room to spare, which a line shrunk to its children would not have, so only
    // an explicit "auto" lets it shrink.
    if (inLine && parent.find("justify") && parent[kNames[axis].size] != "auto") return std::nullopt;
    const Attribute* rowHeight = layout == Layout::Grid && axis == kDown ? parent.find("rowHeight") : nullptr;

    float sum = 0, largest = 0;
    for (const Element* child : children) {
        const auto size = rowHeight ? Length{numberOf(*rowHeight)} : sizeOf(*child, axis, kWholeParent, true);
        // A child that takes what is left over has no size to contribute, so the parent can't be
        // measured either.
        if (!size || (inLine && numberOr(child->find("grow"), 0) > 0)) return std::nullopt;
        const Length outer = rowHeight ? *size : *size + edgesOf(*child, axis, kWholeParent).sum();
        // A share of the parent can't help decide the parent's own size.
        if (!outer.isFixed()) return std::nullopt;
        sum += outer.offset;
        largest = std::max(largest, outer.offset);
    }
    const int count = layout == Layout::Grid ? cellCount(parent, children.size(), axis)
                      : inLine               ? std::ssize(children)
                                             : 1;
    const Length padding = sidesOf(parent, "padding", axis, kWholeParent).sum();
    if (!padding.isFixed()) return std::nullopt;
    // Three children of 40 in a row with a gap of 10 and padding of 5 on each side give 120 + 20 +
    // 10 = 150. Across the line the count is 1, so no gap is added.
    return (inLine ? sum : largest * count) + gapOf(parent, axis) * (count - 1) + padding.offset;
}

Span Placement::placeByEdges(const Element& element, Axis axis, Span area, std::optional<float> alignment) const {
    const bool before = element.find(kNames[axis].before), after = element.find(kNames[axis].after);
    const auto center = lengthIn(element, kNames[axis].center, area.size);
    const Span room = edgesOf(element, axis, area.size).shrink(area);
    // With both edges set the size follows from them, and any size attribute is ignored.
    if ((before && after) || coversParent(element)) return room;

    const Length size = sizeOf(element, axis, area.size, before || after || center || alignment).value_or(room.size);
    // The center is measured from the area's own start, so margins don't shift it.
    if (center) return {area.start + *center - size * 0.5f, size};
    // An element without a size fills the room, leaving nothing to align. In an area of 200, a
    // size of 40 starts at 80 by default; with right="10" the room is 190 and it starts at 150.
    return {room.start + (room.size - size) * (before ? 0 : after ? 1 : alignment.value_or(0.5f)), size};
}

Box Placement::placeAlone(const Element& element, const Box& area) const {
    return {placeByEdges(element, kAcross, area[kAcross]), placeByEdges(element, kDown, area[kDown])};
}

std::vector<Span> Placement::placeInLine(const Element& parent, const std::vector<const Element*>& children, Axis axis,
                                         Span area) const {
    struct Item {
        Sides margins;
        Length size;
        float grow;
    };
    std::vector<Item> items;
    Length gap{gapOf(parent, axis)};
    // Each item below takes off one gap, one more than there are between items, so a gap is added
    // up front. For 300 with a gap of 10 and items of 50, 50 and one that grows, 310 - 60 - 60 -
    // 10 leaves 180.
    Length left = area.size + gap;
    float growth = 0;
    for (const Element* child : children) {
        const float grow = numberOr(child->find("grow"), 0);
        const auto size = grow > 0 ? std::nullopt : sizeOf(*child, axis, area.size, true);
        // A child with neither a size nor "grow" grows with weight 1; one with "grow" has its size
        // attribute ignored.
        items.push_back({edgesOf(*child, axis, area.size), size.value_or(Length{}), size ? 0 : grow > 0 ? grow : 1});
        left = left - items.back().size - items.back().margins.sum() - gap;
        growth += items.back().grow;
    }

    Length at = area.start;
    // Growing items use up what is left, so "justify" and "push" then have nothing to hand out.
    Length spare = growth > 0 ? Length{} : left;
    switch (option<Justify>(parent, "justify", {"start", "center", "end", "between"})) {
        case Justify::Start: break;
        case Justify::Center: at = at + std::exchange(spare, {}) * 0.5f; break;
        case Justify::End: at = at + std::exchange(spare, {}); break;
        // Three items share the spare length over two gaps; the lower bound of 1 keeps a single
        // item, or none, from dividing by zero or less.
        case Justify::Between: gap = gap + std::exchange(spare, {}) * (1 / std::max(1.f, items.size() - 1.f)); break;
    }
    std::vector<Span> spans;
    for (const Item& item : items) {
        // Whoever takes the spare length empties it, so only the first pushed child moves,
        // together with those after it, and only if "justify" has not spent it.
        if (checkOr(children[spans.size()]->find("push"), false)) at = at + std::exchange(spare, {});
        spans.push_back({at + item.margins.before, item.grow > 0 ? left * (item.grow / growth) : item.size});
        at = at + spans.back().size + item.margins.sum() + gap;
    }
    return spans;
}

std::vector<Box> Placement::placeInGrid(const Element& parent, const std::vector<const Element*>& children,
                                        const Box& area) const {
    const int columns = cellCount(parent, children.size(), kAcross);
    std::vector<Box> boxes;
    for (int index = 0; index < std::ssize(children); ++index) {
        Box cell;
        for (const Axis axis : {kAcross, kDown}) {
            const Length gap{gapOf(parent, axis)};
            // A gap is added before dividing because n cells have n - 1 gaps: 320 across with 3
            // columns and a gap of 10 gives 330 / 3 - 10 = 100, with cells at 0, 110 and 220.
            Length size = (area[axis].size + gap) * (1.f / cellCount(parent, children.size(), axis)) - gap;
            if (axis == kDown) size = lengthIn(parent, "rowHeight", area[axis].size).value_or(size);
            // Cells fill row by row: with 3 columns, index 4 lands in column 1 of row 1, counted
            // from zero.
            cell[axis] = {area[axis].start + (size + gap) * (axis == kAcross ? index % columns : index / columns),
                          size};
        }
        boxes.push_back(placeAlone(*children[index], cell));
    }
    return boxes;
}

std::vector<Box> Placement::placeChildren(const Element& parent, const Box& whole) const {
    Box area;
    for (const Axis axis : {kAcross, kDown})
        area[axis] = sidesOf(parent, "padding", axis, whole[axis].size).shrink(whole[axis]);

    const Layout layout = layoutOf(parent);
    const auto flow = childrenInFlow(parent);
    std::vector<Box> flowBoxes;
    if (layout == Layout::Stack) {
        for (const Element* child : flow) flowBoxes.push_back(placeAlone(*child, area));
    } else if (layout == Layout::Grid) {
        flowBoxes = placeInGrid(parent, flow, area);
    } else {
        const Axis along = layout == Layout::Row ? kAcross : kDown;
        const Axis across = layout == Layout::Row ? kDown : kAcross;
        std::optional<float> alignment;
        // Maps the choices to 0, 0.5 and 1. Setting "align" at all, even to "start", also makes
        // children hug their contents across the line.
        if (const Attribute* align = parent.find("align"))
            alignment = choiceOf(*align, {"start", "center", "end"}) / 2.f;
        for (const Span& span : placeInLine(parent, flow, along, area[along])) {
            Box box;
            box[along] = span;
            box[across] = placeByEdges(*flow[flowBoxes.size()], across, area[across], alignment);
            flowBoxes.push_back(box);
        }
    }

    std::vector<Box> boxes;
    auto next = flowBoxes.begin();
    for (const Element& child : parent.children) {
        // Boxes in flow are taken in the order childrenInFlow gave them, so both must use the same
        // test. Children out of flow are placed in the whole parent, ignoring its padding.
        Box box = isInFlow(child) ? *next++ : placeAlone(child, whole);
        // Nudges come last so that moving one child leaves its siblings where they are.
        for (const Axis axis : {kAcross, kDown})
            box[axis].start = box[axis].start + lengthIn(child, kNames[axis].nudge, area[axis].size).value_or(Length{});
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace layoutc
