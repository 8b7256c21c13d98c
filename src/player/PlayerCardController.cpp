/*
 * Turns player data into the nodes of a card layout. Each whole-card overload reduces its model to
 * a `CardFace`, lets the base overload draw frame, photo and texts and wipe the previous player's
 * marks, and then adds the marks that its model can supply. Most marks are small layouts in holder
 * nodes that are emptied before they are refilled, so repeating a setter replaces a mark instead
 * of stacking it. Animations come last, because they play on whatever layouts the setters have
 * left in the holders.
 */
#include "player/PlayerCardController.h"

#include <fmt/format.h>

#include <algorithm>

#include "layouts/player/cards.h"
#include "model/MyTeam.h"
#include "player/PlayerController.h"
#include "services/CCBFileController.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/SoundPlayerUtils.h"
#include "stage/DefaultTimeline.h"
#include "stage/Label.h"
#include "stage/Opacity.h"
#include "widget/LayoutButton.h"
#include "widget/QorCompositeLabel.h"
#include "widget/QorGridLayer.h"
#include "widget/QorPriorityMenu.h"
#include "widget/TeamController.h"

namespace pennant {
namespace PlayerCardController {
namespace {

namespace Card = layouts::CardBody;
constexpr int kMaxStars = 5;
constexpr Color kContractFailedColor{255, 0, 0};
constexpr int kEmptyCardOpacity = 110;

// Looks only under the player node. The condition, the star grid and the entrance effect hang
// directly from the card, so they are fetched with `card.child` instead.
View part(View card, Card::Tags tag) {
    return card.child(Card::kPlayerNode, tag);
}

/// The layout in a holder, if it has one.
View contentOf(View holder) {
    // Callers chain calls straight onto the result, so they rely on an empty `View` accepting
    // them.
    return holder.childCount() > 0 ? holder.at(0) : View();
}

View addLayout(View parent, const std::string& name, Size size) {
    if (!parent) return {};
    const std::string path = fmt::format("server/ccbi/common_01/{}.ccbi", name);
    return parent.add(CCBFileController::GetInstance()->loadPath(path, nullptr, size));
}

/// Empties the holder and, if wanted, gives it a layout of its size.
View fillHolder(View holder, const std::string& name, bool wanted = true) {
    // Emptying happens even when no layout is wanted: passing false is how the setters below take
    // a mark off.
    holder.removeAllChildren();
    return wanted ? addLayout(holder, name, holder.size()) : View();
}

void setFrame(View card, CardType type, const CardFace& face) {
    const auto layout = [&](const char* piece) {
        // A large platinum card asks for "bg/pc_s_02_bg_P" and "bg/pc_s_02_n_P". `gradeLetter`
        // narrows the grade to a known letter, so an odd grade string can't end up in the path.
        return fmt::format("bg/pc_s_0{}_{}_{}", static_cast<int>(type), piece,
                           PlayerController::gradeLetter(face.grade));
    };
    fillHolder(part(card, Card::kBackground), layout("bg"));
    fillHolder(part(card, Card::kNameBackground), layout("n"));
}

/// Within the card's width reference, a long name is squeezed a little before it is cut short; a card without one
/// shows the name as it is.
void setName(View card, const std::string& name, int year) {
    constexpr float kLongestUncut = 1.2f;
    const View line = part(card, Card::kNameLine);
    const View nameLabel = line.label(Card::kName);
    // The year is written first because its width comes off the room left for the name.
    const float yearWidth = line.label(Card::kYear).setText(PlayerController::getSubYear(year)).size().width;
    const View reference = getPlayerNode(card).find(Card::kNameWidth);
    const float room = reference.size().width;
    // With a reference 100 wide and a year 20 wide, the name is cut at 100 * 1.2 - 20 = 100. Name
    // and year then measure at most about 120, which the scale below brings back to 100.
    if (reference)
        QorUtils::wordWrap(nameLabel.as<Label>(), name, room * kLongestUncut - yearWidth, QorUtils::WrapMode::Ellipsis);
    else
        nameLabel.setText(name);
    if (auto* pieces = line.as<QorCompositeLabel>()) pieces->repaint();
    const float length = nameLabel.size().width + yearWidth;
    // A line that fits is set back to 1, since a reused card may still carry the squeeze of a
    // longer name.
    line.setScaleX(reference && length > room ? room / length : 1);
}

// An empty result means that the grade has no entrance; `animAppearEffect` tests for it.
std::string getAppearEffectAnimNameByGrade(const std::string& grade) {
    if (grade == "B" || grade == "S") return "p_card_b_s_start_eff";
    if (grade == "G") return "p_card_g_start_eff";
    return grade == "P" ? "p_card_p_start_eff" : "";
}

}  // namespace

void setPlayerCard(View card, const CardFace& face, CardType type, const std::string& clubCode) {
    // Undoes the dimming of `setEmptyCard`. A false result ends the call before any part is
    // filled.
    if (!getPlayerNode(card).setOpacity(kOpaque)) return;
    setFrame(card, type, face);
    PlayerController::setPlayerImage(part(card, Card::kPhoto), face.photo);
    setOverall(card, face.overall);
    setName(card, face.name, face.year);
    setPosition(card, face.position, face.grade);
    showClub(part(card, Card::kLogo), face.teamCode, clubCode);

    // Cards are reused, so each mark of the former player has to go here. Condition and franchise
    // are cleared through their own setters, with the values that stand for none.
    for (const Card::Tags mark : {Card::kTeamSpirit, Card::kFeeling, Card::kStatUp})
        part(card, mark).removeAllChildren();
    setCondition(card, {});
    setFranchise(card, 0, face.grade);
}

void setPlayerCard(View card, const TeamPlayer& player, CardType type, const std::string& clubCode, bool detail) {
    // Has to come first: it clears the marks that the following lines put on.
    setPlayerCard(card, cardFaceOf(player), type, clubCode);
    // The base call has already written the overall in white; this repeats it with the condition,
    // which may turn it red.
    setOverall(card, player.overall, player.condition);
    setFranchise(card, player.playerId, player.playerType, checkMyTeamPlayer(player.teamId));
    setTeamSpirit(card, player.teamCode, clubCode, player.playerType);
    // Without `detail`, the level-up mark and the condition stay as the base call left them, which
    // is cleared.
    if (!detail) return;
    setStatUp(card, player);
    setCondition(card, player.condition);
}

void setPlayerCard(View card, const Player& player, CardType type, const std::string& clubCode, bool mine) {
    setPlayerCard(card, cardFaceOf(player), type, clubCode);
    // Looks the stars up by `catalogueId`, whereas the `TeamPlayer` overload passes `playerId`.
    setFranchise(card, player.catalogueId, player.playerType, mine);
}

void setPlayerCard(View card, const SimplePlayer& player, CardType type, const std::string& clubCode) {
    setPlayerCard(card, cardFaceOf(player), type, clubCode);
}

void setPlayerCard(View card, const GamePlayer& player, CardType type, const std::string& clubCode) {
    setPlayerCard(card, cardFaceOf(player), type, clubCode);
}

// The order matters. The base call writes an overall of 0 and makes the node opaque, so the text
// is blanked and the node dimmed only afterwards. The year of 0 gives an empty year text.
void setEmptyCard(View card, CardType type) {
    setPlayerCard(card, CardFace{.grade = "S"}, type, {});
    part(card, Card::kOverall).setText("");
    getPlayerNode(card).setOpacity(kEmptyCardOpacity);
}

void setOverallVisible(View card, bool visible) {
    part(card, Card::kOverall).setVisible(visible);
}

void setOverall(View card, int overall, const std::string& condition) {
    showOverall(part(card, Card::kOverall), overall, condition == "CONTRACT_FAILED");
}

void setPosition(View card, const std::string& position, const std::string& grade) {
    part(card, Card::kPosition)
        .setText(PlayerController::MakeB123to123B(position))
        .setColor(PlayerController::getColorByGrade(grade));
}

void setTeamSpirit(View card, const std::string& playerClubCode, const std::string& clubCode,
                   const std::string& grade) {
    // The test for an empty code keeps two missing codes, such as that of a user before sign-in,
    // from counting as the same club.
    const bool isAtHome = !playerClubCode.empty() && playerClubCode == clubCode;
    fillHolder(part(card, Card::kTeamSpirit), "fast/pc_team_spirit_particle", isAtHome).child(0).select(grade);
}

void clearTeamSpirit(View card) {
    part(card, Card::kTeamSpirit).removeAllChildren();
}

void setCondition(View card, const std::string& condition) {
    // An empty condition leaves the holder without a layout, which is why `getConditionNode` is
    // then empty too.
    fillHolder(card.child(Card::kCondition), "fast/pc_condition", !condition.empty()).child(0).select(condition);
}

void setFeeling(View card, const std::string& feeling) {
    fillHolder(part(card, Card::kFeeling), "fast/pc_feeling").child(0).select(feeling);
}

void setStatUp(View card, const TeamPlayer& player) {
    // Only the six abilities of the player's category count; a rise in any other brings no mark.
    const bool levelledUp = std::ranges::any_of(PlayerController::abilityRowsOf(player),
                                                [&](Ability ability) { return player.upCnt[ability] > 0; });
    fillHolder(part(card, Card::kStatUp), "fast/pc_lv_up", levelledUp);
}

void setFranchise(View card, int stars, const std::string& grade) {
    // The glow is loaded in its default timeline and waits there until `animFranchise` picks one
    // by the number of stars.
    fillHolder(part(card, Card::kFranchiseEffect), "fast/pc_s_eff_f", stars >= 1 && grade == "P")
        .play(kDefaultTimeline);
    // A platinum player with 7 stars gets 5 cells; any other grade gets an empty grid.
    fillFranchiseStars(card.child(Card::kStarGrid), grade == "P" ? std::min(stars, kMaxStars) : 0);
    part(card, Card::kFranchiseLine).setVisible(stars == kMaxStars);
}

void setFranchise(View card, int playerId, const std::string& grade, bool mine) {
    setFranchise(card, PlayerController::getFranchiseStar(playerId, mine), grade);
}

// False while the user's team is not loaded, so such a player's stars are looked up in the other
// club's list.
bool checkMyTeamPlayer(int teamId) {
    const auto& team = GameContext::getInstance()->team;
    return team && team->teamId == teamId;
}

void onTap(View card, Callback<void(Node*)> handler) {
    // The click sound is set only if the node is a `LayoutButton`; otherwise the handler is
    // attached without it.
    if (auto* button = getPlayerBtn(card).show().onTap(std::move(handler)).as<LayoutButton>())
        button->setClickEffect(SoundPlayerUtils::getInstance()->getButtonEffectName("onClickedPlayer"));
}

void setBtnTag(View card, int tag) {
    getPlayerBtn(card).button().setTag(tag);
}

void setBtn(View card, bool enabled, std::optional<int> priority, bool checkParent) {
    auto* menu = getPlayerBtn(card).as<QorPriorityMenu>();
    if (!menu) return;
    // Without a value, the menu keeps the priority it has.
    if (priority) menu->setPriority(*priority);
    menu->setCheckParent(checkParent);
    menu->setTouchEnabled(enabled);
}

View cardOf(View button) {
    // Climbs from the button to its menu, then to the player node, then to the card. Another level
    // of nesting in the layout would make this return the wrong node.
    return button.parent().parent().parent();
}

View getPlayerNode(View card) {
    return card.child(Card::kPlayerNode);
}

View getBackground(View card) {
    return contentOf(part(card, Card::kBackground));
}

View getPlayerBtn(View card) {
    const View button = part(card, Card::kButton);
    return button.as<QorPriorityMenu>() ? button : View();
}

View getConditionNode(View card) {
    return contentOf(card.child(Card::kCondition));
}

void animNone(View card) {
    card.play(kDefaultTimeline);
    // The level-up mark is a layout of its own, so the card's timeline doesn't reach it.
    contentOf(part(card, Card::kStatUp)).play(kDefaultTimeline);
}

void animBackEffect(View card) {
    card.play("p_card_nomal_eff");
    contentOf(part(card, Card::kStatUp)).play("replay");
}

void animAppearEffect(View card, const std::string& grade, float delay, Callback<> done) {
    const std::string timeline = getAppearEffectAnimNameByGrade(grade);
    // With no entrance to wait for, `done` runs before this function returns, and `delay` is
    // ignored.
    if (timeline.empty()) return done();
    card.playWith(timeline, {.delay = delay, .done = std::move(done)});
    // The effect gets the same timeline name and delay as the card so that both keep in step.
    // `done` hangs on the card's timeline alone, so it comes once.
    fillHolder(card.child(Card::kAppearEffect), "fast/pc_appear").playWith(timeline, {.delay = delay});
}

void animFranchise(View card, FranchiseStarAnimTag stars) {
    const View grid = card.child(Card::kStarGrid);
    // The glow is chosen by the stars now in the grid, so `setFranchise` has to run first. Two
    // stars play "franchise_1-3", five play "franchise_5".
    contentOf(part(card, Card::kFranchiseEffect)).play(getFranchiseEffectAnimName(grid.childCount()));
    animFranchiseStars(grid, stars);
}

void showClub(View logo, const std::string& playerClubCode, const std::string& clubCode) {
    const Club* club = findClubEver(playerClubCode);
    // Set both ways, because a logo hidden for an unknown club must come back when the card is
    // reused.
    logo.setVisible(club != nullptr);
    if (club) TeamController::setTeamCodeSprite(logo, TeamController::cardLogoName(clubCode, playerClubCode));
}

void showOverall(View label, int overall, bool isOutOfContract) {
    label.setNumber(overall).setColor(isOutOfContract ? kContractFailedColor : kWhite);
}

std::string getFranchiseEffectAnimName(int stars) {
    // A count of 0, or one above 5, falls through to the default timeline.
    if (stars >= 1 && stars <= 3) return "franchise_1-3";
    return stars == 4 ? "franchise_4" : stars == 5 ? "franchise_5" : kDefaultTimeline;
}

std::string getFranchiseStarAnimName(FranchiseStarAnimTag tag) {
    return tag == FranchiseStarAnimTag::Shown ? "Default" : tag == FranchiseStarAnimTag::In ? "in" : kDefaultTimeline;
}

void fillFranchiseStars(View grid, int count) {
    auto* cells = grid.as<QorGridLayer>();
    if (!cells) return;
    cells->clear();
    // The tags run from 1 to `count`; `animFranchiseStars` finds the stars by these numbers.
    for (int star = 1; star <= count; ++star)
        addLayout(grid, "fast/pc_franchise_star", cells->getItemSize()).setTag(star).play(kDefaultTimeline);
    // As many columns as stars puts them in one row. An empty grid still gets one column.
    cells->setCol(std::max(count, 1));
    cells->refresh();
}

void animFranchiseStars(View grid, FranchiseStarAnimTag tag, float interval) {
    const int count = grid.childCount();
    for (int star = count; star >= 1; --star) {
        // With 5 stars and an interval of 0.2, star 5 starts at 0, star 4 at 0.2 and star 1 at
        // 0.8. The other tags start all stars together.
        const float delay = tag == FranchiseStarAnimTag::In ? interval * (count - star) : 0;
        grid.child(star).playWith(getFranchiseStarAnimName(tag), {.delay = delay});
    }
}

}  // namespace PlayerCardController

std::string userClubCode() {
    const auto& team = GameContext::getInstance()->team;
    return team ? team->teamCode : std::string();
}

// Needs a card that already has its face, because filling the face would wipe the feeling and
// stars set here.
void finishCard(View card, const std::string& grade, const CardDressing& dressing) {
    using namespace PlayerCardController;
    // The `TeamPlayer` overload may already have put the sparkles on, so leaving them out means
    // removing them.
    if (!dressing.teamSpirit) clearTeamSpirit(card);
    setFeeling(card, dressing.feeling);
    // Replaces the stars that the face overload took from the franchise list; an explicit 0
    // removes them.
    if (dressing.stars) setFranchise(card, *dressing.stars, grade);
    if (dressing.tag) setBtnTag(card, *dressing.tag);
    if (dressing.onTap) onTap(card, dressing.onTap);
    // Animations follow all the setters, since `setFranchise` puts in a fresh glow and stars at
    // rest. A card that doesn't animate keeps them at rest until its screen calls `animFranchise`.
    if (!dressing.animates) return animNone(card);
    animBackEffect(card);
    animFranchise(card);
}

}  // namespace pennant
