#pragma once

#include <string>
#include <vector>

#include "screens/live/cards/LivePlayerCardController.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

class QorFlipActionNode;

/// Reveals the cards of a pack, one by one from the last or all at once, and then lays them out to be looked at.
class OpenBoostPopup : public LivePopup {
public:
    /// Without cards nothing opens and `onClosed` runs at once. An empty `packImage` shows a plain pack.
    static void create(const GetLivePlayerList& cards, const std::string& packImage, Callback<> onClosed = {});
    OpenBoostPopup(std::vector<LivePlayerSet> sets, std::string packImage);

    void onBackKey() override {}

private:
    enum class Stage { OneByOne = 1, AllOpen = 2, Shown = 3 };

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    int count() const { return static_cast<int>(sets_.size()); }
    void setStage(Stage stage);
    void applyOpenPlayerCard();
    void offerSlot(int index);
    void onClickedPlayerCard(Node* sender);
    void ccbFlipEndPlayerCardAnim(QorFlipActionNode* flipNode);
    void onSlotMoved(Node* slot);
    void onClickedAllOpen();
    void applyAllOpenPlayerCard();
    void turnShownCard(int index);

    std::vector<LivePlayerSet> sets_;
    std::string packImage_;
    Ref<LivePlayerCardController> controller_;
    /// In the order of `sets_`, wherever they lie.
    std::vector<View> cards_;
    Stage stage_ = Stage::OneByOne;
    TouchBlock block_;
    View stageSwitch_;
    View startCards_;
    View faceDownGrid_;
    View turnedGrid_;
    View finalGrid_;
    std::vector<View> allOpenNodes_;
    std::vector<View> packSprites_;
};

}  // namespace pennant
