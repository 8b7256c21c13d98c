#pragma once

#include <optional>
#include <vector>

#include "model/SceneIndex.h"

namespace pennant {

/// A visited screen and the fetch that leads back to it.
struct BackEntry {
    SceneIndex scene = SceneIndex::NoScreen;
    SceneIndex refetch = SceneIndex::None;  ///< None: the screen's own fetch.
    /// The other club that the screen shows, which its OtherTeam refetch asks for again.
    std::optional<int> club;

    bool operator==(const BackEntry&) const = default;
};

/// The general-manager screens visited, oldest first. The last entry is the current screen.
class BackStack {
public:
    /// The current screen's entry; (NoScreen, None) when the stack is empty.
    BackEntry top() const;
    const std::vector<BackEntry>& entries() const { return entries_; }

    void push(SceneIndex scene, SceneIndex refetch);
    /// Forgets the current screen, so that the next one takes its place. Safe on an empty stack.
    void dropTop();
    void clear() { entries_.clear(); }
    void resetToLobby();

    /// Records a forward move; the lobby starts the history afresh.
    void recordMove(SceneIndex scene, SceneIndex fetch, std::optional<int> club = {});
    bool canGoBack() const { return entries_.size() >= 2; }
    /// Leaves the current screen and returns the index to fetch. Needs canGoBack().
    SceneIndex goBack();
    /// Rewrites the history so that going back from the shop leads somewhere sensible.
    void prepareForShop();

private:
    std::vector<BackEntry> entries_;
};

}  // namespace pennant
