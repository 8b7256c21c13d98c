#pragma once

#include <array>
#include <optional>

#include "shell/Popup.h"

namespace pennant {

/// Base of the popups that offer a contract in three lengths, each two seasons longer than the one before.
class CommonOffSeasonPopup : public Popup {
public:
    /// In AP, the shortest contract first. A length without a price cannot be chosen.
    using Prices = std::array<std::optional<int>, 3>;
    static constexpr int kSeasonsStep = 2;

protected:
    CommonOffSeasonPopup();

    void declareBindings(Bindings& bind) override;
    /// Fills the popup; each contract button gets its seasons as its tag.
    void offer(const std::string& content, int firstSeasons, const Prices& prices);
    /// OK has been pressed with a length chosen.
    virtual void onChosen(int seasons) = 0;
    /// The opening has ended.
    virtual void onAppeared() {}

    /// Both start hidden.
    View renewalLabel_, mentLabel_;

private:
    std::optional<int> seasons_;
    View contentLabel_, contractMenu_, okButton_;
};

}  // namespace pennant
