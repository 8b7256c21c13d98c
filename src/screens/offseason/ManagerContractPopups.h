#pragma once

#include "api/ApiCallback.h"
#include "player/Manager.h"
#include "screens/offseason/CommonOffSeasonPopup.h"

namespace pennant {

/// Offers 3, 5 or 7 seasons to the club's own manager (`extend`) or to a candidate.
class ManagerContractPopup : public CommonOffSeasonPopup {
public:
    ManagerContractPopup(bool extend, const MyManager& manager);

private:
    void setUp() override;
    void onChosen(int seasons) override;

    bool extend_;
    ManagerCandidate manager_;
};

/// Asks once more, then sends the contract or the release. Any refusal closes it.
class ManagerAppointConfirmPopup : public Popup {
public:
    enum class Type { Release, Change, Extension };
    /// Gets the answer that names the manager in charge after the release.
    using Released = Callback<void(const JSONNode& currentManager)>;

    /// A contract without a manager or a season opens nothing and gives null.
    static ManagerAppointConfirmPopup* create(Type type, std::string question, int managerId = -1, int seasons = 0);
    static ManagerAppointConfirmPopup* askRelease(std::string question, Released onReleased);

    ManagerAppointConfirmPopup(Type type, std::string question, int managerId, int seasons, Released onReleased = {});

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override { label_.setText(question_); }

    ApiCallback answerTo(void (ManagerAppointConfirmPopup::*handler)(const JSONNode&));
    void onClickedOkBtn();
    void processContract(const JSONNode& answer);
    // A release takes three requests.
    void processDismiss(const JSONNode& answer);
    void processProceed(const JSONNode& answer);
    void processForce(const JSONNode& answer);

    Type type_;
    std::string question_;
    int managerId_;
    int seasons_;
    Released onReleased_;
    View label_;
};

/// The signed contract. However it is closed, it reports to the appointment screen, if that is waiting.
class ManagerAppointContractPopup : public Popup {
public:
    ManagerAppointContractPopup(int managerId, int seasons);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override { signature_.hide(); }
    void onClosed() override;

    int managerId_;
    int seasons_;
    View signature_;
};

}  // namespace pennant
