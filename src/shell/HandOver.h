#pragma once

#include <memory>
#include <string>
#include <variant>

namespace pennant {

struct GameResult;

/// The language that the title screen is to be fetched in: "EN", "KO", "JA" or "TW".
struct RequestedLanguage {
    std::string code;
};

/// How a match is started: handed to its preparation, or to its playback, which hands it on to its result.
struct MatchStart {
    /// The preparation asks for the match although players are injured.
    bool despiteInjuries = false;
    /// Started from the friend list, to which the result leads back.
    bool fromFriendList = false;
};

/// The one value that a screen hands to the next.
using HandOver = std::variant<std::monostate, int, RequestedLanguage, MatchStart, std::shared_ptr<GameResult>>;

/// Handed to the league's next step by a club that has won the title.
constexpr int kHandOverChampion = 49;

/// The shop is handed its tab plus the bottom bar's context code.
constexpr int kShopTabUnit = 100000;
enum ShopTab : int { kShopTabAp = 2, kShopTabTeam = 3, kShopTabCash = 4, kShopTabSkill = 5 };

/// Handed to the off-season's main screen.
enum OffSeasonStep : int {
    kStepOwnerVisit = 1,
    kStepManagerContract = 2,
    kStepPlayerRenewal = 3,
    kStepNonTenderFA = 4,
    kStepsDone = 5,
};

}  // namespace pennant
