#include "tests/bench/FrameTimer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "stage/Director.h"
#include "stage/Renderer.h"

namespace pennant::bench {
namespace {

constexpr int kFrames = 120;

double percentile(std::vector<FrameCost> costs, double FrameCost::*figure, double fraction) {
    std::ranges::sort(costs, {}, figure);
    return rounded(costs[static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(costs.size()))) - 1].*
                   figure);
}

}  // namespace

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

FrameCost drawFrame(Renderer& renderer, double stepMs) {
    const Stopwatch watch;
    renderer.record(director());
    const double cpuMs = stepMs + watch.ms();
    renderer.submit();
    glFinish();
    return {cpuMs, stepMs + watch.ms(), renderer.stats().drawCalls};
}

FrameFigures::FrameFigures(Renderer& renderer, const std::function<double()>& step) {
    // The first picture uploads images and glyphs, which belongs to opening a screen.
    drawFrame(renderer, 0);
    std::vector<FrameCost> costs;
    for (int frame = 0; frame < kFrames; ++frame) costs.push_back(drawFrame(renderer, step()));
    frameMsP50 = percentile(costs, &FrameCost::frameMs, 0.5);
    frameMsP99 = percentile(costs, &FrameCost::frameMs, 0.99);
    cpuMsP50 = percentile(costs, &FrameCost::cpuMs, 0.5);
    cpuMsP99 = percentile(costs, &FrameCost::cpuMs, 0.99);
    drawCalls = std::ranges::max(costs, {}, &FrameCost::drawCalls).drawCalls;
}

}  // namespace pennant::bench
