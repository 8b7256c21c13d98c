#pragma once

#include <array>
#include <functional>
#include <optional>

#include "tools/layoutc/Values.h"

namespace layoutc {

enum Axis { kAcross, kDown };

struct Span {
    Length start;
    Length size;
};

/// A rectangle in the space of the nearest real node, counted from its top left; indexed by Axis.
using Box = std::array<Span, 2>;

/// The size that an element has by nature: an image's, or a text's height.
using NaturalSize = std::function<std::optional<float>(const Element&, Axis)>;

/// Works out where stacks, rows, columns and grids put their children.
class Placement {
public:
    explicit Placement(NaturalSize naturalSize) : naturalSize_(std::move(naturalSize)) {}

    /// One box for each child of a parent that covers `whole`.
    std::vector<Box> placeChildren(const Element& parent, const Box& whole) const;
    /// The box of an element that goes by its edges alone.
    Box placeAlone(const Element& element, const Box& area) const;
    /// The element's size if it has one of its own. `hugs` lets a row, column or grid take its children's.
    std::optional<Length> sizeOf(const Element& element, Axis axis, Length area, bool hugs) const;

private:
    /// `alignment` is 0 for the start and 1 for the end; nothing for the default.
    Span placeByEdges(const Element& element, Axis axis, Span area, std::optional<float> alignment = {}) const;
    std::vector<Span> placeInLine(const Element& parent, const std::vector<const Element*>& children, Axis axis,
                                  Span area) const;
    std::vector<Box> placeInGrid(const Element& parent, const std::vector<const Element*>& children,
                                 const Box& area) const;
    std::optional<float> sizeAroundChildren(const Element& parent, Axis axis) const;

    NaturalSize naturalSize_;
};

/// Notes the attributes that place an element as used, whether or not its parent's layout had a use for each.
void acceptPlacingAttributes(const Element& element);

}  // namespace layoutc
