#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/Popup.h"

namespace pennant {

class HeldLayout;

/// Base of the Live mode's popups. Buttons named "closePopup" close it, and its close menu is touched first.
class LivePopup : public Popup {
protected:
    explicit LivePopup(std::string layoutPath, bool dim = true);

    /// A Live popup is tagged with its touch priority.
    int stageTag() const override { return touchPriority(); }

private:
    View closeMenu_;
};

/// The Live message box. The back key closes it without calling back.
class LiveOKPopup : public LivePopup {
public:
    /// With a `retryCount` above 2, OK ends the game instead.
    static LiveOKPopup* create(std::string message, Callback<> onOk = {}, int retryCount = -1);
    LiveOKPopup(std::string message, Callback<> onOk);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    std::string message_;
    Callback<> onOk_;
    View label_;
};

/// The Live question. The back key closes it without calling back.
class LiveYesNoPopup : public LivePopup {
public:
    static LiveYesNoPopup* create(std::string question, Callback<> onYes, Callback<> onNo = {});
    /// Has its layout read, and the glyphs of its texts made, ahead of one of `questions` that may come; the layout
    /// is held for as long as the result is kept.
    static std::unique_ptr<HeldLayout> holdAhead(std::vector<std::string> questions);
    LiveYesNoPopup(std::string question, Callback<> onYes, Callback<> onNo);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    std::string question_;
    Callback<> onYes_;
    Callback<> onNo_;
    View label_;
};

}  // namespace pennant
