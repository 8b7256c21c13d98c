#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace pennant {
class Renderer;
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

struct FrameCost {
    /// Stepping the game and recording the picture.
    double cpuMs = 0;
    /// The same, and drawing it to the last pixel.
    double frameMs = 0;
    int drawCalls = 0;
};

/// Draws the stage, and adds the time that its step took.
FrameCost drawFrame(Renderer& renderer, double stepMs);

/// Figures over two seconds of frames.
struct FrameFigures {
    /// `step` advances a frame and returns how long the game took for it.
    FrameFigures(Renderer& renderer, const std::function<double()>& step);

    double frameMsP50 = 0;
    double frameMsP99 = 0;
    double cpuMsP50 = 0;
    double cpuMsP99 = 0;
    int drawCalls = 0;
};

/// To a thousandth, for the report.
double rounded(double value);

}  // namespace pennant::bench
