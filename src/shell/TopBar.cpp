#include "shell/TopBar.h"

#include "base/Json.h"
#include "shell/LiveSceneManager.h"
#include "shell/Openers.h"
#include "widget/TeamController.h"

namespace pennant {

TopBar::TopBar() {
    Bindings& bind = bindings();
    bind.member("pCcbiTeamNameLabel", teamNameLabel_);
    bind.member("pCcbiLpLabel", lpLabel_);
    bind.member("pCcbiCashLabel", cashLabel_);
    bind.member("pCcbiMyTeamLogoSprite", logo_);
    bind.button("onClickedSideMenu", [] { openers().liveSideMenu(); });
    bind.button("onClickedTeamName", [] { liveSceneMgr().moveMainScene(); });
    loadRoot("server/ccbi/Live/common_01/live_common_top_bar.ccbi");
}

void TopBar::setMyTeam(const JSONNode& answer) {
    const JSONNode team = answer["team"];
    setMyLp(team["lp"].asInt64());
    setMyCash(team["cash"].asInt64());
    setTeamName(team["teamName"].asText());
    setTeamLogo(team["teamCode"].asText());
    level_ = team["level"].asInt();
}

void TopBar::setMyLp(std::int64_t lp) {
    lp_ = lp;
    lpLabel_.setNumber(lp);
}

void TopBar::setMyCash(std::int64_t cash) {
    cashLabel_.setNumber(cash);
}

void TopBar::setTeamName(const std::string& name) {
    teamNameLabel_.setText(name);
}

void TopBar::setTeamLogo(const std::string& teamCode) {
    logo_.setVisible(!teamCode.empty());
    TeamController::setTeamCodeSprite(logo_, teamCode, TeamLogoType::XS);
}

}  // namespace pennant
