/*
 * Fills the match-up from the next game and later animates its pitchers' cards. The show method
 * hides the panel or picks the home and away cases, then passes either club through showSide,
 * which writes logo, record, stamina, card and figures. The two animation methods touch nothing
 * but the cards bound by declareBindings.
 */
#include "screens/league/MatchUpPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "layouts/league/components.h"
#include "screens/league/LeagueCards.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Club = layouts::MatchClub;
namespace Figures = layouts::PitcherFigures;
constexpr int kMeterFill = 0;

}  // namespace

void MatchUpPanel::declareBindings(Bindings& bind, const char* cardName) {
    bind.member("ccbiMatchInfoNode", matchInfo_);
    bind.member("ccbiHomeAwaySwitch", homeAwaySwitch_);
    bind.member("ccbiStartingPitcherSwitch", startingPitcherSwitch_);
    for (const auto& [name, side] : {std::pair("Away", &away_), std::pair("Home", &home_)}) {
        bind.member(fmt::format("ccbi{}Club", name), side->club);
        bind.member(fmt::format("ccbi{}{}", name, cardName), side->card);
        bind.member(fmt::format("ccbi{}Figures", name), side->figures);
    }
}

void MatchUpPanel::show(const std::optional<GameInfo>& game, int ownTeamId) const {
    matchInfo_.setVisible(game.has_value());
    // Without a game the whole node is hidden, and the widgets below it keep what they last
    // showed.
    if (!game) return;
    const bool isAtHome = game->isAtHome(ownTeamId);
    homeAwaySwitch_.select(isAtHome ? "HOME" : "AWAY");
    startingPitcherSwitch_.select(isAtHome);
    showSide(away_, game->away, game->away.team.teamId == ownTeamId);
    showSide(home_, game->home, isAtHome);
}

void MatchUpPanel::animFranchise() const {
    for (const Side* side : {&home_, &away_}) PlayerCardController::animFranchise(side->card);
}

void MatchUpPanel::animBackEffect() const {
    for (const Side* side : {&away_, &home_}) PlayerCardController::animBackEffect(side->card);
}

void MatchUpPanel::showSide(const Side& side, const AwayHomeInfo& info, bool isOwnClub) {
    TeamController::setTeamCodeSprite(side.club.child(Club::kLogo), info.team.teamCode, TeamLogoType::L);
    side.club.label(Club::kName).setText(info.team.teamName);
    side.club.label(Club::kRecord).setText(recordText(info.record.winCnt, info.record.loseCnt));
    // The bar is scaled to what tiredness leaves: 30 gives 0.7, and 120 is clamped to 0. With no
    // pitcher named the bar is empty.
    side.club.child(Club::kStamina, kMeterFill)
        .setScaleX(info.pitcher ? std::clamp(1 - static_cast<float>(info.pitcher->tiredness) / 100, 0.f, 1.f) : 0);
    showStartingPitcher(side.card, info, isOwnClub);

    // This comes last because everything above also applies to a pitcher without statistics.
    if (!info.pitcherStat) return;
    // The labels are looked up inside the case that select returns, so both cases must use the
    // same tags.
    const View figures = side.figures.select(isOwnClub);
    figures.label(Figures::kWinsLosses).setText(fmt::format("{}–{}", info.pitcherStat->pitW, info.pitcherStat->pitL));
    figures.label(Figures::kEra).setText(info.pitcherStat->pitEraStr);
    figures.label(Figures::kStrikeouts).setNumber(info.pitcherStat->pitK);
}

}  // namespace pennant
