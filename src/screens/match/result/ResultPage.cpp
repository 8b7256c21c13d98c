/*
 * Fills the result page from a GameResult, without keeping any state. applyGameResult writes the
 * scores and club names, then the inning grid, the deciding pitchers and the man of the match. It
 * sorts the two clubs into winner and loser once, and the helpers for pitchers and the man of the
 * match rely on that choice. Whatever the result has no data for is hidden or left unfilled.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "layouts/match/result.h"
#include "player/PlayerCardController.h"
#include "screens/match/result/ResultPages.h"
#include "services/LanguageController.h"
#include "shell/LayoutOwner.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr Color kOwnClubColor{239, 204, 43};
constexpr Color kOtherClubColor = kWhite;

namespace Page = layouts::GameResultScene;
namespace Inning = layouts::result_scoreslot;

// Names the case of a two-way switch in the layout, one look for the user's own club and one for
// the other.
const char* ownerCase(bool isMine) {
    return isMine ? "myTeam" : "0";
}

// Both clubs share this code because their nodes differ only in the side within the name: side
// "Away" and name "UserName_top" give "ccbiAwayUserName_top".
void applyClub(View page, const std::string& side, const GameTeam& team, bool isMine) {
    const auto member = [&](const char* name) { return page.member("ccbi" + side + name); };
    member("UserName_top").select(ownerCase(isMine)).label(0).setText(team.teamName);
    member("UserName_mid").setText(team.teamName).setColor(isMine ? kOwnClubColor : kOtherClubColor);
    TeamController::setTeamCodeSprite(member("TeamCode_top"), team.teamCode, TeamLogoType::M);
    TeamController::setTeamCodeSprite(member("TeamCode_mid"), team.teamCode, TeamLogoType::S);
}

// Writes one club's row into cells that must already exist, one for each inning. A negative run
// marks an inning without a score: it shows "-" and adds nothing. Runs of 2, 0 and -1 show as 2, 0
// and -, with a run total of 2. The totals' order is that of the columns: runs, hits, errors,
// walks.
void applyInnings(View grid, Inning::Tags row, View totalsGrid, const std::vector<GameScoreBoard>& innings) {
    std::array<std::int64_t, 4> totals{};
    for (int i = 0; const GameScoreBoard& inning : innings) {
        grid.at(i++).label(row).setText(inning.run < 0 ? "-" : std::to_string(inning.run));
        if (inning.run < 0) continue;
        totals = {totals[0] + inning.run, totals[1] + inning.hit, totals[2] + inning.error, totals[3] + inning.bb};
    }
    for (int column = 0; const std::int64_t total : totals) totalsGrid.label(column++).setNumber(total);
}

void applyScoreBoard(LayoutOwner& owner, View page, const GameResult& result) {
    owner.loadInto(page.member("pCcbiScoreboardNode"), LanguageController::isEnglish()
                                                           ? "server/ccbi/ui_league_result/result_score_en.ccbi"
                                                           : "server/ccbi/ui_league_result/result_score_.ccbi");
    auto* grid = page.member("ccbiScoreBoardGrid").as<QorGridLayer>();
    // Without innings for both clubs the board stays as loaded, with no inning cells.
    if (!grid || result.away.innings.empty() || result.home.innings.empty()) return;
    // The longer list decides, so that each inning of either club finds its cell in applyInnings.
    const int count = static_cast<int>(std::max(result.away.innings.size(), result.home.innings.size()));
    for (int inning = 1; inning <= count; ++inning) {
        owner.addRow(grid, "server/ccbi/ui_league_result/result_scoreslot.ccbi")
            .label(Inning::kInningNumber)
            .setNumber(inning);
    }
    applyInnings(grid, Inning::kAwayRuns, page.member("ccbiAwayRHEBGrid"), result.away.innings);
    applyInnings(grid, Inning::kHomeRuns, page.member("ccbiHomeRHEBGrid"), result.home.innings);
    grid->setCol(count);
    grid->refreshAndRewind();

    // After extra innings it is the last ones that show.
    if (QorClippingScrollNode* view = grid->scrollView()) {
        view->setScrollBarVisible(false);
        // Lines up the right edges of grid and view: a grid 1200 wide in a view 900 wide moves to
        // x = -300, which hides the first innings on the left. It needs the grid's final width, so
        // it follows the refresh with the new column count.
        grid->setPosition({view->size().width - grid->size().width, grid->position().y});
    }
}

/// Shows the club's first pitcher who is credited with the decision; the switch stays hidden without one.
void applyGamePitcher(View decision, const GameSide& club, int PlayerRecords::*credit, int myTeamId) {
    // The credit is a pointer to the field that counts the decision, so one search serves wins,
    // losses and saves.
    const auto credited =
        std::ranges::find_if(club.gameStats, [&](const auto& line) { return line.second.*credit > 0; });
    decision.setVisible(credited != club.gameStats.end());
    if (credited == club.gameStats.end()) return;

    const int playerId = credited->first;
    // The season's figures are taken as they stood before this match, so its own line is added. A
    // pitcher at 7 wins and 3 losses who is credited with this win shows "(8 - 3)"; for a save the
    // text holds the saves alone.
    const auto toDate = [&](int PlayerRecords::*count) {
        return std::int64_t{club.seasonStatsOf(playerId).*count} + credited->second.*count;
    };
    const View shown = decision.select(ownerCase(club.team.teamId == myTeamId));
    shown.label(Page::kPitcherName).setText(club.player(playerId).name);
    shown.label(Page::kPitcherRecord)
        .setText(credit == &PlayerRecords::pitS
                     ? fmt::format("(SV {})", toDate(credit))
                     : fmt::format("({} - {})", toDate(&PlayerRecords::pitW), toDate(&PlayerRecords::pitL)));
}

// Each value goes to two labels with neighbouring tags: tags 0 and 1 take the first value, 2 and 3
// the second, 4 and 5 the third.
void applyManOfTheMatch(View page, const GameResult& result, const GameSide& winner) {
    const View figures = page.member("ccbiMOMNode");
    const int playerId = result.momPlayerId;
    // The scores are compared again because after a draw `winner` is merely the away club. An id
    // of 0, or one that isn't among the winner's players, also brings up the "no man of the match"
    // node.
    const bool hasOne = result.away.score != result.home.score && playerId != 0 && winner.players.contains(playerId);
    figures.parent().setVisible(hasOne);
    page.member("pCcbiNoMOM").setVisible(!hasOne);
    if (!hasOne) return;

    const GamePlayer& player = winner.player(playerId);
    dressCard(page.member("ccbiManOfTheMatchPlayerNode"), player,
              {.clubCode = winner.team.teamCode, .stars = player.fchiseStarCnt});
    const PlayerRecords& line = winner.gameStatsOf(playerId);
    const bool isBatter = player.playerCategory == "FIELDER";
    using std::to_string;
    // A batter shows hits, home runs and runs batted in; a pitcher shows innings, earned runs and
    // strikeouts. Both arrays hold three texts, so the loop below fits either.
    const auto values = isBatter ? std::array{to_string(line.batHit), to_string(line.batHr), to_string(line.batRbi)}
                                 : std::array{line.pitIpStr, to_string(line.pitEr), to_string(line.pitK)};
    // Each figure is a label over its shadow.
    for (int tag = 0; tag < 2 * std::ssize(values); ++tag) figures.label(tag).setText(values[tag / 2]);
    page.member("ccbiMOMOffenceDefence").select(!isBatter);
}

}  // namespace

void applyGameResult(LayoutOwner& owner, View page, const GameResult& result, int myTeamId) {
    const View score = page.member("pCcbiScoreCompositeLabel");
    score.label(Page::kAwayScore).setNumber(result.away.score);
    score.label(Page::kHomeScore).setNumber(result.home.score);
    // Exactly one club is marked as the user's own: the away club if its id matches, otherwise the
    // home club.
    const bool isVisitor = result.away.team.teamId == myTeamId;
    applyClub(page, "Away", result.away.team, isVisitor);
    applyClub(page, "Home", result.home.team, !isVisitor);
    page.member("ccbiGameResult").select(result.winStatus);
    applyScoreBoard(owner, page, result);

    // On equal scores the away club passes as winner and the home club as loser. The pitcher
    // switches then depend only on whether someone in that club has the credit.
    const bool homeWon = result.away.score < result.home.score;
    const GameSide& winner = homeWon ? result.home : result.away;
    const GameSide& loser = homeWon ? result.away : result.home;
    applyGamePitcher(page.member("ccbiWinPitcherSwitch"), winner, &PlayerRecords::pitW, myTeamId);
    applyGamePitcher(page.member("ccbiLosePitcherSwitch"), loser, &PlayerRecords::pitL, myTeamId);
    applyGamePitcher(page.member("ccbiSavePitcherSwitch"), winner, &PlayerRecords::pitS, myTeamId);
    applyManOfTheMatch(page, result, winner);
}

}  // namespace pennant
