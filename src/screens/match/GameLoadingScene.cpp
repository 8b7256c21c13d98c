/*
 * Shows the two teams before a match, lets the player pick boosts, and waits for the server to
 * play the game. The start button sends the play request; its answer carries a checkDelay, and
 * from then on process and schedulePoll take turns until the league or ladder game is reported
 * finished. The last answer is then kept for the playback scene. One wait spans the whole chain,
 * so each way out of it has to end that wait. isLeagueMatch decides between league and ladder for
 * the requests, the team texts and the test for the end.
 */
#include "screens/match/GameLoadingScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/match/loading.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Indicator.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/Label.h"
#include "widget/LadderGradeInfo.h"
#include "widget/QorExtToggleButton.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kMatchHelp = 20;
constexpr TextId kRating{798};
constexpr int kDefaultCheckDelay = 3;
constexpr int kTutorialBoostCount = 3;
constexpr float kBoostImageScale = 0.8f;
constexpr float kDescriptionWidth = 260;

/// The tags of the bottom bar's debug buttons.
enum { kForceLoss = 998, kForceWin = 999 };

namespace Boost = layouts::boost_card_02;
namespace Contender = layouts::Contender;

void fillBoost(View cell, const BoostItem& item) {
    cell.setTag(item.itemId);
    // The toggle's children are its different looks, each with its own picture and name, so all of
    // them are filled.
    for (const View& look : cell.child(Boost::kToggle).button().setTag(item.itemId).children()) {
        replaceImage(look.child(Boost::kImage).setScale(kBoostImageScale), item.imgPath);
        look.label(Boost::kName).setText(item.name);
    }

    const View details = cell.child(Boost::kDetails);
    // Languages written without spaces break anywhere; the others between words.
    const int language = LanguageController::getConvertStrToIntLanguage(LanguageController::getCurrentLanguage());
    const bool breaksAnywhere = language == 1 || language == 8;
    QorUtils::wordWrap(details.label(Boost::kDescription).as<Label>(), QorUtils::adjustLineFeed(item.descr),
                       kDescriptionWidth, breaksAnywhere ? QorUtils::WrapMode::Characters : QorUtils::WrapMode::Words);

    const bool isAp = item.paymentType == "AP";
    // Only one price stays visible: AP for an item paid in AP, and cash for any other payment
    // type.
    details.child(isAp ? Boost::kCashPrice : Boost::kApPrice).hide();
    details.label(isAp ? Boost::kApPrice : Boost::kCashPrice, 0).setText(QorUtils::MakeComma(item.payment));
}

}  // namespace

void GameLoadingScene::declareBindings(Bindings& bind) {
    bindHelp(kMatchHelp);
    bind.member("pCcbiBoostGrid", boostGrid_);
    bind.button("onClickedStartBtn", [this](Node* sender) { onClickedStartBtn(sender); });
    bind.timeline("ccbEndCallback", &GameLoadingScene::ccbEndCallback);
}

void GameLoadingScene::setUp(const JSONNode& answer) {
    // Has to be known before setTeamInfo, which compares each club with it in a league match.
    if (answer.has("team")) myTeamId_ = MyTeam(answer["team"]).teamId;
    const GameLoadingInfo info(answer["gameInfo"]);
    applyBoost(info.boostItems);
    setTeamInfo("Away", info.away);
    setTeamInfo("Home", info.home);
}

void GameLoadingScene::onOpened() {
    if (!root()) return;
    // The block lasts until the opening timeline reaches ccbEndCallback, which lifts it.
    opening_.block();
    playOpening();
}

void GameLoadingScene::setTeamInfo(const std::string& side, const GameLoadingSide& club) {
    // Builds the member's name from the side, for example "pCcbiAwayTeamCode", so one method
    // serves both halves of the screen.
    const auto member = [&](const char* name) { return root().member("pCcbi" + side + name); };
    const GameTeam team = club.team.value_or(GameTeam());
    // A league match may have the player on either side, so the team ids decide; in a ladder match
    // Home is the player's side.
    const bool isMine = isLeagueMatch() ? team.teamId == myTeamId_ : side == "Home";
    member("TeamNameSwitch").select(isMine ? "myTeam" : "0").label(0).setText(team.teamName);
    TeamController::setTeamCodeSprite(member("TeamCode"), team.teamCode, TeamLogoType::L);

    const View league = member("TeamLeagueCode");
    const View rank = member("TeamRank");
    // The badge is shown only when there is a standing to put in it: a division rank other than 0
    // in a league match, or ladder data otherwise.
    rank.parent()
        .child(Contender::kBadge)
        .setVisible(isLeagueMatch() ? club.divisionRank != 0 : club.ladderTeam.has_value());
    if (isLeagueMatch()) {
        league.setText(team.leagueCode + " " + keywordText(team.divisionCode));
        rank.setText(club.divisionRank != 0 ? QorUtils::getLocalizeRank(club.divisionRank) : "");
    } else if (club.ladderTeam) {
        league.setText(LadderGradeInfo::getTierText(club.ladderTeam->ladderGradeCode, club.ladderTeam->subGrade));
        rank.setText(fmt::format("{} {}", text(kRating), club.ladderTeam->point));
    }
}

