#pragma once

#include "base/Json.h"
#include "model/Main.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Shows the lobby's summary on its panels.
class MainController {
public:
    void resetMain(const JSONNode& answer);

    void applyLeague(View panel) const;
    /// Returns the club's tier badge, if it has one.
    View applyLadder(View panel, View tierSwitch) const;
    void applyScout(View panel) const;
    void applyShop(View panel, LayoutOwner& owner) const;
    void applyNotice(View label, View typeSwitch) const;

    Main summary;
};

}  // namespace pennant
