/*
 * Celebrates a title with the trophy of the club's grade while the top bar is hidden. Since setUp
 * hides the bar, both ways out, OK and back, have to show it again before leaving.
 */
#include "screens/league/postseason/ChampionDirectScene.h"

#include "services/Sounds.h"
#include "services/VibrationPlayerUtils.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr SoundId kFanfare{140};

void vibrate() {
    VibrationPlayerUtils::getInstance()->play();
    playSound(kFanfare);
}

}  // namespace

void ChampionDirectScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTrophySwitch", trophySwitch_);
    bind.member("pCcbiClubName", club_);
    bind.button("onClickedOkBtn", [] {
        topBar().setVisible(true);
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
    });
}

void ChampionDirectScene::setUp(const JSONNode&) {
    // The club comes from the top bar; the server's answer is not used.
    const MyTeam& team = topBar().team();
    trophySwitch_.select(team.leagueGrade);
    showClubName(club_, team.teamCode, team.teamName);
    topBar().setVisible(false);
}

void ChampionDirectScene::onOpened() {
    root().play("champion_01");
    // Vibration and fanfare follow one frame after the timeline has been started.
    atNextFrame(vibrate);
}

void ChampionDirectScene::onClickedBack() {
    topBar().setVisible(true);
    CommonScene::onClickedBack();
}

}  // namespace pennant
