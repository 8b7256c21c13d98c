#pragma once

#include <span>
#include <string>

#include "screens/match/playback/MatchProgress.h"
#include "screens/match/playback/Pace.h"

namespace pennant {

class LayoutOwner;

/// One club's side of the screen: its batter's or pitcher's card with skills and figures, and its batting order.
class ClubPanel {
public:
    /// `ui` is the playing interface; `owner` loads the rows of the batting order.
    ClubPanel(LayoutOwner& owner, View ui, TeamType club, const MatchProgress& match, const Pace& pace);

    /// Shows whoever of the club is at bat or on the mound, and marks him in the batting order.
    void refresh();
    /// Turns the card over for a new pitcher.
    void animPitcherChange();
    /// Lights up the two skills that have a code; true if there was one.
    bool animActionSkill(std::span<const std::string, 2> codes);
    void restSkills();
    /// Names the skill behind a tapped button, if that is one of this panel's.
    void onClickedSkill(View button);
    /// Opens or folds the batting order, as the button's tag says.
    void onClickedBattingOrder(View button);

private:
    void applyPlayerCard(const GamePlayer& player);
    void applyPlayerSkill(int slot, const std::string& code);
    void applyPlayerRecord(int playerId);
    void applyBattingOrder(LayoutOwner& owner);
    void applyBattingOrderPlayerName(int highlighted);
    bool isBatting() const { return match_.batting() == club_; }

    TeamType club_;
    const MatchProgress& match_;
    const Pace& pace_;
    View panel_;
    View order_;
    int playerIdShown_ = 0;
    /// Where the two skills on show stand among those of the match; -1 for none.
    std::array<int, 2> skillPlaces_{};
};

/// Fills a card of the playback for a player of `club`.
void setPlayerCardInfo(View card, const GamePlayer& player, const GameSide& club);
/// Puts a skill's image into a badge, which is hidden for a player without a skill there.
void showSkillBadge(View badge, const std::string& code, const GameResult& result);

}  // namespace pennant
