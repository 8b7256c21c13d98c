/*
 * Fills one shared layout with the starters of one club at a time, so whatever the previous club
 * left there must be overwritten or hidden. The ids come from MatchProgress by place; each is
 * looked up among the club's players, and those found get their card and two skill badges. The
 * heading, logo, club name and sound then follow from which club it is.
 */
#include "screens/match/playback/LineUpPresentation.h"

#include <fmt/format.h>

#include "layouts/match/playback/banners.h"
#include "screens/match/playback/ClubPanel.h"
#include "services/Sounds.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

constexpr std::array<const char*, kLineUpPlaceCount> kPlaceNames{"P",  "C",  "1B", "2B", "3B",
                                                                 "SS", "LF", "CF", "RF", "DH"};
namespace Place = layouts::LineUpPlace;
enum Heading { kUsersClub = 1, kOtherClub = 2 };
namespace ClubLine = layouts::gameplay_lineup_02;
constexpr SoundId kAwayLineUp{118}, kHomeLineUp{119};

}  // namespace

void setLineUpPlayersInfo(View layout, const MatchProgress& match, TeamType club) {
    const auto playerIds = match.lineUp(club);
    // Id 0 in the last place means that the club plays without a designated hitter, and the whole
    // node goes.
    layout.member("m_DHNode").setVisible(playerIds[kDesignatedHitterPlace] != 0);
    for (int place = 0; place < kLineUpPlaceCount; ++place) {
        // An empty place is hidden, or it would go on showing the other club's player.
        const GamePlayer* player = match.findPlayer(playerIds[place], club);
        const View holder = layout.member(fmt::format("m_{}_CCBFile", kPlaceNames[place])).setVisible(player);
        if (!player) continue;
        setPlayerCardInfo(holder.child(Place::kCard), *player, match.side(club));
        showSkillBadge(holder.child(Place::kFirstSkill), player->skillCode1, match.result());
        showSkillBadge(holder.child(Place::kSecondSkill), player->skillCode2, match.result());
    }

    const bool isHome = club == TeamType::Home;
    const GameTeam& team = match.side(club).team;
    layout.member("m_lineUpAwayTeam").setVisible(!isHome);
    layout.member("m_lineUpHomeTeam").setVisible(isHome);
    // Whose club it is picks this heading, whatever the side: a user playing away gets
    // m_lineUpAwayTeam together with kUsersClub.
    const View line =
        layout.member("m_lineUpTeamSwitch").select(match.isUsers(club) ? kUsersClub : kOtherClub).child(0);
    TeamController::setTeamCodeSprite(line.child(ClubLine::kLogo), team.teamCode, TeamLogoType::XS);
    line.label(ClubLine::kClubName).setText(team.teamName);
    playSound(isHome ? kHomeLineUp : kAwayLineUp);
}

}  // namespace pennant
