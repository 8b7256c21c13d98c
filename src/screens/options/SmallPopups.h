#pragma once

#include <string>

#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"
#include "stage/DefaultTimeline.h"

namespace pennant {

/// Asks whether to end the game.
class QuitPopup : public Popup {
public:
    /// Opens the question, or closes it when it is open.
    static void toggle();
    QuitPopup();
    void onBackKey() override {}
};

/// A message that blocks touches for a moment and then goes by itself.
class ToastPopup : public Popup {
public:
    explicit ToastPopup(std::string message);

private:
    void setUp() override;
    void onClosed() override { block_.lift(); }

    std::string message_;
    View label_;
    TouchBlock block_;
};

/// Covers the league screen during a rest day. It goes with that screen.
class LeagueLoadingPopup : public Popup {
public:
    explicit LeagueLoadingPopup(std::string tip);
    void onBackKey() override {}

private:
    void setUp() override;
    void onOpened() override { root().play(kDefaultTimeline); }

    std::string tip_;
};

}  // namespace pennant
