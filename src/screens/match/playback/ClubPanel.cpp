/*
 * Keeps one club's card, skill badges, figures and batting order in step with the match. `refresh`
 * asks the match who is at bat or on the mound, redraws the card if that player is a new one, and
 * marks his row. Skill taps come back through button tags that `applyPlayerSkill` has set. The
 * match and the pace are held by reference, so changes to them show up at the next call.
 */
#include "screens/match/playback/ClubPanel.h"

#include "layouts/match/playback/interface.h"
#include "playengine/BEngineReplayData.h"
#include "player/PlayerCardController.h"
#include "shell/LayoutOwner.h"
#include "stage/DefaultTimeline.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

namespace Interface = layouts::gameplay_ui;
namespace Panel = layouts::PlayerPanel;
/// Either side's player, skill and order number their parts alike.
namespace Player = layouts::gp_player_L;
namespace Skill = layouts::gp_skill;
namespace Order = layouts::gp_order_L;
namespace Row = layouts::gp_order_row;

enum Figures { kPitching = 1, kBatting = 2 };
/// The three boxes of either page of figures.
namespace Boxes = layouts::Figures;
enum NameLook { kPlain = 1, kOpponentUp = 2, kOwnUp = 3 };
constexpr int kOpen = 1;
constexpr int kSkillsPerPlayer = 2;

/// The last row is the pitcher's.
int orderIndexOf(int row) {
    return row < MatchProgress::kBattersInOrder ? row : MatchProgress::kPitcherIndex;
}

}  // namespace

// The stars are set before they are animated. A card that is used again for another player gets
// his count and type in place of the former ones.
void setPlayerCardInfo(View card, const GamePlayer& player, const GameSide& club) {
    PlayerCardController::setPlayerCard(card, player, CardType::Small, club.team.teamCode);
    PlayerCardController::setFranchise(card, player.fchiseStarCnt, player.playerType);
    PlayerCardController::animFranchise(card);
}

// A place of the line-up numbers its badges' images as the panel's skills do.
void showSkillBadge(View badge, const std::string& code, const GameResult& result) {
    const auto skill = result.skills.find(code);
    const bool hasImage = skill != result.skills.end() && !skill->second.imgPath.empty();
    // There are three cases. An empty code hides the whole badge, a code without a known skill or
    // image path shows the badge without a picture, and a known skill with a path shows both.
    badge.setVisible(!code.empty()).child(Skill::kImage).setVisible(hasImage);
    if (hasImage) replaceImage(badge.child(Skill::kImage), skill->second.imgPath);
}

ClubPanel::ClubPanel(LayoutOwner& owner, View ui, TeamType club, const MatchProgress& match, const Pace& pace)
    : club_(club),
      match_(match),
      pace_(pace),
      panel_(ui.child(club == TeamType::Home ? Interface::kHomePanel : Interface::kAwayPanel)),
      order_(ui.child(club == TeamType::Home ? Interface::kHomeOrder : Interface::kAwayOrder)) {
    panel_.child(Panel::kUsersLine).setVisible(match.isUsers(club));
    // Empties both slots before any player is known. This also gives the buttons their tags, on
    // which `onClickedSkill` depends.
    for (int slot = 0; slot < kSkillsPerPlayer; ++slot) applyPlayerSkill(slot, "");
    applyBattingOrder(owner);
}

void ClubPanel::refresh() {
    const int index = isBatting() ? match_.battingIndex(club_) : MatchProgress::kPitcherIndex;
    if (const GamePlayer* player = match_.playerAt(index, club_)) {
        // The exchange stores the new id and compares the former one in a single step, so card and
        // skills are filled once per player. The figures below are written on each refresh.
        if (std::exchange(playerIdShown_, player->playerId) != player->playerId) applyPlayerCard(*player);
        applyPlayerRecord(player->playerId);
    }
    // Runs even when no player was found, so the names and the mark still follow the match.
    applyBattingOrderPlayerName(index);
}

void ClubPanel::applyPlayerCard(const GamePlayer& player) {
    setPlayerCardInfo(panel_.child(Panel::kPlayer, Player::kCard, 0), player, match_.side(club_));
    applyPlayerSkill(0, player.skillCode1);
    applyPlayerSkill(1, player.skillCode2);
}

/// The button's tag tells the panel and the slot.
void ClubPanel::applyPlayerSkill(int slot, const std::string& code) {
    const View badge = panel_.child(Panel::kFirstSkill + slot, 0, Skill::kBadge);
    showSkillBadge(badge, code, match_.result());
    const auto& skills = match_.result().skills;
    const auto skill = skills.find(code);
    // Keeps the skill's position in the map's iteration order, which `onClickedSkill` later hands
    // to `getSkillListPtr`. The number holds only as long as no skill is added to or removed from
    // the match's map.
    skillPlaces_[slot] = skill == skills.end() ? -1 : static_cast<int>(std::distance(skills.begin(), skill));
    badge.child(Skill::kButton).button().setTag(panel_.tag() + slot);
}

