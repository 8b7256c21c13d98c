#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

class JSONNode;
struct SelectTeam;

/// Asks whether the chosen club is the one, and has the server create it.
class SelectTeamConfirmPopup : public Popup {
public:
    explicit SelectTeamConfirmPopup(const SelectTeam& club);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    void onClickedYes();
    void onClubCreated(const JSONNode& answer);

    std::string teamCode_;
    View name_;
    View logo_;
};

}  // namespace pennant
