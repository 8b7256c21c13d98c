#pragma once

#include "screens/offseason/ManagerAppointController.h"
#include "screens/offseason/OffSeasonStepScene.h"

namespace pennant {

/// A short talk that ends with the manager kept, released, signed again or replaced. The contract popups send the
/// requests; a signed contract reports back through the named callback `MangerAppoint`, a release through the
/// callback that its question was given.
class ManagerAppointScene : public OffSeasonStepScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onShown() override;

    void applyMyTeamManager();
    void applyManagerAppointMode(AppointMode mode);
    void applyCandidates(View cells) const;
    void showMessageOf(AppointMode mode) const;
    void switchTo(AppointMode mode);

    void onClickedDistractor(Node* button);
    void onClickedManager(Node* button);
    void onClickedOkBtn();
    void awaitContract();
    void confirmRelease();
    void requestProceed();
    void processRefresh(const JSONNode& answer);
    /// Takes the signed manager's id and his seasons, or nothing after a release.
    void moveAnswer(const std::vector<int>& contract);
    void showRelease(const JSONNode& currentManager);

    ManagerAppointController appointment_;
    AppointMode mode_ = AppointMode::Choice;
    /// Of the manager who was in charge when the screen opened.
    int currentId_ = -1;
    View myManager_, serviceTime_, messageHolder_, modeSwitch_;
};

}  // namespace pennant
