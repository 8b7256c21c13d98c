#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// Covers the league screen during a rest day. It goes with that screen.
class LeagueLoadingPopup : public Popup {
public:
    explicit LeagueLoadingPopup(std::string tip);
    void onBackKey() override {}

private:
    void setUp() override;
    void onOpened() override;

    std::string tip_;
};

}  // namespace pennant
