#pragma once

#include <optional>
#include <string>

#include "model/GamePlayer.h"
#include "model/TeamPlayer.h"
#include "widget/View.h"

// A layout holds a card as <PlayerCard/> (104 × 140) or <PlayerCard type="2"/> (148 × 200); `width` scales either.
// Code fills it in one call:
//     dressCard(card, player, {.clubCode = team.teamCode, .tag = player.playerId, .onTap = {this, &Screen::onCard}});
namespace pennant {

/// Which frame a card gets; the large one has more ornament.
enum class CardType { Small = 1, Large = 2 };

inline constexpr const char* kSmallCardLayout = "server/ccbi/common_01/pc_s_01.ccbi";
inline constexpr const char* kLargeCardLayout = "server/ccbi/common_01/pc_s_02.ccbi";

/// What every card shows, whichever model it comes from.
struct CardFace {
    std::string grade;
    std::string photo;
    int overall = 0;
    std::string name;
    int year = 0;
    std::string position;
    std::string teamCode;
};

/// The face of any model that has the usual fields. A catalogue record shows the catalogue's overall, a club's player
/// the club's.
template <class Model>
CardFace cardFaceOf(const Model& player) {
    int overall = 0;
    if constexpr (requires { player.overall; })
        overall = player.overall;
    else
        overall = player.catalogueOverall;
    CardFace face{player.playerType, player.imgPath, overall, player.name, player.peakYear, {}, player.teamCode};
    if constexpr (requires { player.playerPos; })
        face.position = player.playerPos;
    else
        face.position = player.pos;
    return face;
}

/// How franchise stars come on: all at once, one after another, or not yet.
enum class FranchiseStarAnimTag { Hidden = 0, Shown = 1, In = 2 };

/// Fills player cards and runs their animations. Every function takes the card's root.
namespace PlayerCardController {

// Whole cards. Each takes off the marks of the player shown before. `clubCode` is the club whose card it is.
// Franchise stars and glow stay unseen until `animFranchise`.

void setPlayerCard(View card, const CardFace& face, CardType type, const std::string& clubCode);
/// With his team-spirit mark and stars; `detail` adds the level-up mark and the condition.
void setPlayerCard(View card, const TeamPlayer& player, CardType type, const std::string& clubCode,
                   bool detail = false);
/// With his stars in the user's franchise list, or in that of the club being viewed.
void setPlayerCard(View card, const Player& player, CardType type, const std::string& clubCode, bool mine = true);
void setPlayerCard(View card, const SimplePlayer& player, CardType type, const std::string& clubCode);
void setPlayerCard(View card, const GamePlayer& player, CardType type, const std::string& clubCode);
/// A card with nobody on it, for a slot whose player is missing.
void setEmptyCard(View card, CardType type = CardType::Small);

// Single marks

/// Red for the condition "CONTRACT_FAILED".
void setOverall(View card, int overall, const std::string& condition = {});
void setOverallVisible(View card, bool visible);
void setPosition(View card, const std::string& position, const std::string& grade);
/// Sparkles on the card of a player who is at his own club.
void setTeamSpirit(View card, const std::string& playerClubCode, const std::string& clubCode, const std::string& grade);
void clearTeamSpirit(View card);
/// "TIRED", "INJURY", "REST", "CONTRACT_FAILED" or "ineligible"; empty for none.
void setCondition(View card, const std::string& condition);
/// "BEST", "GOOD", "NORMAL", "BAD" or "WORST"; empty for none.
void setFeeling(View card, const std::string& feeling);
void setStatUp(View card, const TeamPlayer& player);
/// Glow, stars and the line of five stars; only a platinum card gets the first two.
void setFranchise(View card, int stars, const std::string& grade);
void setFranchise(View card, int playerId, const std::string& grade, bool mine);
bool checkMyTeamPlayer(int teamId);

/// A model of a higher folder that has the usual fields, with his stars in the user's franchise list.
template <class Model>
requires(!std::derived_from<Model, Player>) void setPlayerCard(View card, const Model& player, CardType type,
                                                               const std::string& clubCode) {
    setPlayerCard(card, cardFaceOf(player), type, clubCode);
    setFranchise(card, player.playerId, player.playerType, true);
}

// The button, which takes no touches until it has a handler

/// The handler may take the button, which carries the tag.
void onTap(View card, Callback<void(Node*)> handler);
void setBtnTag(View card, int tag);
void setBtn(View card, bool enabled, std::optional<int> priority = {}, bool checkParent = false);
/// The card that a tapped button lies on.
View cardOf(View button);

// Parts of a card

View getPlayerNode(View card);
/// The frame's layout, which has the timeline "ladder_in".
View getBackground(View card);
/// The card's button menu; empty when the card has none, or another kind of node in its place.
View getPlayerBtn(View card);
/// Empty while the card shows no condition.
View getConditionNode(View card);

// Animations

void animNone(View card);
/// A gleam over the card; its level-up mark starts to bob.
void animBackEffect(View card);
/// The card's entrance, the grander the higher its grade. An unknown grade has none, and `done` comes at once.
void animAppearEffect(View card, const std::string& grade, float delay = 0, Callback<> done = {});
/// The glow and the stars that the card was given.
void animFranchise(View card, FranchiseStarAnimTag stars = FranchiseStarAnimTag::Shown);

// For cards and profiles alike

/// The logo of the player's club; an unknown club has none.
void showClub(View logo, const std::string& playerClubCode, const std::string& clubCode);
void showOverall(View label, int overall, bool isOutOfContract);
/// The timeline of a franchise glow.
std::string getFranchiseEffectAnimName(int stars);
std::string getFranchiseStarAnimName(FranchiseStarAnimTag tag);
/// Fills a grid with `count` stars. A card shows five at most, a profile every one.
void fillFranchiseStars(View grid, int count);
/// Plays a grid's stars from the last to the first; with `In`, `interval` seconds apart.
void animFranchiseStars(View grid, FranchiseStarAnimTag tag, float interval = 0.2f);

}  // namespace PlayerCardController

/// What `dressCard` does besides the face.
struct CardDressing {
    CardType type = CardType::Small;
    /// The club whose card it is; the user's if left out.
    std::optional<std::string> clubCode = {};
    bool teamSpirit = true;
    /// For a `TeamPlayer`: his level-up mark and condition.
    bool detail = false;
    std::string feeling = {};
    /// In place of the stars of the franchise list.
    std::optional<int> stars = {};
    std::optional<int> tag = {};
    Callback<void(Node*)> onTap = {};
    /// Off for a card whose gleam, glow and stars its screen starts later, once the card is in sight.
    bool animates = true;
};

/// The code of the user's club; empty before sign-in.
std::string userClubCode();
/// The second half of `dressCard`, for a card that has its face.
void finishCard(View card, const std::string& grade, const CardDressing& dressing);

/// Fills a card from any player model and starts its gleam, glow and stars, unless told not to.
template <class Model>
void dressCard(View card, const Model& player, const CardDressing& dressing = {}) {
    const std::string clubCode = dressing.clubCode.value_or(userClubCode());
    if constexpr (std::derived_from<Model, TeamPlayer>)
        PlayerCardController::setPlayerCard(card, player, dressing.type, clubCode, dressing.detail);
    else
        PlayerCardController::setPlayerCard(card, player, dressing.type, clubCode);
    finishCard(card, player.playerType, dressing);
}

}  // namespace pennant
