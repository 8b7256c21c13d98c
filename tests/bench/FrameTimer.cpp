/*
 * Times a frame as three parts: the game's step, the recording of what to draw, and its submission
 * up to glFinish(). FrameFigures first draws until loading has settled, then times 120 frames,
 * then counts how many frames of one further second show something new. If asked, it draws a plain
 * full-screen sprite after each timed frame, so that game and floor are sampled under the same
 * load. measureFrames() feeds it a running pilot by wrapping the pilot's frame hook, and median()
 * merges repeated measures. Drawing needs a current GL context and leaves its picture in the
 * renderer, which is why the order of draws matters.
 */
#include "tests/bench/FrameTimer.h"

#include <GLES2/gl2.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "app/AppDelegate.h"
#include "hosts/desktop/GameOptions.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "stage/ImageLoader.h"
#include "stage/Renderer.h"
#include "stage/Sprite.h"
#include "tests/driver/Pilot.h"

namespace pennant::bench {
namespace {

constexpr int kFrames = 120;

// Takes the nearest rank of a sorted copy, without interpolating. Of 120 costs, 0.5 gives index 59
// and 0.99 gives ceil(118.8) - 1 = 118, the second largest. The list must not be empty, or the
// index would wrap around.
double percentile(std::vector<FrameCost> costs, double FrameCost::*figure, double fraction) {
    std::ranges::sort(costs, {}, figure);
    return rounded(costs[static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(costs.size()))) - 1].*
                   figure);
}

}  // namespace

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// The thread's own clock leaves out time spent waiting and work done on other threads, such as a
// driver's.
double CpuStopwatch::now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

FrameCost drawFrame(Renderer& renderer, double stepMs, double stepCpuMs) {
    // The renderer skips a picture equal to its last one; forgetting that one makes a still screen
    // pay for its drawing too.
    renderer.forgetPicture();
    const Stopwatch watch;
    const CpuStopwatch cpu;
    renderer.record(director());
    // Read before submit(), so the CPU figure covers the step and the recording but not the GL
    // calls.
    const double cpuMs = stepCpuMs + cpu.ms();
    renderer.submit();
    // GL may return before the drawing is done; waiting here brings the GPU's work into the frame
    // time.
    glFinish();
    // Counting what was drawn is the bench's own work, not the frame's.
    const double frameMs = stepMs + watch.ms();
    const FrameStats stats = renderer.stats();
    const Size screen = director().frameSize();
    // The last figure is overdraw: 2.5 means that the pixels drawn would fill the screen two and a
    // half times. The lower bound of 1 avoids dividing by an empty screen.
    return {cpuMs, frameMs, stats.drawCalls, stats.unblendedQuads,
            static_cast<double>(stats.pixels) / std::max(screen.width * screen.height, 1.f)};
}

Sprite* greySprite(PixelSize size) {
    const std::string name = fmt::format("bench/{}x{}.png", size.width, size.height);
    // The size is part of the name, so an image is encoded once per size and found again later.
    if (!FileSearch::GetInstance()->exists(name)) {
        Image image(size.width, size.height);
        // Every fourth byte is alpha, so the image is an opaque mid grey.
        for (std::size_t byte = 0; byte < image.pixels.size(); ++byte) image.pixels[byte] = byte % 4 == 3 ? 255 : 128;
        FileSearch::GetInstance()->write(name, image.encodePng());
    }
    return make<Sprite>(name);
}

Floor::Floor() : sprite_(greySprite(GameOptions().size)) {
    const Size screen = director().designSize();
    sprite_->setScale(screen.width / sprite_->width());
    sprite_->setPosition(screen.center());
}

// Draws the floor in the game's place: the running scene is hidden, the sprite joins the overlay
// for one picture, and both are put back. No step runs, so the game does not advance. A scene that
// was already hidden stays hidden.
FrameCost Floor::draw(Renderer& renderer) {
    Scene* const scene = director().runningScene();
    const bool sceneShows = scene && scene->isVisible();
    if (sceneShows) scene->setVisible(false);
    director().overlay().addChild(sprite_.get());
    const FrameCost cost = drawFrame(renderer, 0);
    // Removed without cleanup, since the same sprite is added again for the next floor frame.
    sprite_->removeFromParent(Cleanup::No);
    if (sceneShows) scene->setVisible(true);
    return cost;
}

StepCost timedStep(const std::function<void()>& step) {
    const Stopwatch watch;
    const CpuStopwatch cpu;
    step();
    return {watch.ms(), cpu.ms()};
}

