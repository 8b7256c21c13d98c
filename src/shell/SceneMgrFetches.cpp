// The request that leads to each screen.

#include <map>

#include "api/GameApi.h"
#include "base/Text.h"
#include "services/CCBFileController.h"
#include "services/LanguageController.h"
#include "services/ResourceVersionController.h"
#include "services/TextManager.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "stage/Texture.h"

namespace pennant {
namespace {

using enum SceneIndex;
using Fetch = bool (*)(const ApiCallback&);

// Fits a request that needs a club's id to the signature of the table. `visitTeam` sets the viewed
// club before the fetch is sent; without one the id is -1.
template <bool (*request)(int, const ApiCallback&)>
bool ofOtherTeam(const ApiCallback& callback) {
    return request(sceneMgr().viewedClub().value_or(-1), callback);
}

// The season is chosen each time the request is sent, not when the table is built, so one entry
// serves both states of `playMode`.
template <Fetch current, Fetch previous>
bool ofLadderSeason(const ApiCallback& callback) {
    return topBar().ladder.playMode ? current(callback) : previous(callback);
}

// The player's own trophies come from the same request as another club's, given the own team's id.
bool getOwnTrophies(const ApiCallback& callback) {
    return GameApi::getOtherTeamTrophy(topBar().team().teamId, callback);
}

// Taking the match start empties the hand-over, so it serves one request; a later preparation
// without a new one gets the default.
bool prepareMatch(const ApiCallback& callback) {
    return GameApi::playPrepare(sceneMgr().takeMatchStart().despiteInjuries, callback);
}

std::string versionOf(const std::string& language) {
    return std::to_string(ResourceVersionController::getResourceVersionByLanguage(language));
}

// Serves both an ordinary start and a change of language. Without a `RequestedLanguage` in the
// hand-over it asks for the current language; with one it switches the language, creates the text
// nodes again and also sends the highest resource version. The hand-over is only read here, and
// `moveScene` clears it once the title is built.
bool getResourceList(const ApiCallback& callback) {
    const auto* requested = std::get_if<RequestedLanguage>(&sceneMgr().handOver());
    if (!requested) {
        const std::string current = toUpper(LanguageController::getCurrentLanguage());
        LanguageController::setCurrentLanguage(current);
        return GameApi::getResource(current, versionOf(current), callback);
    }
    const std::string language = toUpper(requested->code);
    TextureCache::GetInstance()->purgeUnused();
    ResourceVersionController::checkResourceVersion(language);
    LanguageController::setChangeLanguage(language);
    TextManager* texts = TextManager::GetInstance();
    texts->createPackagingTextNode();
    texts->createSeverTextNode();
    texts->createLiveSeverTextNode();
    return GameApi::getResourceLanguage(language, versionOf(language),
                                        std::to_string(ResourceVersionController::getMaxResourceVersion()), callback);
}

// Being listed here is what makes `hasFetch` true, so that a move waits for an answer; an unlisted
// index with a screen is moved to at once. Entries may share a request: `Roster`, `BattingOrder`
// and `PlayerList` all send `getRoster`, and the index alone tells `routeAnswer` which screen is
// meant. A new entry needs a screen or a case there, or its answer is ignored.
const std::map<SceneIndex, Fetch> kFetches = {
    {Main, GameApi::getTeamMe},
    {Roster, GameApi::getRoster},
    {ShopLobby, GameApi::getShop},
    {ManagerInfo, GameApi::getCurrentManager},
    {BattingOrder, GameApi::getRoster},
    {PlayerList, GameApi::getRoster},
    {PlayerRegister, GameApi::getPlayerRegister},
    {Draft, GameApi::getDraft},
    {FAMarket, GameApi::faBidAndSellerList},
    {LeaderBoard, ofLadderSeason<GameApi::getCurrentLeaderBoards, GameApi::getPrevLeaderBoards>},
    {Schedule, GameApi::getLeagueSchedule},
    {ManagerRoom, GameApi::getFeeds},
    {Franchise, GameApi::getFranchise},
    {Leaders, GameApi::getCurrentLeaders},
    {LadderRecord, ofLadderSeason<GameApi::getLadderRecord, GameApi::getLadderPrevRecord>},
    {SceneIndex::Skill, GameApi::getSkillInfo},
    {Shop, GameApi::getShop},
    {TeamInfo, GameApi::getTeamInfo},
    {TeamHistory, getOwnTrophies},
    {ScoutLobby, GameApi::getScoutLobby},
    {GameLoading, prepareMatch},
    {FriendList, GameApi::getFriends},
    {FriendInvite, GameApi::getInviteRewardInfo},
    {FriendAddTo, GameApi::getRecommendFriends},
    {FriendRequested, GameApi::getRecvFriendRequests},
    {Title, getResourceList},
    {Trade, GameApi::prcessTrade},
    {LadderState, GameApi::getCurrentLadder},
    {LeagueProceed, GameApi::proceedLeague},
    {LeagueState, GameApi::getCurrentLeague},
    {OtherTeamLobby, ofOtherTeam<GameApi::getOtherTeam>},
    {OtherTeamInfo, ofOtherTeam<GameApi::getOtherTeamInfo>},
    {OtherTeamHistory, ofOtherTeam<GameApi::getOtherTeamTrophy>},
    {OtherTeamManager, ofOtherTeam<GameApi::getOtherTeamManager>},
    {OtherTeamFranchise, ofOtherTeam<GameApi::getOtherTeamFranchise>},
    {OtherTeamRoster, ofOtherTeam<GameApi::getOtherTeamRoster>},
    {OtherTeamLeagueRoster, ofOtherTeam<GameApi::getOtherTeamLegueRoster>},
};

}  // namespace

bool SceneMgr::hasFetch(SceneIndex index) {
    return kFetches.contains(index);
}

void SceneMgr::sendFetch(SceneIndex index) {
    // `Main` has its own handler because the lobby takes two requests: `processHome` reads the
    // team, then asks for what `processMain` shows.
    const auto onSuccess = index == SceneIndex::Main ? &SceneMgr::processHome : &SceneMgr::process;
    // `at` throws for an index that is not in the table, so callers check `hasFetch` first or pass
    // an index that is listed, as `follow` does.
    kFetches.at(index)({this, onSuccess, &SceneMgr::processError});
    // The answer takes a while; the screen's pictures are decoded meanwhile.
    CCBFileController::GetInstance()->prefetchScene(index);
}

}  // namespace pennant
