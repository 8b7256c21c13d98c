#pragma once

#include <string>

#include "shell/NotTouchLayer.h"
#include "shell/Popup.h"

namespace pennant {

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

}  // namespace pennant
