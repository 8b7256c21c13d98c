#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "stage/Geometry.h"

namespace pennant {

/// A number that may follow the parent: `ofWidth` × its width + `ofHeight` × its height + `offset`.
struct Measure {
    float offset = 0;
    float ofWidth = 0;
    float ofHeight = 0;

    float resolve(Size parent) const { return offset + ofWidth * parent.width + ofHeight * parent.height; }
    bool operator==(const Measure&) const = default;
};

/// A point or a size, each half of which may follow the parent.
struct MeasurePair {
    Measure x;
    Measure y;

    Vec2 resolve(Size parent) const { return {x.resolve(parent), y.resolve(parent)}; }
    bool operator==(const MeasurePair&) const = default;
};

/// One text in English, Korean, Japanese and Traditional Chinese, by layout language index.
using Translations = std::array<std::string, 4>;

/// What a layout property holds. The numbers are stored in layout files.
enum class PropertyKind : std::uint8_t {
    Float,    ///< Measure
    Check,    ///< bool
    Integer,  ///< int
    Choice,   ///< int: the position of a label in the property's list
    String,   ///< std::string
    Byte,     ///< int, 0 to 255
    Color,    ///< Color
    Point,    ///< MeasurePair
    Size,     ///< MeasurePair
    Text,     ///< Translations
    Image,    ///< std::string: a path whose "/local_xx/" folders follow the node's language
};
inline constexpr int kPropertyKindCount = static_cast<int>(PropertyKind::Image) + 1;

using PropertyValue = std::variant<Measure, bool, int, std::string, Color, MeasurePair, Translations>;

/// A named value of one node in a layout file.
struct Property {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    PropertyValue value;
};

/// What a property's value depends on while it is applied.
struct PropertyContext {
    Size parentSize;
    int language = 0;      ///< the node's own layout language index, which its images follow
    int textLanguage = 0;  ///< the load's language index, which every text follows
};

/// Points every "/local_xx/" folder of an image path at the folder of a layout language index.
std::string localizedPath(std::string path, int language);

}  // namespace pennant
