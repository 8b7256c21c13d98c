#pragma once

#include "model/SceneIndex.h"
#include "shell/HandOver.h"

namespace pennant {

class JSONNode;

/// What the scene manager does with the answer of a fetch.
struct Route {
    enum class Action {
        Ignore,
        Move,
        OffSeason,
        /// The answer leads nowhere: the current screen stays.
        Stay,
        /// As Stay, with a message.
        LadderClosed,
        LeagueBusy,
        UnknownStatus,
        RetirePlayers,
        /// Another request decides.
        FetchLobby,
        FetchLeagueState,
        ResumeLadderMatch,
        SendAgain,
    };

    Action action = Action::Ignore;
    /// For Move.
    SceneIndex scene = SceneIndex::NoScreen;
    /// For OffSeason.
    OffSeasonStep step = kStepsDone;

    bool operator==(const Route&) const = default;
};

/// Routes the answer of `fetch` for a player who is on `current`; `champion` says that a title has just been won.
Route routeAnswer(SceneIndex fetch, const JSONNode& answer, SceneIndex current, bool champion);

/// Whether the scene manager can move to the index.
bool hasScreen(SceneIndex index);

}  // namespace pennant
