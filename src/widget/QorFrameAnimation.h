#pragma once

#include "stage/Node.h"

namespace pennant {

/// Shows its children one at a time, like the frames of a film; it starts when it enters the stage.
class QorFrameAnimation : public Node {
public:
    float framesPerSecond = 0;
    bool loop = false;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// Plays from the first frame.
    void restart();
    /// Hides every frame.
    void childReset();

    void onEnter() override;
    void update(float dt) override;

private:
    int nextFrame_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace pennant
