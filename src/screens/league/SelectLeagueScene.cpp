/*
 * Draws the league cards, animates what is new and requests the league that the user picks. The
 * controller decides the looks in setUp, and showCard applies them. The end of the clear timeline
 * starts the opening, and the end of the opening enables the new card. After a confirmed choice
 * the server's answer is kept and the season preview follows.
 */
#include "screens/league/SelectLeagueScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/league/new_season.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

using State = LeagueCardLook::State;

constexpr std::pair<int, const char*> kCardMembers[] = {
    {20, "pCcbiRookieLeague"}, {30, "pCcbiLowALeague"}, {40, "pCcbiHighALeague"}, {50, "pCcbiAALeague"},
    {60, "pCcbiAAALeague"},    {70, "pCcbiMLeague"},    {80, "pCcbi162League"},
};

/// Every grade's card numbers its children alike.
namespace Card = layouts::league_20;

constexpr TextId kConfirmLeague{820};

}  // namespace

void SelectLeagueScene::declareBindings(Bindings& bind) {
    for (const auto& [grade, member] : kCardMembers) bind.member(member, cards_[grade]);
    bind.button("onClickedLeague", &SelectLeagueScene::onClickedLeague);
    bind.timeline("ccbEndClearCallback", &SelectLeagueScene::ccbEndClearCallback);
    bind.timeline("ccbEndOpenCallback", &SelectLeagueScene::ccbEndOpenCallback);
}

void SelectLeagueScene::setUp(const JSONNode& answer) {
    grades_ = LeagueGradeList(answer["leagueGrades"]);
    // The flag has to be read before the next line sets it, or no visit would count as the first.
    // Choosing a league resets it for the next season.
    controller_ = SelectLeagueController(grades_, QorUserDefault::getBoolForKey(SettingKeys::kAnimSelectLeague));
    QorUserDefault::setBoolForKey(SettingKeys::kAnimSelectLeague, true);
    for (const auto& [grade, look] : controller_.looks) showCard(grade, look);

    // With no clear timeline to wait for, its callback is run by hand so that an opening card
    // still starts.
    if (!controller_.celebrates()) ccbEndClearCallback();
    // Once the flag above is set, openedGrade stays 0, so coming back to the screen does not send
    // the event again.
    if (controller_.clearGrade == 0 && controller_.openedGrade != 0) {
        ToastCloudWrapper::trackEvent("ChangeMode", "GM", "finishedTutorialLeague", 1, topBar().team().lv);
    }
}

void SelectLeagueScene::showCard(int grade, const LeagueCardLook& look) {
    const View card = cards_[grade];
    const View stateSwitch = card.child(Card::kState);
    const View shown = stateSwitch.select(look.state);
    // The tag carries the grade to onClickedLeague, which serves all the cards.
    card.child(Card::kMenu).setTouchEnabled(look.enabled).button().setTag(grade);
    if (!look.timeline.empty()) card.play(look.timeline);
    const auto listed = grades_.byGrade.find(grade);
    // A grade missing from the server's list has no match count to write; its card is just locked.
    if (listed == grades_.byGrade.end()) return;
    const std::string matches = fmt::format("{} MATCH", listed->second.maxRoundNo);
    // A grade that opens now shows every case on the way, and each of them names the count.
    for (const View& stateCase : look.isOpening ? stateSwitch.children() : std::vector{shown}) {
        stateCase.label(Card::kMatchCount).setText(matches);
    }
}

void SelectLeagueScene::ccbEndClearCallback() {
    // The test for 0 also keeps the map's index operator from inserting an empty card under grade
    // 0.
    if (controller_.openedGrade != 0)
        cards_[controller_.openedGrade].play("open").child(Card::kState).select(State::Cleared);
    if (!controller_.celebrates()) return;
    // Below the top grades, the visit that celebrates a title sends the club upwards.
    const int grade = controller_.clearGrade;
    // The button was disabled while "clear" played, and this settles its final state. Below
    // kGradeMajor it stays disabled even if the grade is playable.
    cards_[grade]
        .play("trophy")
        .child(Card::kMenu)
        .setTouchEnabled(grade >= kGradeMajor && grades_.byGrade[grade].playable);
}

void SelectLeagueScene::ccbEndOpenCallback() {
    const View card = cards_[controller_.openedGrade];
    card.child(Card::kState).select(State::Playable);
    // An opening look leaves the button disabled, so the card takes no touch until its timeline
    // has ended.
    card.child(Card::kMenu).setTouchEnabled(true);
}

void SelectLeagueScene::onClickedLeague(Node* button) {
    // The grade is copied at the touch, because the request runs only after the user has agreed.
    const auto requestSelectLeague = [this, grade = button->tag()] {
        GameApi::selectLeague(grade, {this, &SelectLeagueScene::processSelectLeague, &SelectLeagueScene::processError});
    };
    askYesNo(text(kConfirmLeague), {this, requestSelectLeague});
}

void SelectLeagueScene::processSelectLeague(const JSONNode& answer) {
    QorUserDefault::setBoolForKey(SettingKeys::kAnimSelectLeague, false);
    QorUserDefault::setBoolForKey(SettingKeys::kAnimDhOpen, false);
    sceneMgr().keptAnswer = answer;
    sceneMgr().moveScene(SceneIndex::LeagueSeasonPreview);
}

bool SelectLeagueScene::processError(const std::string& code, const JSONNode&) {
    if (code != "EXIST_DOING_LEAGUE") return false;
    GameApi::getCurrentLeague({this, [](const JSONNode&) {}, &SelectLeagueScene::processError});
    return true;
}

}  // namespace pennant
