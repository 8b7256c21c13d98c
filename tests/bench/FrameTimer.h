#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "base/Json.h"
#include "base/Object.h"
#include "stage/Image.h"

namespace pennant {
class Renderer;
class Sprite;
}  // namespace pennant

namespace pennant::driver {
class Pilot;
}

namespace pennant::bench {

/// Milliseconds since it was made.
class Stopwatch {
public:
    double ms() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Milliseconds of this thread's own CPU since it was made: what a busy machine's other work does not add to.
class CpuStopwatch {
public:
    double ms() const { return now() - start_; }

private:
    static double now();

    double start_ = now();
};

struct FrameCost {
    /// The rendering thread's own CPU for stepping the game and recording the picture.
    double cpuMs = 0;
    /// The same, and drawing it to the last pixel.
    double frameMs = 0;
    int drawCalls = 0;
    int unblendedQuads = 0;
    /// The pixels that the quads ask for, in screens.
    double screensFilled = 0;
};

/// Draws the stage in full, even if nothing has changed, and adds the time that its step took, on the clock and in
/// the thread's CPU.
FrameCost drawFrame(Renderer& renderer, double stepMs, double stepCpuMs = 0);

/// A sprite of an opaque grey picture with that many pixels.
Sprite* greySprite(PixelSize size);

/// The floor of a frame: one full-screen opaque picture, drawn in the game's place without stepping the game.
class Floor {
public:
    Floor();
    FrameCost draw(Renderer& renderer);

private:
    Ref<Sprite> sprite_;
};

/// What the game's own step of a frame took, without what a test driver does around it.
struct StepCost {
    double ms = 0;
    /// The rendering thread's CPU.
    double cpuMs = 0;
};

/// Runs `step` and returns what it took.
StepCost timedStep(const std::function<void()>& step);

/// Figures over two seconds of frames.
struct FrameFigures {
    /// `step` advances a frame and returns what the game took for it. Beside the floor, a frame of the floor
    /// follows each of the game's, so that both meet the same load of the machine.
    FrameFigures(Renderer& renderer, const std::function<StepCost()>& step, bool besideFloor = false);
    FrameFigures() = default;

    /// Each figure's median over several measures of one screen.
    static FrameFigures median(const std::vector<FrameFigures>& measures);

    /// The screen's own figures, for the report.
    JSONNode toJson() const;

    double frameMsP50 = 0;
    double frameMsP99 = 0;
    double cpuMsP50 = 0;
    double cpuMsP99 = 0;
    int drawCalls = 0;
    /// Large opaque pictures and plain quads, drawn without blending.
    int unblendedQuads = 0;
    /// The most pixels that a frame's quads asked for, in screens.
    double screensFilled = 0;
    /// The median floor frame among these; 0 unless measured beside the floor.
    double floorMsP50 = 0;
    /// How many frames a second after these the renderer drew, as the window would, when only needed.
    int idleDraws = 0;
};

/// The figures of the game's screen beside the floor, each frame one of the pilot's; a way of stepping that the pilot
/// has already stays around the game's step.
FrameFigures measureFrames(driver::Pilot& pilot);

/// To a thousandth, for the report.
double rounded(double value);

}  // namespace pennant::bench
