#pragma once

#include "model/Ladder.h"
#include "screens/ladder/LadderTabScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The season's matches: those that the club started, and those started against it.
class LadderRecordScene : public LadderTabScene {
private:
    enum RecordTab { kAttack, kDefence, kNoMatches };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    /// Builds the tab's rows when it is first shown, and returns their grid.
    View showTab(int tab);

    View tabs_, wins_, losses_, listSwitch_, attackGrid_, defenceGrid_;
    LadderRecordInfo record_;
    StagedReveal reveal_;
};

}  // namespace pennant
