#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// The general-manager mode's message box. Code that runs in both modes uses shell/MessageBox.h.
class CommonPopup : public Popup {
public:
    struct Options {
        Callback<> onOk = {};
        /// Called by No and by the back key of a Yes/No box.
        Callback<> onCancel = {};
        bool okOnly = true;
        bool dim = true;
        /// Captions the OK button "Continue".
        bool continueCaption = false;
        /// OK ends the game, whatever `onOk` is.
        bool exits = false;
    };

    /// `CommonPopup::createPopup(message, {.onOk = {this, &Screen::onYes}, .okOnly = false})`.
    static CommonPopup* createPopup(std::string message, Options options);
    CommonPopup(std::string message, Options options);

    /// Answers OK on an OK box and No on a Yes/No box.
    void closePopup() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void answer(Callback<> action);

    std::string message_;
    Options options_;
    View label_;
    View okCaption_;
};

}  // namespace pennant
