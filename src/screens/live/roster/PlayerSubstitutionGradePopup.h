#pragma once

#include <vector>

#include "screens/live/model/LivePlayerSet.h"
#include "shell/LivePopup.h"

namespace pennant {

/// All the user's cards of one player, to choose the one that stands in the roster.
class PlayerSubstitutionGradePopup : public LivePopup {
public:
    using ChoiceHandler = Callback<void(std::int64_t cardId)>;

    PlayerSubstitutionGradePopup(const LivePlayerListSet& collection, std::int64_t kdxPlayerId, ChoiceHandler onChosen);

    void onTouchEnded(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    std::vector<LivePlayerSet> sets_;
    ChoiceHandler onChosen_;
    View typeSwitch_;
    View grid_;
    View scrollGrid_;
};

}  // namespace pennant
