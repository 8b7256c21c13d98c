#pragma once

#include "screens/league/TopRanks.h"
#include "shell/Popup.h"

namespace pennant {

/// The whole ranking of one category. A touch beside it closes it.
class MoreLeadersPopup : public Popup {
public:
    MoreLeadersPopup(const TopRanks& ranks, LeaderType type, int category);

    bool onTouchBegan(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void showLeader(const RankType& leader);

    RankCategory ranking_;
    LeaderType type_;
    int category_;

    View frame_;
    View caption_;
    View firstPlayer_;
    View card_;
    View grid_;
};

}  // namespace pennant