void GameLoadingScene::applyBoost(const std::map<int, BoostItem>& items) {
    for (const auto& [itemId, item] : items) {
        fillBoost(addRow(boostGrid_, "server/ccbi/ui_league_loading/boost_card_02.ccbi"), item);
    }
    refreshList(boostGrid_);
    boostGrid_.parent().setVisible(!items.empty());
    root().member("pCcbiNoBoosts").setVisible(items.empty());
}

std::vector<int> GameLoadingScene::chosenBoosts() const {
    std::vector<int> itemIds;
    // Reads the choice from the toggles when the game starts, so no separate list has to be kept
    // in step with them. The cell's tag is the item id set by fillBoost.
    for (const View& cell : boostGrid_.children()) {
        const auto* toggle = cell.child(Boost::kToggle).as<QorExtToggleButton>();
        if (toggle && toggle->isOn()) itemIds.push_back(cell.tag());
    }
    return itemIds;
}

void GameLoadingScene::ccbEndCallback() {
    opening_.lift();
    // The last card is lit up only while this tutorial step is open and there are exactly three
    // cards, which also makes index 2 valid.
    if (!TutorialController::getTutorialStepStatus(kTutorialGameLoading, kGameLoadingBoostStep) &&
        boostGrid_.childCount() == kTutorialBoostCount) {
        TutorialController::lightUp({boostGrid_.at(kTutorialBoostCount - 1)});
    }
    TutorialController::checkTutorial(kTutorialGameLoading);
}

void GameLoadingScene::onClickedBoost(Node* cell) {
    TutorialController::lightUp({});
    TutorialController::setGameLoadingToggleButtonStatus(View(cell).child(Boost::kToggle));
}

void GameLoadingScene::onClickedStartBtn(Node* sender) {
    const int tag = sender ? sender->tag() : 0;
    // An ordinary start leaves this empty and sends the chosen boosts. A forced result goes out as
    // "true" or "false" with no boosts.
    const std::string forceWin = tag == kForceWin ? "true" : tag == kForceLoss ? "false" : "";
    const auto play = isLeagueMatch() ? GameApi::playLeague : GameApi::playLadder;
    // This wait outlasts each request's own, so the indicator stays up between the polls.
    beginWait();
    // A false result means that no request went out and no answer will come, so the wait must end
    // here.
    if (!play(false, forceWin.empty() ? chosenBoosts() : std::vector<int>(), this, forceWin)) endWait();
}

void GameLoadingScene::process(const JSONNode& answer) {
    // Only the answer to the play request is expected to carry a checkDelay. It starts the polling
    // and turns the indicator into a popup with a game tip; answers without one are treated as
    // poll results.
    if (answer.has("checkDelay")) {
        topBar().UpdateAllData(answer, true);
        if (Indicator* indicator = Indicator::sharedIndicator()) {
            indicator->setType(Indicator::Type::Popup);
            indicator->setIndicatorLabel(GameTip(answer).text);
            indicator->setGameTipLabel("");
        }
        checkDelay_ = answer["checkDelay"].asInt();
        return schedulePoll();
    }
    // With a checkDelay of 0 the first poll is scheduled with no delay, and from its answer on the
    // delay is 3. The same default covers a delay that was never set.
    if (checkDelay_ < 1) checkDelay_ = kDefaultCheckDelay;
    // A league answer without its league is not the end either: the next poll asks again.
    const bool isFinished =
        isLeagueMatch() ? answer["league"]["status"].asString() == "DONE" : answer["status"].asString() == "FINISHED";
    isFinished ? onFinishedLoading(answer) : schedulePoll();
}

bool GameLoadingScene::processError(const std::string&, const JSONNode&) {
    // Ends the wait begun by the start button. No new poll is scheduled here, and the indicator
    // goes back from the tip popup to its spinner.
    endWait();
    if (Indicator* indicator = Indicator::sharedIndicator()) indicator->setType(Indicator::Type::Spinner);
    return false;
}

void GameLoadingScene::schedulePoll() {
    const auto poll = [this] { requestGameCurrent(); };
    after(static_cast<float>(checkDelay_), poll, "poll");
}

void GameLoadingScene::requestGameCurrent() {
    const bool isSent = isLeagueMatch() ? GameApi::getCurrentLeague(this) : GameApi::resultLadder(this);
    // A request that was not sent brings no call to process, so the next poll is scheduled here;
    // otherwise the chain would stop with the wait still on.
    if (!isSent) schedulePoll();
}

void GameLoadingScene::onFinishedLoading(const JSONNode& answer) {
    // Stored before the move, so the answer is in place for the playback scene when it opens.
    sceneMgr().keptAnswer = answer;
    endWait();
    topBar().setVisible(false);
    sceneMgr().moveScene(SceneIndex::GamePlay);
}

}  // namespace pennant
