/*
 * Shows one trophy for each league level, with its picture, date and, where it is counted, the
 * number of wins. declareBindings and setUp both go through kLevels by index, so a level's node
 * and its trophy meet at the same position of levels_.
 */
#include "screens/club/team/TeamHistoryScene.h"

#include "layouts/club/team.h"
#include "screens/club/team/TeamModels.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

// The number is both the key of the level's trophy and the level's case in the switch. There must
// be an entry for every element of levels_.
constexpr std::pair<const char*, int> kLevels[] = {
    {"pCcbiRookieNode", 20}, {"pCcbiLowANode", 30},  {"pCcbiHighANode", 40}, {"pCcbiAANode", 50},
    {"pCcbiAAANode", 60},    {"pCcbiMajorNode", 70}, {"pCcbiRealNode", 80},
};

/// Its case for the level holds the trophy's states; the AAA level has its states in its place.
namespace History = layouts::TeamHistoryScene;
constexpr int kLevelWithoutSwitch = 60;
enum TrophyState { kWon = 1, kNotWon = 2 };
namespace States = layouts::TrophyStates;

void applyTrophy(View level, int key, const Trophy& trophy) {
    // Level 60 has the won and not won cases directly in the switch; for the others, such as 70,
    // the level's case is selected first and the trophy is a child of it.
    const View states = key == kLevelWithoutSwitch
                            ? level.child(History::kLevelSwitch)
                            : level.child(History::kLevelSwitch).select(key).child(History::kTrophy);
    const View state = states.select(trophy.isWon() ? kWon : kNotWon);
    replaceImage(state.child(States::kImage), trophy.imgPath);
    state.label(States::kDate).setText(trophy.date);
    // A trophy not yet won shows a dash for its count; one that is not counted leaves the label
    // alone.
    if (trophy.isCounted()) state.label(States::kCount).setText(trophy.isWon() ? std::to_string(trophy.winCnt) : "-");
}

}  // namespace

void TeamHistoryScene::declareBindings(Bindings& bind) {
    for (std::size_t i = 0; i < levels_.size(); ++i) bind.member(kLevels[i].first, levels_[i]);
}

void TeamHistoryScene::setUp(const JSONNode& answer) {
    const TrophyList trophies(answer["teamTrophys"]);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const int key = kLevels[i].second;
        applyTrophy(levels_[i], key, trophies.ofLevel(key));
    }
}

}  // namespace pennant
