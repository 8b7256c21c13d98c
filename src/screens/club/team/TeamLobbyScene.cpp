/*
 * Leads from a club's lobby to its screens, for the user's own club or for the one being visited.
 * setUp decides which by asking for a viewed club, and isOtherTeam_ then picks the column of
 * kDoors that a click follows. The first door differs most: a visitor sees the club's logo, name
 * and overall on it, while the owner sees the skills behind a lock that depends on the league
 * grade.
 */
#include "screens/club/team/TeamLobbyScene.h"

#include "layouts/club/team.h"
#include "model/MyFranchiseList.h"
#include "platform/QorUserDefault.h"
#include "screens/club/team/TeamModels.h"
#include "services/GameContext.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

struct Door {
    const char* member;
    SceneIndex own;
    SceneIndex other;
};

constexpr Door kDoors[] = {
    {"pCciRosterBtn", SceneIndex::Skill, SceneIndex::OtherTeamRoster},
    {"pCciTeamInfomationBtn", SceneIndex::TeamInfo, SceneIndex::OtherTeamInfo},
    {"pCciTeamHistoryBtn", SceneIndex::TeamHistory, SceneIndex::OtherTeamHistory},
    {"pCciManagerBtn", SceneIndex::ManagerInfo, SceneIndex::OtherTeamManager},
    {"pCciFranchiseBtn", SceneIndex::Franchise, SceneIndex::OtherTeamFranchise},
};

namespace Lobby = layouts::TeamLobbyScene;
// Indices passed to select on the first door's face, so their order must match the layout's.
enum FirstFace { kSkillsFace, kRosterFace };

constexpr int kSkillLeagueGrade = 20;

}  // namespace

void TeamLobbyScene::declareBindings(Bindings& bind) {
    // The index ties three things together: the row of kDoors, the slot in doors_ and the tag that
    // onClickedTeam reads from the button.
    for (std::size_t tag = 0; tag < doors_.size(); ++tag) bind.member(kDoors[tag].member, doors_[tag]);
    bind.button("onClickedTeam", &TeamLobbyScene::onClickedTeam);
    // When the lock plays its opening, this callback is what enables the button.
    bind.timeline("ccbEndOpenAniCallback", &TeamLobbyScene::unlockSkills);
}

void TeamLobbyScene::setUp(const JSONNode& answer) {
    isOtherTeam_ = sceneMgr().viewedClub().has_value();
    if (isOtherTeam_) {
        showVisitedClub(answer);
    } else {
        applySkillLock();
    }
}

void TeamLobbyScene::showVisitedClub(const JSONNode& answer) {
    GameContext::getInstance()->otherFranchiseList = std::make_shared<MyFranchiseList>(answer);
    const SimpleTeam team(answer);
    // The lock concerns the user's skills only, so a visitor's way to the roster is opened at
    // once.
    doors_.front().child(Lobby::kLock).hide();
    const View club = doors_.front().child(Lobby::kFace).select(kRosterFace).child(Lobby::kClub);
    TeamController::setTeamCodeSprite(club.child(Lobby::kLogo), team.teamCode, TeamLogoType::L);
    club.label(Lobby::kName).setText(team.teamName);
    showOverall(club.child(Lobby::kOverall), team.overall);
}

void TeamLobbyScene::applySkillLock() {
    const View door = doors_.front();
    door.child(Lobby::kFace).select(kSkillsFace);
    // The button starts disabled and stays so below the required grade: 19 returns on the next
    // line, 20 goes on.
    door.child(Lobby::kButton).setEnabled(false);
    if (topBar().team().leagueGrade < kSkillLeagueGrade) return;
    if (QorUserDefault::markOnce("skillOpen")) {
        door.child(Lobby::kLock).play("open");
    } else {
        unlockSkills();
    }
}

void TeamLobbyScene::unlockSkills() {
    doors_.front().child(Lobby::kLock).hide();
    doors_.front().child(Lobby::kButton).setEnabled(true);
}

void TeamLobbyScene::onClickedTeam(Node* sender) {
    const int tag = sender->tag();
    // A tag outside the table, such as -1 or 5, is ignored. std::ssize is signed, so the
    // comparison with an int tag holds for negative values too.
    if (tag >= 0 && tag < std::ssize(kDoors)) leaveTo(isOtherTeam_ ? kDoors[tag].other : kDoors[tag].own);
}

}  // namespace pennant