FrameFigures::FrameFigures(Renderer& renderer, const std::function<StepCost()>& step, bool besideFloor) {
    // The first picture uploads images and glyphs, which belongs to opening a screen; so do the pictures that the
    // loaders hand over after it, and the frames that make the textures that they wait for.
    drawFrame(renderer, 0);
    // As the game's frame left it, before the floor's.
    bool isWhole = renderer.isWhole();
    std::optional<Floor> floor;
    // This first floor picture uploads the sprite's image outside the timed frames.
    if (besideFloor) floor.emplace().draw(renderer);
    // Images that arrived while waiting force one more pass, even if the picture was whole; after
    // that, drawing goes on until the renderer reports it whole.
    for (bool handsOver = ImageLoader::shared().waitUntilIdle(); handsOver || !isWhole; handsOver = false) {
        drawFrame(renderer, 0);
        isWhole = renderer.isWhole();
        if (floor) floor->draw(renderer);
    }
    std::vector<FrameCost> costs;
    std::vector<FrameCost> floorCosts;
    for (int frame = 0; frame < kFrames; ++frame) {
        const StepCost stepCost = step();
        costs.push_back(drawFrame(renderer, stepCost.ms, stepCost.cpuMs));
        // Alternating the two lets a slow spell of the machine weigh on both medians alike.
        if (floor) floorCosts.push_back(floor->draw(renderer));
    }
    frameMsP50 = percentile(costs, &FrameCost::frameMs, 0.5);
    frameMsP99 = percentile(costs, &FrameCost::frameMs, 0.99);
    cpuMsP50 = percentile(costs, &FrameCost::cpuMs, 0.5);
    cpuMsP99 = percentile(costs, &FrameCost::cpuMs, 0.99);
    // Counts take the worst frame, not the median, so a single frame with more draw calls shows.
    drawCalls = std::ranges::max(costs, {}, &FrameCost::drawCalls).drawCalls;
    unblendedQuads = std::ranges::max(costs, {}, &FrameCost::unblendedQuads).unblendedQuads;
    screensFilled = rounded(std::ranges::max(costs, {}, &FrameCost::screensFilled).screensFilled);
    if (floor) floorMsP50 = percentile(floorCosts, &FrameCost::frameMs, 0.5);

    // As the window's loop does it: a frame is drawn only if it shows something new.
    drawFrame(renderer, 0);
    // The draw above made the game's picture the last one again; after a floor's, the first frame
    // here would count as new on a still screen. forgetPicture() is not called in this loop, so
    // submit() can report that nothing changed.
    for (int frame = 0; frame < AppDelegate::kFramesPerSecond; ++frame) {
        step();
        renderer.record(director());
        idleDraws += renderer.submit() ? 1 : 0;
    }
}

// Takes the middle of each figure separately, so the result need not match any one measure. At
// least one measure is needed. Four values 1, 2, 3 and 10 give 2.5, and for the whole-number
// counts the cast then drops the half.
FrameFigures FrameFigures::median(const std::vector<FrameFigures>& measures) {
    const auto middle = [&](auto FrameFigures::*figure) {
        std::vector<double> values;
        for (const FrameFigures& measure : measures) values.push_back(measure.*figure);
        std::ranges::sort(values);
        const std::size_t half = values.size() / 2;
        // An even count takes the mean of the middle two, so that neither side is favoured.
        return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    };
    FrameFigures figures;
    figures.frameMsP50 = rounded(middle(&FrameFigures::frameMsP50));
    figures.frameMsP99 = rounded(middle(&FrameFigures::frameMsP99));
    figures.cpuMsP50 = rounded(middle(&FrameFigures::cpuMsP50));
    figures.cpuMsP99 = rounded(middle(&FrameFigures::cpuMsP99));
    figures.drawCalls = static_cast<int>(middle(&FrameFigures::drawCalls));
    figures.unblendedQuads = static_cast<int>(middle(&FrameFigures::unblendedQuads));
    figures.floorMsP50 = rounded(middle(&FrameFigures::floorMsP50));
    figures.idleDraws = static_cast<int>(middle(&FrameFigures::idleDraws));
    return figures;
}

FrameFigures measureFrames(driver::Pilot& pilot) {
    // The game's step alone: what the driver does around it to follow a journey is none of the game's cost.
    const auto outer = std::move(pilot.aroundFrame);
    StepCost stepCost;
    // An existing hook still runs, but around the timed call, so its own work falls outside the
    // clock. The cost is passed out through stepCost, which the step below returns once
    // pilot.frame() is done.
    pilot.aroundFrame = [&](const std::function<void()>& step) {
        const auto timed = [&] { stepCost = timedStep(step); };
        outer ? outer(timed) : timed();
    };
    const FrameFigures figures(
        pilot.renderer(),
        [&] {
            pilot.frame();
            return stepCost;
        },
        true);
    // The temporary hook refers to locals of this function, so it must be replaced before they go.
    pilot.aroundFrame = outer;
    return figures;
}

JSONNode FrameFigures::toJson() const {
    JSONNode figures = JSONNode::object({{"frame_ms_p50", frameMsP50},
                                         {"frame_ms_p99", frameMsP99},
                                         {"cpu_ms_p50", cpuMsP50},
                                         {"cpu_ms_p99", cpuMsP99},
                                         {"draw_calls", drawCalls},
                                         {"unblended_quads", unblendedQuads},
                                         {"screens_filled", screensFilled}});
    // Without a floor this figure is not above 0; both entries are then left out, which also
    // avoids dividing by zero.
    if (floorMsP50 > 0) {
        figures.set("floor_ms", floorMsP50);
        figures.set("frame_to_floor", rounded(frameMsP50 / floorMsP50));
    }
    return figures.set("idle_draws", idleDraws);
}

}  // namespace pennant::bench
