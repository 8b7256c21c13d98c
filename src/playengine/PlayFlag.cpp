/*
 * Translates between flag numbers, their text names and `PlayFlag` through one table, in which a
 * name's position is its number. Both directions depend on the table keeping the order of the
 * enumerators.
 */
#include "playengine/PlayFlag.h"

#include <algorithm>
#include <array>

namespace pennant {

namespace {

constexpr auto kFlagNames = std::to_array<std::string_view>({
    "FLAG_NONE",
    "FLAG_SBUNT",
    "FLAG_SBUNT_FAIL2",
    "FLAG_SBUNT_FAIL3",
    "FLAG_BUNT",
    "FLAG_GRO_DEFAULT",
    "FLAG_GRO_DEFAULT_2OUT_2",
    "FLAG_GRO_DEFAULT_SS",
    "FLAG_GRO_DEFAULT_B2",
    "FLAG_GRO_DEFAULT_B1",
    "FLAG_GRO_DEFAULT_B3",
    "FLAG_GRO_FORCEHOME",
    "FLAG_INFIELD_FLYOUT",
    "FLAG_INFIELD_FOULFLYOUT",
    "FLAG_INFIELD_LINEDRIVE",
    "FLAG_DPLAY_H1",
    "FLAG_DPLAY_31",
    "FLAG_DPLAY_21",
    "FLAG_OUTFIELD_FOULFLYOUT",
    "FLAG_OVERRUN",
    "FLAG_OVERRUN_AND_NOTRELAYPLAYER",
    "FLAG_NOTRELAYPLAYER",
    "FLAG_ISP_L_BATTER",
    "FLAG_ISP_R_BATTER",
});
// This catches a missing or surplus name, but not two names that have changed places.
static_assert(kFlagNames.size() == static_cast<size_t>(PlayFlag::InsideTheParkRightBatter) + 1);

}  // namespace

std::string_view getIntFlagToStrFlag(int number) {
    return number >= 0 && number < std::ssize(kFlagNames) ? kFlagNames[number] : std::string_view{};
}

PlayFlag playFlagNamed(std::string_view name) {
    const auto found = std::ranges::find(kFlagNames, name);
    // The match is exact, and the position found is the flag's value: "FLAG_SBUNT" is at 1, which
    // is `SacrificeBunt`.
    return found == kFlagNames.end() ? PlayFlag::None : static_cast<PlayFlag>(found - kFlagNames.begin());
}

}  // namespace pennant
