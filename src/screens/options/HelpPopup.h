#pragma once

#include "shell/Popup.h"

namespace pennant {

/// The general-manager mode's help: a list of topics beside the page of the chosen one.
/// assets/options/help.xml gives each topic its number.
class HelpPopup : public Popup {
public:
    explicit HelpPopup(int topic, bool dim = true);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void selectTopic(int topic);
    void scrollToTopic();

    int firstTopic_;
    View scroll_;
    View grid_;
    View pages_;
    View currentButton_;
};

}  // namespace pennant
