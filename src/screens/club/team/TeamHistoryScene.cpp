#include "screens/club/team/TeamHistoryScene.h"

#include "screens/club/team/TeamModels.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr std::pair<const char*, int> kLevels[] = {
    {"pCcbiRookieNode", 20}, {"pCcbiLowANode", 30},  {"pCcbiHighANode", 40}, {"pCcbiAANode", 50},
    {"pCcbiAAANode", 60},    {"pCcbiMajorNode", 70}, {"pCcbiRealNode", 80},
};

constexpr int kStateSwitch = 0;
enum TrophyState { kWon = 1, kNotWon = 2 };
enum TrophyTag { kDate, kCount, kImage };

void applyTrophy(View level, const Trophy& trophy) {
    const View state = level.child(kStateSwitch).select(trophy.isWon() ? kWon : kNotWon);
    replaceImage(state.child(kImage), trophy.imgPath);
    state.label(kDate).setText(trophy.date);
    if (trophy.isCounted()) state.label(kCount).setText(trophy.isWon() ? fmt::format("× {}", trophy.winCnt) : "-");
}

}  // namespace

void TeamHistoryScene::declareBindings(Bindings& bind) {
    for (std::size_t i = 0; i < levels_.size(); ++i) bind.member(kLevels[i].first, levels_[i]);
}

void TeamHistoryScene::setUp(const JSONNode& answer) {
    const TrophyList trophies(answer["teamTrophys"]);
    for (std::size_t i = 0; i < levels_.size(); ++i) applyTrophy(levels_[i], trophies.ofLevel(kLevels[i].second));
}

}  // namespace pennant