void ClubPanel::applyPlayerRecord(int playerId) {
    const PlayerRecords& season = match_.side(club_).seasonStatsOf(playerId);
    // Selects the page first and then writes to its boxes. Both pages number their boxes alike, so
    // the three lines below serve batters and pitchers.
    const View figures = panel_.child(Panel::kPlayer, Player::kFigures, 0).select(isBatting() ? kBatting : kPitching);
    figures.label(Boxes::kRateFigure, 0).setText(isBatting() ? season.batAvgStr : season.pitEraStr);
    figures.label(Boxes::kHomeRunsOrWins, 0).setNumber(isBatting() ? season.batHr : season.pitW);
    figures.label(Boxes::kRunsBattedInOrLosses, 0).setNumber(isBatting() ? season.batRbi : season.pitL);
}

void ClubPanel::animPitcherChange() {
    pace_.play(panel_.child(Panel::kPlayer), "pitcher_change");
}

bool ClubPanel::animActionSkill(std::span<const std::string, 2> codes) {
    bool isActive = false;
    for (int slot = 0; slot < kSkillsPerPlayer; ++slot) {
        // A slot without a code is left as it is, not put to rest. `restSkills` has to be called
        // between two plays.
        if (codes[slot] == kNoReplayCode) continue;
        panel_.child(Panel::kFirstSkill + slot, 0).play("skill");
        isActive = true;
    }
    return isActive;
}

void ClubPanel::restSkills() {
    for (int slot = 0; slot < kSkillsPerPlayer; ++slot)
        panel_.child(Panel::kFirstSkill + slot, 0).play(kDefaultTimeline);
}

void ClubPanel::onClickedSkill(View button) {
    // `GamePlayScene` passes each skill tap to both panels, and the range check makes the wrong
    // one ignore it. If this panel's tag were 10, its buttons would carry 10 and 11, and a tag of
    // 20 would give slot 10 and be dropped. The tags of the two panels must therefore lie at least
    // two apart.
    const int slot = button.tag() - panel_.tag();
    if (slot < 0 || slot >= kSkillsPerPlayer) return;
    if (const GameSkill* skill = match_.result().getSkillListPtr(skillPlaces_[slot])) {
        showBubble(panel_.child(Panel::kFirstBubble + slot, 0), skill->title, pace_);
    }
}

void ClubPanel::applyBattingOrder(LayoutOwner& owner) {
    const View rows = order_.child(Order::kRows);
    // The loop includes `kBattersInOrder` itself, which makes one row more than there are batters.
    // `orderIndexOf` turns that last row into the pitcher's index.
    for (int row = 0; row <= MatchProgress::kBattersInOrder; ++row) {
        const int index = orderIndexOf(row);
        const View line = owner.addRow(rows, "server/ccbi/gameplay_ccb/gp_order_row.ccbi");
        // Rows alternate between two colours per club: home uses 3 and 4, away 1 and 2. Index 0 of
        // the home club is even and gets 3 + 1 = 4, index 1 gets 3.
        line.child(Row::kRowColor).select((club_ == TeamType::Home ? 3 : 1) + (index % 2 == 0));
        const std::string number = index == MatchProgress::kPitcherIndex ? "P" : std::to_string(index + 1);
        line.label(Row::kNumber).setText(number);
        line.label(Row::kNumberShadow).setText(number);
        line.label(Row::kNote).setText("");
    }
    refreshList(rows);
}

void ClubPanel::applyBattingOrderPlayerName(int highlighted) {
    int row = 0;
    for (const View& line : order_.child(Order::kRows).children()) {
        // The rows carry no index of their own, so their order in the layout must stay the one in
        // which `applyBattingOrder` added them.
        const int index = orderIndexOf(row++);
        const GamePlayer& player = match_.side(club_).player(match_.getPlayerId(index, club_));
        // The mark goes by the index in the order and not by the player's id. Rows other than the
        // highlighted one return to the plain look, which also clears the previous mark.
        const NameLook look = index != highlighted ? kPlain : match_.isUsers(club_) ? kOwnUp : kOpponentUp;
        line.child(Row::kName).select(look).label(0).setText(player.name);
        line.child(Row::kGrade).select(player.playerType);
    }
}

void ClubPanel::onClickedBattingOrder(View button) {
    const bool opens = button.tag() == kOpen;
    order_.child(Order::kFoldSwitch).select(button.tag());
    // The name is put together from direction and side: opening the home order plays "c_in_R",
    // folding the away order plays "c_out_L".
    const std::string slide = std::string(opens ? "c_in_" : "c_out_") + (club_ == TeamType::Home ? "R" : "L");
    for (const View& line : order_.child(Order::kRows).children()) line.play(slide);
    order_.play(opens ? "p_in" : "p_out");
}

}  // namespace pennant
