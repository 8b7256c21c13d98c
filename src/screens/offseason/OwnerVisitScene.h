#pragma once

#include <map>
#include <string>

#include "screens/offseason/OffSeasonStepScene.h"

namespace pennant {

/// The club's owner offers up to four kinds of support, of which the player takes one.
class OwnerVisitScene : public OffSeasonStepScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onShown() override;

    void onClickedSupport(Node* button);
    void processResultSupport();

    /// The rewards' names by their choice numbers.
    std::map<int, std::string> supports_;
    int chosen_ = 0;
    View supportSwitch_, resultLabel_;
};

}  // namespace pennant
