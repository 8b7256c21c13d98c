#pragma once

#include <vector>

#include "shell/CommonScene.h"

namespace pennant {

struct FranchisePlayer;

/// A club's franchise players, in pages of three.
class FranchiseScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applyFranchiseList(View pager, const std::vector<FranchisePlayer>& players);
    void addPageDots(int pages);
    void markPage(int page);

    View typeSwitch_, count_, dots_;
    int markedPage_ = 0;
};

}  // namespace pennant
