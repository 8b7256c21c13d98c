#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/ContentFault.h"
#include "stage/Director.h"

namespace pennant {

/// A fixture with an empty scene on stage. It runs frames and real touches without GL, and fails on a content
/// fault that the test has not taken.
class StageTest : public ::testing::Test, public virtual Trackable {
protected:
    static constexpr float kFrame = 1.f / 60;

    StageTest();
    ~StageTest() override;

    Scene& scene() const { return *director().runningScene(); }

    /// A new node, not on stage, whose bottom left corner and size are `frame`'s.
    template <class T = Node, class... Args>
    static T* framed(Rect frame, Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        node->setSize(frame.size());
        node->setPosition(frame.origin() + (node->ignoresAnchor() ? Vec2{} : node->anchorInPoints()));
        return node;
    }
    /// Adds the node to `parent` and returns it.
    template <class T>
    static T* add(Node* parent, T* node) {
        parent->addChild(node);
        return node;
    }
    /// Puts the node on stage and returns it.
    template <class T>
    T* show(T* node) const {
        return add(&scene(), node);
    }

    static void runFrames(int count = 1);
    static void runSeconds(float seconds);

    // One finger, in world points. These three run no frame.
    static void press(Vec2 point);
    static void moveTo(Vec2 point);
    static void release(Vec2 point);
    /// Press, release, one frame.
    static void tap(Vec2 point);
    static void tap(const Node* node);
    /// Presses, moves in equal steps of one frame each, and releases.
    static void drag(Vec2 from, Vec2 to, int steps = 10);

    /// The messages of the content faults since the last call.
    std::vector<std::string> takeFaults();
    /// The sound effects played so far.
    const std::vector<std::string>& effects() const { return audio_.effects; }

private:
    struct RecordingAudio : Audio {
        void playEffect(const std::string& path) override { effects.push_back(path); }
        std::vector<std::string> effects;
    };

    ContentFaultRecorder faults_;
    RecordingAudio audio_;
};

/// Matches a point within a hundredth.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace pennant
