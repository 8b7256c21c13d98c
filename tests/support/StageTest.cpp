/*
 * Runs the stage for a test frame by frame, with no clock and no window. The constructor puts an
 * empty scene on the director and steps once, so test bodies start with a scene running. Touches
 * go through the director's real input as finger 0, and the destructor checks the leftover faults
 * before it resets the singletons.
 */
#include "tests/support/StageTest.h"

#include <cmath>

namespace pennant {

StageTest::StageTest() {
    director().setAudio(&audio_);
    director().replaceScene(make<Scene>());
    runFrames();
}

StageTest::~StageTest() {
    // An expectation does not leave the function, so the singletons are reset even after a
    // failure, while audio_ still exists.
    EXPECT_THAT(takeFaults(), ::testing::IsEmpty());
    resetSingletons();
}

void StageTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) director().step(kFrame);
}

void StageTest::runSeconds(float seconds) {
    // Rounded, since a float quotient just under 15 would otherwise lose a frame of a quarter
    // second.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void StageTest::press(Vec2 point) {
    director().input().touchBegan(0, point);
}

void StageTest::moveTo(Vec2 point) {
    director().input().touchMoved(0, point);
}

void StageTest::release(Vec2 point) {
    director().input().touchEnded(0, point);
}

void StageTest::tap(Vec2 point) {
    press(point);
    release(point);
    runFrames();
}

void StageTest::tap(const Node* node) {
    tap(node->worldBounds().center());
}

void StageTest::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Counting from 1 makes the last move land exactly on `to`; 200 points in ten steps move
        // 20 a frame.
        moveTo(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        runFrames();
    }
    release(to);
}

std::vector<std::string> StageTest::takeFaults() {
    std::vector<std::string> messages;
    for (ContentFault& fault : faults_.take()) messages.push_back(std::move(fault.message));
    return messages;
}

}  // namespace pennant
