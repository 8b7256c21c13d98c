#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pennant {

class JSONNode;

/// The six abilities of a batter, then the six of a pitcher.
enum class Ability { Con, Pow, Eye, Spd, Clu, FldBat, Mov, Loc, Stu, Men, Sta, FldPit };

inline constexpr std::array kAllAbilities{Ability::Con, Ability::Pow,    Ability::Eye, Ability::Spd,
                                          Ability::Clu, Ability::FldBat, Ability::Mov, Ability::Loc,
                                          Ability::Stu, Ability::Men,    Ability::Sta, Ability::FldPit};

/// The server's key for an ability: "fldBat" alone, "trFldBat" behind the prefix "tr".
std::string abilityKey(Ability ability, std::string_view prefix = {});

/// One value for each ability.
template <class T>
struct PerAbility {
    T& operator[](Ability ability) { return values[static_cast<std::size_t>(ability)]; }
    const T& operator[](Ability ability) const { return values[static_cast<std::size_t>(ability)]; }

    std::array<T, kAllAbilities.size()> values{};
};

using Abilities = PerAbility<int>;

/// The twelve numbers whose keys begin with `prefix`.
Abilities readAbilities(const JSONNode& json, std::string_view prefix = {});

}  // namespace pennant
