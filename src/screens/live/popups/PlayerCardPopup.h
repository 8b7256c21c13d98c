#pragma once

#include "screens/live/cards/LivePlayerCardController.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// One Live card, large. A touch turns it over.
class PlayerCardPopup : public LivePopup {
public:
    /// Gets the cards that may come into the roster, with the roster's statistics, once this popup has closed.
    using SubstitutesHandler = Callback<void(const LivePlayerListSet& substitutes)>;

    /// Any card; its statistics are fetched through `controller`. `count` is the number of copies to show.
    static PlayerCardPopup* create(LivePlayerSet set, LivePlayerCardController* controller, int count);
    /// A card of the roster screen's roster, which can be changed while that screen says it is not locked.
    static PlayerCardPopup* create(const LivePlayerListSet& rosterCards, std::int64_t playerId,
                                   SubstitutesHandler onSubstitutes);

    PlayerCardPopup(LivePlayerSet set, LivePlayerCardController* controller, int count);
    PlayerCardPopup(const LivePlayerListSet& rosterCards, std::int64_t playerId, SubstitutesHandler onSubstitutes);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;
    void update(float dt) override;

    void onClickedPlayerCard();
    void processPlayerCardBackInfo(const LiveStats& stats);
    void processSubstitutionPlayers(const JSONNode& answer);

    LivePlayerSet set_;
    Ref<LivePlayerCardController> controller_;
    int count_ = 0;
    /// Only when opened from the roster.
    std::optional<LivePlayerListSet> rosterCards_;
    SubstitutesHandler onSubstitutes_;
    TouchBlock block_;
    View card_;
    View countNode_;
    View countLabel_;
    View substitutionNode_;
    View substitutionButton_;
    View lockedNode_;
};

}  // namespace pennant
