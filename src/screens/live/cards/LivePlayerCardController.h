#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "base/Object.h"
#include "model/LiveTeamController.h"
#include "screens/live/model/LiveGameDay.h"
#include "screens/live/model/LivePlayerSet.h"
#include "widget/View.h"

namespace pennant {

/// Drives Live cards. The static functions work on a card node: the root of a `getPlayerCardPathByCardType` layout.
/// An object remembers what the server has told about cards and opens their popups; a screen keeps one in a `Ref`.
class LivePlayerCardController : public Object {
public:
    /// The big card is 280 x 392 points, the middle one 136 x 190 and the small one 96 x 128.
    static std::string getPlayerCardPathByCardType(LiveCardType type);
    /// Fills both faces. Without a card of a known grade the front stays as it is.
    static void setPlayerCard(View card, const LivePlayerSet& set, LiveCardType type);
    /// Changes the grade that the front shows, and nothing else.
    static void setGradeBackGround(View card, const std::string& grade, LiveCardType type, const std::string& teamCode);
    static View getFrontPlayerCardNode(View card);

    static void animFrontIn(View card);
    static void animFrontGradeBackGround(View card, LiveCardType type);
    /// Turns the card over, unless it is turning.
    static void flip(View card);
    /// Fills the back of a big card anew and turns the card.
    static void turnOver(View card, const LivePlayerSet& set);
    /// Shows a face at once. Call it after `setPlayerCard`, which ends a turn under way.
    static void showFace(View card, bool front);
    static bool isFlipping(View card);
    static bool getFront(View card);
    /// Darkens the face that shows; 0 to 255.
    static void setDimmed(View card, int opacity);
    static void focusing(View card, bool on);
    /// Makes the card a button, "onClickedPlayerCard", with this tag. A card takes no touches until then.
    static void setPlayerCardBtn(View card, int tag);
    /// Call it after `setPlayerCard`, which replaces the front.
    static void setNoEarnedLp(View card, bool on);
    /// Badges the front of a filled middle card: a starting pitcher, else an injured player, else one without a game.
    static void setStatusForGame(View card, const LiveGameDay& day, const LivePlayerSet& set);

    /// Shows a photo, fetching it first if need be. Without one the sprite keeps its image.
    static void setPlayerImage(View sprite, const std::string& imgPath);
    /// The same, starting from a plain silhouette.
    static void setSimplePlayerImage(View sprite, const std::string& imgPath);
    static std::string getLeagueCodeByTeamCode(const std::string& teamCode);

    /// Remembers the statistics that a set has, so that nobody asks for them again.
    void setPlayerCardBackInfo(const LivePlayerSet& set);
    bool checkExsitPlayerCardBackInfo(std::int64_t kdxPlayerId) const { return backs_.contains(kdxPlayerId); }
    /// Asks for a player's statistics and remembers them.
    void requestPlayerCardBackInfo(std::int64_t kdxPlayerId, Callback<void(const LiveStats&)> onAnswer);
    /// The set with the statistics remembered for its player, if there are any.
    LivePlayerSet withBackInfo(LivePlayerSet set) const;

    /// Opens the popup of a card, asking for the card the first time. `playerId` tells special cards apart, and may
    /// be 0; `count` is the number of copies to show.
    void showPlayerCardPopup(std::int64_t kdxPlayerId, const std::string& grade, std::int64_t playerId = 0,
                             int count = 0);

private:
    const LivePlayerSet* findCard(std::int64_t kdxPlayerId, const std::string& grade, std::int64_t playerId) const;

    /// By card id.
    std::map<std::int64_t, LivePlayerSet> cards_;
    /// By player id.
    std::map<std::int64_t, LiveStats> backs_;
};

}  // namespace pennant
