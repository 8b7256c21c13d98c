#include "screens/live/standings/LiveStandingScene.h"

#include "screens/live/ranking/SlotChain.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

enum RowTag { kWins, kLosses, kPct, kBehind, kLastTen, kStreak, kStripe, kLogo, kCode };

constexpr const char* kHeader = "server/ccbi/Live/standing/standing_slot_hd.ccbi";
constexpr const char* kRow = "server/ccbi/Live/standing/standing_slot_1.ccbi";
constexpr const char* kSpacer = "server/ccbi/Live/standing/standing_slot_empty.ccbi";

void setStandingTeamSlot(View row, const LiveStandingTeam& club) {
    row.label(kWins).setNumber(club.win);
    row.label(kLosses).setNumber(club.lose);
    row.label(kPct).setText(fmt::format("{:.3f}", club.pct));
    row.label(kBehind).setText(fmt::format("{:.1f}", club.gb));
    row.label(kLastTen).setText(club.lastTen);
    row.label(kStreak).setText(club.streak);
    row.child(kStripe).select(club.no % 2 + 1);
    TeamController::setTeamCodeSprite(row.child(kLogo), club.teamCode, TeamLogoType::XS);
    row.label(kCode).setText(club.teamCode);
}

}  // namespace

void LiveStandingScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiRegularStandingGrid", grid_);
    bind.timeline("ccbChildAniStart", [this] {
        for (const auto& [list, rows] : reveals_) revealSlots(list, rows);
    });
    bind.timeline("ccbNextSlotAni", showNextSlot);
}

void LiveStandingScene::setUp(const JSONNode& answer) {
    checkEvent("reachedStanding");
    const LiveStanding standing(answer);
    for (const View& page : grid_.children()) {
        const LiveStanding::League& league = standing.leagues[!reveals_.empty()];
        const View list = page.child(0, 0);
        addDivision(list, league, "EAST");
        addDivision(list, league, "CENTRAL");
        reveals_.emplace_back(list, list.childCount());
        addDivision(list, league, "WEST");
        refreshList(list);
    }
    refreshList(grid_);
}

void LiveStandingScene::addDivision(View list, const LiveStanding::League& league, const std::string& code) {
    const auto division = league.find(code);
    if (division == league.end()) return;
    addRow(list, kHeader).label(0).setText(code);
    for (const auto& [no, club] : division->second) setStandingTeamSlot(addRow(list, kRow), club);
    addRow(list, kSpacer);
}

}  // namespace pennant
