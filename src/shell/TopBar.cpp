/*
 * Binds the Live top bar's labels, logo and buttons to its layout and fills them from server
 * answers. `setMyTeam` hands each figure that is present and of the right type to its own setter,
 * which can also be called alone. The bindings are declared before the layout is loaded.
 */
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
    // What the answer lost or damaged stays as it was, rather than at 0 or blank until the next refresh.
    const JSONNode team = answer["team"];
    if (const JSONNode lp = team["lp"]; lp.isNumber()) setMyLp(lp.asInt64());
    if (const JSONNode cash = team["cash"]; cash.isNumber()) setMyCash(cash.asInt64());
    if (const JSONNode name = team["teamName"]; name.isString()) setTeamName(name.asText());
    if (const JSONNode code = team["teamCode"]; code.isString()) setTeamLogo(code.asText());
    if (const JSONNode level = team["level"]; level.isNumber()) level_ = level.asInt();
}

void TopBar::setMyLp(std::int64_t lp) {
    // The points are also kept as a number for `getMyLp`; the cash lives only in its label.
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
    // An empty team code hides the logo, and a later code that is not empty shows it again.
    logo_.setVisible(!teamCode.empty());
    TeamController::setTeamCodeSprite(logo_, teamCode, TeamLogoType::XS);
}

}  // namespace pennant
