#pragma once

#include "services/Texts.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// Base of the four step screens, which take no touches until their timeline "open" calls back.
class OffSeasonStepScene : public CommonScene {
protected:
    OffSeasonStepScene();

    /// The opening has ended.
    virtual void onShown() = 0;
    /// Has the server go on to the next step; with work left undone, only after a Yes to the question.
    void proceed(bool isDone, TextId question);
    /// Ends a step of the off-season's tutorial and shows the one after it.
    void continueTutorial(int finishedStep);

private:
    void onOpened() override;

    TouchBlock opening_;
};

}  // namespace pennant
