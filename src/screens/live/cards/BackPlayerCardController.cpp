/*
 * Fills the back of a player card at three levels of detail, chosen by the card type. The big back
 * shows the player, the points with a labelled graph, the season rank and six season figures; the
 * middle one shows the last name and the points with an unlabelled graph; any other type shows
 * just the last points and their date. All of it is read from the LivePlayerSet passed in, apart
 * from the latest date, which comes from LiveGameContext.
 */
#include "screens/live/cards/BackPlayerCardController.h"

#include <fmt/format.h>

#include "layouts/live/cards.h"
#include "model/Figures.h"
#include "screens/live/cards/PointGraph.h"
#include "screens/live/model/CardGrade.h"
#include "services/LiveGameContext.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "widget/QorBarGraph.h"

namespace pennant::BackPlayerCardController {
namespace {

/// Every size numbers its back alike; the big back has every child.
namespace Back = layouts::Live_pc_2;
namespace Card = layouts::LiveCard;
namespace Graph = layouts::CardGraph;

constexpr int kGraphHeadroom = 50;
constexpr TextId kSeasonRankText = liveText(999, 36);

// Without a last result the points show kNoPoints and the date is emptied, so no text from the
// layout remains.
void setLastLp(View group, const std::optional<LastLp>& last) {
    group.label(Back::kLastPoints).setText(groupedPointsText(last ? last->lp : kNoPoints));
    group.find(Back::kLastDate)
        .setText(last ? SimpleDate::getDateFormatStr(last->dateId, SimpleDateType::ShortMonthDay) : "");
}

void setPoints(View back, const LiveStats& stats, BarLabels labels) {
    setLastLp(back.child(Back::kLastGroup), stats.lastLp);
    back.label(Back::kSeasonGroup, Back::kSeasonPoints)
        .setText(groupedPointsText(stats.seasonRank ? stats.seasonRank->point : kNoPoints));
    if (auto* graph = back.child(Graph::kGraph).as<QorBarGraph>()) {
        const int lastDate = LiveGameContext::GetInstance()->liveRecentDateId;
        graph->setTouchEnabled(false);
        // The graph covers as many records as it has bars by design, reckoned from the game's
        // latest date rather than the player's last game.
        showPointGraph(*graph, recentRecords(stats.gameStats, lastDate, graph->designedBarCount), kGraphHeadroom,
                       labels);
    }
}

void setBigBack(View back, const LivePlayerSet& set) {
    if (const auto& player = set.kdxPlayer) {
        back.label(Back::kName).setText(player->fullName);
        back.label(Back::kTeamCode).setText(player->teamCode);
        back.label(Back::kPositionAndNumber).setText(fmt::format("{}, #{}", player->playerPos, player->uniformNumber));
        // The percentage becomes a factor with one decimal: 150 reads "x 1.5 ".
        back.label(Back::kMultiplier)
            .setText(fmt::format("x {:.1f} ", getMultiplyPercent(set.livePlayer.get()) / 100.0));
    }
    setPoints(back, set.stats, BarLabels::PointsAndDayBelow);
    const auto& rank = set.stats.seasonRank;
    back.label(Back::kSeasonGroup, Back::kSeasonRank)
        .setText(text(kSeasonRankText, rank ? QorUtils::getLocalizeRank(rank->rank) : "-"));

    // Without a player the position is empty, and the season line falls back to the batting
    // figures.
    const std::string position = set.kdxPlayer ? set.kdxPlayer->playerPos : "";
    const auto& season = set.stats.seasonStat;
    for (int slot = 0; const auto& [name, value] : seasonLine(position, season.value_or(SeasonStats()))) {
        const View figure = back.child(Back::kSeasonLine, slot++);
        figure.label(Back::kStatName).setText(name);
        // A pitcher without season figures shows a plain 0 in all six places instead of formatted
        // values such as "0.00". Other positions show what seasonLine makes of a default
        // SeasonStats.
        figure.label(Back::kStatValue).setText(season || position != "P" ? value : "0");
    }
}

}  // namespace

// Both branches return six figures, in the order in which setBigBack hands them to the children of
// the season line. Every position other than "P" counts as batting. An ERA of 3.456 reads "3.46",
// and innings keep one decimal.
std::array<SeasonFigure, 6> seasonLine(const std::string& position, const SeasonStats& season) {
    using std::to_string;
    if (position == "P") {
        return {{{"IP", fmt::format("{:.1f}", season.pitInning)},
                 {"W", to_string(season.pitW)},
                 {"L", to_string(season.pitL)},
                 {"S", to_string(season.pitS)},
                 {"K", to_string(season.pitK)},
                 {"ERA", fmt::format("{:.2f}", season.pitEra)}}};
    }
    return {{{"AB", to_string(season.batAb)},
             {"H", to_string(season.batHit)},
             {"HR", to_string(season.batHr)},
             {"RBI", to_string(season.batRbi)},
             {"SB", to_string(season.batSb)},
             {"OPS", averageText(season.batOps)}}};
}

// The club colour is set for every size, but only when the player is known; otherwise the layout's
// own colour stays.
void setBackPlayerCard(View back, const LivePlayerSet& set, LiveCardType type) {
    if (set.kdxPlayer) back.child(Card::kClubColor).setColor(LiveTeamController::getTeamColor(set.kdxPlayer->teamCode));
    if (type == LiveCardType::Big) {
        setBigBack(back, set);
    } else if (type == LiveCardType::Middle) {
        if (set.kdxPlayer) back.label(Back::kName).setText(set.kdxPlayer->personLastName);
        setPoints(back, set.stats, BarLabels::None);
    } else {
        // Here the back itself holds the labels for points and date, whereas setPoints looks for
        // them inside a group.
        setLastLp(back, set.stats.lastLp);
    }
}

}  // namespace pennant::BackPlayerCardController
