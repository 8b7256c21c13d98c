/*
 * Shows the club's fielders or pitchers in a recycled grid, with pages of figures, sorting and a
 * profile popup. list_ holds what is shown; the scene changes it first and then redraws, by
 * refillRows() when just the order or the page differs and by applyPlayerList() when the number of
 * players may. setUp() loads the roster, and onOpened() blocks touches until slideIn() lifts the
 * block. The popup reports back to completed(), which updates the roster and, where needed, the
 * rows.
 */
#include "screens/roster/PlayerListScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "player/RosterController.h"
#include "player/SkillComponent.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "screens/roster/PlayerRow.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 3;
constexpr int kRowsSlidIn = 9;
constexpr int kPitchersTab = 1;
constexpr int kNextPageButton = 1;

}  // namespace

void PlayerListScene::declareBindings(Bindings& bind) {
    bind.member("ccbiPlayerGrid", grid_);
    bind.member("ccbiPlayerInfoSwitch", categorySwitch_);
    bind.member("ccbiFielderInfoSwitch", fielderColumns_);
    bind.member("ccbiPitcherInfoSwitch", pitcherColumns_);
    bind.member("pCcbiPlayerInfoTypeSwitch", pageTitle_);
    bind.member("pCcbiSelectedSwitch", sortMark_);
    bind.member("pCcbiAllPlayerLabel1", counts_[0]);
    bind.member("pCcbiAllPlayerLabel2", counts_[1]);
    bind.member("pCcbiEmptyNode", empty_);

    bind.button("onClickedPlayerType", [this](Node* sender) {
        showPlayerType(sender->tag() == kPitchersTab);
        slideIn();
    });
    bind.button("onClickedPlayerInfoType", [this](Node* sender) {
        list_.changePlayerInfoType(sender->tag() == kNextPageButton);
        showPage();
        refillRows();
    });
    bind.button("onClickedSort", &PlayerListScene::onClickedSort);
    bind.button("onClickedPlayer", &PlayerListScene::onClickedPlayer);

    bind.timeline("ccbStartAniCallback", &PlayerListScene::slideIn);
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
}

void PlayerListScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    list_.reset(answer);
    showPlayerType(false);
}

void PlayerListScene::onOpened() {
    opening_.block();
    grid_.hide();
    root().play("play");
}

void PlayerListScene::slideIn() {
    opening_.lift();
    grid_.show();
    // Once a visit; the lists built after it show at once.
    if (!std::exchange(hasSlidIn_, true)) reveal_.start(grid_, {}, kRowsSlidIn);
}

void PlayerListScene::showPlayerType(bool pitchers) {
    // The reveal is stopped before its rows are rebuilt under it.
    reveal_.cancel();
    list_.changePlayerType(pitchers);
    categorySwitch_.select(pitchers ? "PITCHER" : "FIELDER");
    showPage();
    applyPlayerList();
}

void PlayerListScene::showPage() {
    (list_.showsPitchers() ? pitcherColumns_ : fielderColumns_).select(columnSetOf(list_.infoType()));
    pageTitle_.select(list_.infoType());
    // The mark belongs to a column of the page left behind, so it is blanked; the order of the
    // players isn't touched here.
    sortMark_.select("");
}

void PlayerListScene::showCounts() {
    for (const View& count : counts_)
        showHeadCount(count, list_.roster()->playerCount, list_.roster()->playerRegister.rosterLimit);
    empty_.setVisible(list_.listed().empty());
}

void PlayerListScene::applyPlayerList() {
    showCounts();
    auto* grid = grid_.as<QorGridLayer>();
    if (!grid) return;
    // The filler reads list_ anew for each row it is given, so a refill can show a new order or
    // page. The size is handed over only here, which is why a change in number needs this method.
    grid->recycle(static_cast<int>(list_.listed().size()),
                  {this, [this] { return addRow(grid_, kPlayerRowLayout).node(); }},
                  {this, [this](Node* row, int index) {
                       stripePlayerRow(row, index);
                       applyPlayerInfo(row, *list_.listed()[index], *list_.roster(), list_.infoType());
                   }});
}

void PlayerListScene::rebuildRowsInPlace() {
    Node* grid = grid_.node();
    if (!grid) return;
    const float top = grid->boundingBox().top();
    applyPlayerList();
    // Rewound, the grid hangs out below the view by as much as it can be scrolled.
    const Rect box = grid->boundingBox();
    // Moves the rewound grid back up to its former top, but no further than it can scroll. With a
    // top of 700 before and 500 after, box.y at -300 allows the full 200, box.y at -150 only 150,
    // and a grid that fits doesn't move.
    grid->setY(grid->position().y + std::clamp(top - box.top(), 0.f, std::max(-box.y, 0.f)));
}

void PlayerListScene::refillRows() {
    if (auto* grid = grid_.as<QorGridLayer>()) grid->refill();
}

void PlayerListScene::onClickedSort(Node* sender) {
    sortMark_.select(sortMarkOf(sender->tag()));
    list_.sortPlayer(sender->tag());
    refillRows();
}

void PlayerListScene::onClickedPlayer(Node* sender) {
    // The id is kept only if the call returns true; a tap for which it doesn't leaves the earlier
    // id for openProfile().
    if (GameApi::getSkillInfo({this, &PlayerListScene::openProfile})) profilePlayerId_ = sender->tag();
}

void PlayerListScene::openProfile(const JSONNode& skills) {
    const auto player = list_.roster()->find(profilePlayerId_);
    if (profilePlayerId_ <= 0 || !player) return;
    std::shared_ptr<SkillInfo> skillInfo;
    SkillComponent::setSkillInfo(skillInfo, skills);
    openPopup<PlayerProfilePopup>(player, PROFILE_MY_ROSTER, topBar().team().teamCode, skillInfo, list_.roster(), false)
        ->reportChangesTo({this, &PlayerListScene::completed});
}

void PlayerListScene::completed(const PlayerChange& change) {
    using enum PlayerChange::Kind;
    const JSONNode& answer = change.answer;
    switch (change.kind) {
        case Recovered:
        case Renewed:
            if (!answer["player"].isObject()) return;
            list_.updatePlayerData(std::make_shared<TeamPlayer>(answer["player"]));
            // The new record may fail the filter, so the number of rows can change and a refill
            // wouldn't do.
            return rebuildRowsInPlace();
        case RosterSaved:
            list_.reset(answer);
            // Keeps the tab but goes back to the abilities page, best first, as changePlayerType()
            // does.
            showPlayerType(list_.showsPitchers());
            return slideIn();
        case Released:
        case Retired:
            // False means he wasn't listed, so there is no row to take away.
            if (list_.removePlayer(change.playerId)) rebuildRowsInPlace();
            return;
        case SkillsChanged: return CommonRosterController::takeMountedSkill(*list_.roster(), change);
        case ExchangeShown: return;
    }
}

}  // namespace pennant
