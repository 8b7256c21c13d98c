#include "shell/BackStack.h"

#include <algorithm>
#include <array>

namespace pennant {
namespace {

using enum SceneIndex;

/// Hubs and season-end screens: going back from one always ends in the lobby.
constexpr std::array kLeadToLobby = {Main,           LeagueSeasonPreview, LeagueMain,    LadderEnter, LadderMain,
                                     PostSeasonMain, LeagueResult,        SelectLeague,  TitleHolder, Award,
                                     SeasonReward,   OffSeasonMain,       ChampionDirect};

}  // namespace

BackEntry BackStack::top() const {
    return entries_.empty() ? BackEntry{} : entries_.back();
}

void BackStack::push(SceneIndex scene, SceneIndex refetch) {
    // Coming back must read the league, not advance it a second time.
    entries_.push_back({scene, refetch == LeagueProceed ? LeagueState : refetch});
}

void BackStack::dropTop() {
    if (!entries_.empty()) entries_.pop_back();
}

void BackStack::resetToLobby() {
    entries_ = {{Main, Main}};
}

void BackStack::recordMove(SceneIndex scene, SceneIndex fetch, std::optional<int> club) {
    if (scene == Main) {
        resetToLobby();
    } else {
        push(scene, fetch);
        entries_.back().club = club;
    }
}

SceneIndex BackStack::goBack() {
    const size_t count = entries_.size();
    const SceneIndex current = entries_[count - 1].scene;
    const SceneIndex previous = entries_[count - 2].scene;

    if (std::ranges::count(kLeadToLobby, current) > 0 || previous == CommonGameResult || previous == Main) {
        resetToLobby();
    } else if (previous == GameLoading && count >= 3 && entries_[count - 3].scene == Main) {
        // Only a resumed ladder match is loaded straight from the lobby.
        resetToLobby();
        push(LadderMain, LadderState);
    } else {
        dropTop();
    }
    return top().refetch == None ? top().scene : top().refetch;
}

void BackStack::prepareForShop() {
    const SceneIndex current = top().scene;
    if (current == Shop) {
        dropTop();
        return;
    }
    if (current == CommonGameResult) resetToLobby();
    if (current != ShopLobby) push(ShopLobby, ShopLobby);
}

}  // namespace pennant
