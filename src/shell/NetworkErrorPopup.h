#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// Offers a retry after a failed exchange; from the fourth failure in a row it can only end the game.
class NetworkErrorPopup : public Popup {
public:
    /// `errorCount` is 1 for the first failure. Without a title, the popup says that there is no connection.
    static NetworkErrorPopup* createPopup(int errorCount, Callback<> retry, std::string message,
                                          std::string title = {});
    NetworkErrorPopup(int errorCount, Callback<> retry, std::string message, std::string title);

    /// Retries, or ends the game when no retry is left.
    void closePopup() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    int buttonPriority() const override;
    bool mayRetry() const;
    void showButtons();

    int errorCount_;
    Callback<> retry_;
    std::string message_;
    std::string title_;
    View titleLabel_;
    View label_;
    View retryButtons_;
    View confirmButton_;
};

}  // namespace pennant
