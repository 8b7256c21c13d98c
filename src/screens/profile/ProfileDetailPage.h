#pragma once

#include <map>
#include <optional>

#include "model/PlayerRecords.h"
#include "model/TeamPlayer.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// What a detail page shows besides career years, position ratings and advanced abilities.
struct ProfileDetail {
    enum class Extent {
        Catalogue,  ///< Nothing more.
        Market,     ///< His contract and growth.
        Full,       ///< Those, his records, his way to a franchise star and the growth graph.
    };

    /// Chosen once for a `<ProfilePages>`: the rows that it leaves out do not come back.
    Extent extent = Extent::Full;
    /// The club's records by player id; either may be null.
    const std::map<int, PlayerRecords>* leagueStats = nullptr;
    const std::map<int, PlayerRecords>* ladderStats = nullptr;
    /// Shows the franchise goals even though his contract has run out.
    bool ignoreContract = false;
    /// The touch priority of the buttons that open and close the records; by default the owner's buttons'.
    std::optional<int> extendButtonPriority;
};

/// Turns a `<ProfilePages>` to a page, which is loaded on first use, and returns the page's root.
View turnToPage(LayoutOwner& owner, View pages, const std::string& name, const std::string& layoutPath);

/// Turns a `<ProfilePages>` to the detail page of the player's category and fills it.
void showProfileDetail(LayoutOwner& owner, View pages, const TeamPlayer& player, const ProfileDetail& detail);

}  // namespace pennant
