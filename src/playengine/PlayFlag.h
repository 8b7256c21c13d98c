#pragma once

#include <string_view>

namespace pennant {

/// How a record wants its play fielded. The values are the numbers on the wire.
enum class PlayFlag {
    None,
    SacrificeBunt,
    SacrificeBuntFailsAtSecond,
    SacrificeBuntFailsAtThird,
    Bunt,
    Grounder,
    GrounderWithTwoOuts,
    GrounderToShortstop,
    GrounderToSecond,
    GrounderToFirst,
    GrounderToThird,
    ForceAtHome,
    InfieldFly,
    InfieldFoulFly,
    InfieldLineDrive,
    DoublePlayHomeFirst,
    DoublePlayThirdFirst,
    DoublePlaySecondFirst,
    OutfieldFoulFly,
    Overrun,
    OverrunWithoutRelay,
    WithoutRelay,
    InsideTheParkLeftBatter,
    InsideTheParkRightBatter,
};

/// The name of flag `number`, such as "FLAG_SBUNT"; empty when there is no such flag.
std::string_view getIntFlagToStrFlag(int number);
/// The flag with that name; `None` for any other text.
PlayFlag playFlagNamed(std::string_view name);

constexpr bool isSacrificeBunt(PlayFlag flag) {
    return flag >= PlayFlag::SacrificeBunt && flag <= PlayFlag::SacrificeBuntFailsAtThird;
}

constexpr bool isAnyBunt(PlayFlag flag) {
    return flag == PlayFlag::Bunt || isSacrificeBunt(flag);
}

constexpr bool isInsideThePark(PlayFlag flag) {
    return flag == PlayFlag::InsideTheParkLeftBatter || flag == PlayFlag::InsideTheParkRightBatter;
}

}  // namespace pennant
