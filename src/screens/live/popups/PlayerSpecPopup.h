#pragma once

#include <array>
#include <memory>

#include "model/LivePlayer.h"
#include "screens/live/model/PointRecords.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// A player's points game by game, and how those of the chosen game came about.
class PlayerSpecPopup : public LivePopup {
public:
    /// Asks for the player's report and opens it, if `owner` is still there. Nothing without a player.
    static void request(Node* owner, std::shared_ptr<KDXPlayer> player);
    /// The next figure of a count from `shown` to `points`: tenths at first, then ones.
    static int countUpStep(int shown, int points);

    PlayerSpecPopup(Spec report, std::string position, std::string fullName);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    const DetailStats* selectedGame() const;
    void changePointGraph(int bar);
    void applyPlayerPointInfo();
    void applyDetailList(const DetailStats* game);
    void applyPlayerTotalPoint(const DetailStats* game);
    void showTotal(int points);
    void countUp(int shown);

    Spec report_;
    std::string position_;
    std::string fullName_;
    std::vector<MyRecordInfo> records_;
    MyRecordInfo selected_;
    TouchBlock block_;
    std::array<View, 3> detailGrids_;
    std::array<View, 2> defenseGrids_;
    View positionSwitch_;
    View nameLabel_;
    View dateLabel_;
    View totalLabel_;
    View bonusLine_;
    View splitLine_;
    View graph_;
};

}  // namespace pennant
