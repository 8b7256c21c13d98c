/*
 * Turns a screen index into a layout name, the name into a path, and the file at that path into a
 * node tree under the screen's owner. Manager and Live screens have separate name tables but share
 * one loading route, which ends in loadPath and reads the language anew on each call. Prefetching
 * builds the same kind of path but only asks cached textures to decode, and creates no nodes.
 * Loads and prefetches share one library of node types, which therefore has to be filled before
 * the first layout is read.
 */
#include "services/CCBFileController.h"

#include <span>

#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/SoundPlayerUtils.h"
#include "stage/Director.h"
#include "stage/Fonts.h"
#include "stage/Texture.h"
#include "stage/layout/Bindings.h"
#include "stage/layout/LayoutReader.h"
#include "stage/layout/NodeLoader.h"

namespace pennant {

namespace {

constexpr float kSceneSoundDelay = 0.2F;

/// In the order of `SceneIndex`.
constexpr const char* kSceneNames[] = {
    "MainScene",
    "RosterScene",
    "TeamLobbyScene",
    "ShopLobbyScene",
    "ManagerInfoScene",
    "BattingOrderScene",
    "PlayerListScene",
    "PlayerRegisterScene",
    "DraftScene",
    "FAMarketScene",
    "LeagueSeasonPreviewScene",
    "LeagueMainScene",
    "LeaderBoardScene",
    "ScheduleScene",
    "ManagerRoomScene",
    "FranchiseScene",
    "LeadersScene",
    "LadderRecordScene",
    "SkillScene",
    "ShopScene",
    "TeamInfoScene",
    "TeamHistoryScene",
    "ScoutLobbyScene",
    "LadderEnterScene",
    "LadderMainScene",
    "OwnerVisitScene",
    "ManagerAppointScene",
    "PlayerRenewalScene",
    "NonTenderFAScene",
    "PostSeasonMainScene",
    "PostSeasonMatchScene",
    "GameLoadingScene",
    "CommonGameResultScene",
    "BoxScoreScene",
    "PlayerLevelUpScene",
    "LeagueResultScene",
    "SelectLeagueScene",
    "TitleHolderScene",
    "AwardScene",
    "WorldSeriesMatchScene",
    "SeasonRewardScene",
    "LadderRankingScene",
    "SelectTeamScene",
    "FriendListScene",
    "FriendInviteScene",
    "FriendAddToScene",
    "FriendRequestedScene",
    "GamePlayScene",
    "OffSeasonMainScene",
    "ChampionDirectScene",
    "TitleScene",
    "TradeScene",
};

/// In the order of `LiveSceneIndex`.
constexpr const char* kLiveSceneNames[] = {
    "SelectModeScene",   "LiveMainScene",        "LiveRosterScene", "LiveBinderScene",
    "LiveScheduleScene", "LiveHelpScene",        "LiveShopScene",   "LiveLeaderBoardScene",
    "LiveStandingScene", "LiveCardTradingScene", "LivePointScene",
};

// The cast to an unsigned type makes a negative index huge, so one comparison rejects both ends of
// the range. The result is then empty, which loadScreen and prefetchImages take as "no such
// screen". The lookup is by position alone: an entry added to an enum needs its name at the same
// place in the table.
std::string nameAt(std::span<const char* const> names, auto index) {
    const auto position = static_cast<std::size_t>(index);
    return position < names.size() ? names[position] : "";
}

}  // namespace

CCBFileController::CCBFileController() : library_(std::make_unique<LoaderLibrary>()) {}

CCBFileController::~CCBFileController() = default;

std::string CCBFileController::getSceneName(SceneIndex index) {
    return nameAt(kSceneNames, index);
}

std::string CCBFileController::getLiveSceneName(LiveSceneIndex index) {
    return nameAt(kLiveSceneNames, index);
}

Node* CCBFileController::loadPath(const std::string& path, Bindings* bindings, std::optional<Size> parentSize) {
    const int language = LanguageController::getLanguageForCCBFile();
    // Set before the read, so that fonts and layout go by the same language index.
    Fonts::GetInstance()->setLanguageIndex(language);
    LayoutReader reader(*library_, language);
    // Without a given size the root is laid out against the design size, not the viewport's
    // pixels.
    return reader.read(path, bindings, parentSize.value_or(director().designSize()));
}

// The two parts are joined with no separator, hence the leading "/" in `file`: "server/ccbi" and
// "/A.ccbi" give "server/ccbi/A.ccbi".
Node* CCBFileController::loadCCBIFile(const std::string& file, Bindings* bindings, const std::string& folder) {
    return loadPath(folder + file, bindings);
}

Node* CCBFileController::createScene(Node& owner, Bindings& bindings, SceneIndex index, const std::string& folder) {
    GameContext* context = GameContext::getInstance();
    // Stores the new index and hands back the old one in a single step: going from Main to Shop
    // leaves Shop as current and Main as previous.
    context->beforeSceneIndex = std::exchange(context->sceneIndex, index);
    Node* root = loadScreen(owner, bindings, getSceneName(index), folder);
    // The sound is tied to a timer on the owner and starts only after a successful load, 0.2
    // seconds later.
    if (root) owner.after(kSceneSoundDelay, [] { SoundPlayerUtils::getInstance()->moveSceneEffect(); });
    return root;
}

Node* CCBFileController::loadScene(Node& owner, Bindings& bindings, LiveSceneIndex index) {
    return loadScreen(owner, bindings, getLiveSceneName(index), std::string(kLiveLayouts) + "/Scene");
}

// The shared path of createScene and loadScene. MainScene in the default folder becomes
// "server/ccbi/scene/MainScene.ccbi". On an empty name or a failed read it returns null and the
// owner gets no child.
Node* CCBFileController::loadScreen(Node& owner, Bindings& bindings, const std::string& name,
                                    const std::string& folder) {
    if (name.empty()) return nullptr;
    // A screen's root may carry the screen's own class name.
    library_->addPlainLayer(name);
    const std::string path = folder + "/" + name + ".ccbi";
    Node* root = loadPath(path, &bindings);
    if (!root) return nullptr;
    // Has to follow the read, which is what fills the bindings.
    bindings.reportMissingMembers(path);
    owner.addChild(root, 0);
    return root;
}

// The title screen's layout is looked up among those shipped with the game. createScene makes no
// such choice: there the caller names the folder.
void CCBFileController::prefetchScene(SceneIndex index) {
    prefetchImages(getSceneName(index), index == SceneIndex::Title ? kPackagingLayouts : kSceneLayouts);
}

void CCBFileController::prefetchScene(LiveSceneIndex index) {
    prefetchImages(getLiveSceneName(index), std::string(kLiveLayouts) + "/Scene");
}

void CCBFileController::prefetchImages(const std::string& name, const std::string& folder) {
    if (name.empty()) return;
    const LayoutReader reader(*library_, LanguageController::getLanguageForCCBFile());
    // Pixels for each design point, by height: a viewport 1280 high over a design height of 640
    // gives 2.
    const float pixelsPerPoint = director().viewport().height / director().designSize().height;
    for (const std::string& image : reader.imagesOf(folder + "/" + name + ".ccbi")) {
        // An image for which the cache returns null is skipped, and the rest still go ahead.
        if (const TexturePtr texture = TextureCache::GetInstance()->find(image)) texture->prefetch(pixelsPerPoint);
    }
}

}  // namespace pennant
